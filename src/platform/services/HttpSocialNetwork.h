#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SocialNetwork.h"

namespace Platform {

class GameObject;
class HttpClient;
class Settings;
class SocialLoginSheet;
struct HttpResponse;

// The social network spoken to over HTTP (JSON answers; scripts/social-server is a local
// stand-in). A log-in asks the network which account is signed in on this device, shows
// the network's own sheet over the game ("Continue as NAME" and the permissions asked;
// see SocialLoginSheet) and, when the player continues, trades the account and the
// permissions for an access token. The token goes with every graph request in the
// Authorization header, never in an address and never into the log; it is kept in memory
// and in a session file readable by the user only, so a later launch starts logged in.
// A damaged session file is kept aside under a new name and the network starts logged
// out. Every answer arrives inside Update(), never inside the call that asked.
class HttpSocialNetwork : public SocialNetwork {
public:
    struct Options {
        // The network's address, such as http://127.0.0.1:8080 (no trailing slash needed).
        std::string url;
        std::string appId;
        // Where the session is kept; empty: nowhere (memory only).
        std::filesystem::path sessionFile;
        // Goes into the User-Agent of every request.
        std::string version = "0";
    };

    // The longest answers read: a graph answer, a picture, and the session file.
    static constexpr std::size_t kMaxGraphBytes = 256 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 1024 * 1024;
    static constexpr std::size_t kMaxSessionBytes = 16 * 1024;
    static constexpr double kRequestTimeoutSeconds = 15;
    // The session file's name in the data folder.
    static constexpr const char* kSessionFile = "social-session.json";

    // A log-in kept for the next launch.
    struct Session {
        std::string userId;
        std::string accessToken;
        std::vector<std::string> granted;
        std::int64_t expiresAt = 0;  // Unix seconds
        bool operator==(const Session&) const = default;
    };
    // The session a session file's text holds; absent when the text is damaged. (The text
    // holds the token: what is wrong with it is never quoted.)
    static std::optional<Session> ParseSession(const std::string& text);
    static std::string SessionJson(const Session& session);

    // The network of the settings (`social_url`, `social_app_id`), its session in the
    // data folder.
    static std::unique_ptr<HttpSocialNetwork> Create(const Settings& settings);

    explicit HttpSocialNetwork(Options options);
    ~HttpSocialNetwork() override;
    HttpSocialNetwork(const HttpSocialNetwork&) = delete;
    HttpSocialNetwork& operator=(const HttpSocialNetwork&) = delete;

    // Reads the stored session (logged in from here on when there is one) and, in a
    // running game, makes the log-in sheet; `onInitComplete` follows in the next Update.
    void Init(InitCallback onInitComplete, HideCallback onHideUnity) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override;
    std::string UserId() const override;
    std::vector<std::string> GrantedPermissions() const override { return session_.granted; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginCallback done) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     LoginCallback done) override;
    // Forgets the token at once and removes the session file.
    void LogOut() override;
    void API(const std::string& path, Method method,
             const std::map<std::string, std::string>& form, GraphCallback done) override;
    void DownloadPicture(const std::string& url, DownloadCallback done) override;
    void Update() override;

    // What the log-in sheet shows while a log-in waits for the player.
    struct Prompt {
        std::string accountName;
        std::vector<std::string> permissions;
    };
    const std::optional<Prompt>& prompt() const { return prompt_; }
    // The player's answers on the sheet.
    void ContinueLogin();
    void CancelLogin();

    // Where a damaged session file was kept, when one was.
    const std::optional<std::filesystem::path>& keptAside() const { return keptAside_; }
    const Options& options() const { return options_; }
    // Requests not answered yet.
    std::size_t Pending() const;

    // The sheet went away with its runtime.
    void ForgetSheet();

private:
    struct Login {
        std::vector<std::string> permissions;
        LoginCallback done;
        std::string accountId;
        bool waitingForPlayer = false;
    };

    void StartLogin(const std::vector<std::string>& permissions, LoginCallback done);
    void OnAccount(const HttpResponse& response);
    void OnToken(const HttpResponse& response);
    void FailLogin(std::string error);
    void FinishLogin(LoginResult result);
    void Later(std::function<void()> call);
    void SetHidden(bool hidden);
    void LoadSession();
    void SaveSession();
    std::string Address(const std::string& path) const;

    Options options_;
    std::unique_ptr<HttpClient> web_;
    InitCallback onInit_;
    HideCallback onHide_;
    bool hidden_ = false;

    Session session_;  // empty when logged out
    std::optional<std::filesystem::path> keptAside_;

    std::optional<Login> login_;
    std::optional<Prompt> prompt_;
    std::vector<std::function<void()>> due_;

    GameObject* sheetObject_ = nullptr;
    SocialLoginSheet* sheet_ = nullptr;
};

}  // namespace Platform
