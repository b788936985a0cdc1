#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The social network's SDK as the game calls it. Every answer arrives later, once, inside
// Update(), on the caller's thread; nothing blocks a frame.
class SocialNetwork {
public:
    enum class Method { Get, Post };

    // How a log-in ended. Not logged in afterwards means refused, cancelled or failed.
    struct LoginResult {
        bool cancelled = false;
        std::optional<std::string> error;
        // The permissions the network granted with this log-in.
        std::vector<std::string> grantedPermissions;
    };
    // A graph answer: an error text, or the answer's raw text (JSON from the network).
    struct GraphResult {
        std::optional<std::string> error;
        std::string rawText;
    };
    // A downloaded picture: an error text, or the picture's bytes (PNG or JPEG).
    struct DownloadResult {
        std::optional<std::string> error;
        std::string bytes;
    };

    using InitCallback = std::function<void()>;
    // true when the network's own screens cover the game, false when it is shown again.
    using HideCallback = std::function<void(bool hidden)>;
    using LoginCallback = std::function<void(const LoginResult&)>;
    using GraphCallback = std::function<void(const GraphResult&)>;
    using DownloadCallback = std::function<void(const DownloadResult&)>;

    virtual ~SocialNetwork() = default;

    virtual void Init(InitCallback onInitComplete, HideCallback onHideUnity) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    // The logged-in user's id; empty when not logged in.
    virtual std::string UserId() const = 0;
    // The permissions the current session holds (also those of a stored session).
    virtual std::vector<std::string> GrantedPermissions() const { return {}; }
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          LoginCallback done) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             LoginCallback done) = 0;
    virtual void LogOut() = 0;
    // A graph request on `path` (such as "/me?fields=id"), with form fields for a POST.
    virtual void API(const std::string& path, Method method,
                     const std::map<std::string, std::string>& form, GraphCallback done) = 0;
    // Downloads a picture at an address a graph answer gave.
    virtual void DownloadPicture(const std::string& url, DownloadCallback done) = 0;
    // Drives transfers and delivers answers; called once a frame.
    virtual void Update() = 0;
};

}  // namespace Platform
