#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The program's settings: built-in defaults, overridden by a JSON object (`--settings
// FILE`) and the environment. An empty address means "not connected": nothing is fetched
// from or posted to it. Bad settings raise a FormatException naming the key, and leave
// every value as it was.
class Settings {
public:
    // The built-in defaults.
    Settings();

    // Longest settings file read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Applies the JSON object in the file over the current values. A missing or
    // unreadable file, or one longer than kMaxFileBytes, is an IOException naming it.
    void LoadFile(const std::filesystem::path& path);
    // Applies a JSON object over the current values; `source` names it in messages.
    void LoadText(std::string_view json, std::string_view source = {});
    // Takes the events key from MIRKZAL_EVENTS_KEY when the settings leave it empty.
    void ApplyEnvironment();

    const std::string& RemoteConfigUrl() const { return values_.remoteConfigUrl; }
    const std::string& EventsUrl() const { return values_.eventsUrl; }
    const std::string& EventsKey() const { return values_.eventsKey; }
    const std::string& CrossPromotionHost() const { return values_.crossPromotionHost; }
    const std::string& StoreUrl() const { return values_.storeUrl; }
    // The game's page on the social network, which the like-us popup opens.
    const std::string& SocialPageUrl() const { return values_.socialPageUrl; }
    const std::string& AdsAppKey() const { return values_.adsAppKey; }
    // The house-ad network: the ad server's creative list (empty: the built-in creatives),
    // the chance 0..1 that an ad load fills, and a rewarded video's length in seconds.
    const std::string& AdsUrl() const { return values_.adsUrl; }
    double AdsFillRate() const { return values_.adsFillRate; }
    double AdsVideoSeconds() const { return values_.adsVideoSeconds; }
    const std::string& NotificationPluginClass() const { return values_.notificationPluginClass; }
    // How the sandbox store ends the next confirmed purchase: "" (it completes),
    // "declined" or "unreachable".
    const std::string& BillingSandboxFailure() const { return values_.billingSandboxFailure; }
    // The social network's server (empty: not connected) and the game's application id
    // there.
    const std::string& SocialUrl() const { return values_.socialUrl; }
    const std::string& SocialAppId() const { return values_.socialAppId; }
    // The games service's id of the best-score leaderboard and of each achievement.
    const std::string& GamesLeaderboardId() const { return values_.gamesLeaderboardId; }
    const std::string& GamesAchievementScore100() const { return values_.gamesAchievementScore100; }
    const std::string& GamesAchievementScore500() const { return values_.gamesAchievementScore500; }
    const std::string& GamesAchievementScore1000() const { return values_.gamesAchievementScore1000; }
    const std::string& GamesAchievementScore5000() const { return values_.gamesAchievementScore5000; }
    const std::string& GamesAchievementCoins1000() const { return values_.gamesAchievementCoins1000; }
    // "" or "unreachable": the games service's sign-ins and reports all fail, to try the
    // failure paths.
    const std::string& GamesSandboxFailure() const { return values_.gamesSandboxFailure; }

    // Whether a local outside service ("ads", "social", "games", "attribution",
    // "analytics", "billing", "notifications") is on. Other names are a
    // KeyNotFoundException.
    bool ServiceEnabled(std::string_view service) const;
    // The names of the services, in a fixed order.
    static const std::vector<std::string>& ServiceNames();

    // The settings as one line of JSON, the events key masked.
    std::string Describe() const;

    // The program's settings.
    static Settings& Current();

    struct Values {
        std::string remoteConfigUrl;
        std::string eventsUrl;
        std::string eventsKey;
        std::string crossPromotionHost;
        std::string storeUrl;
        std::string socialPageUrl;
        std::string adsAppKey;
        std::string notificationPluginClass;
        std::string billingSandboxFailure;
        std::string adsUrl;
        std::string socialUrl;
        std::string socialAppId;
        std::string gamesLeaderboardId;
        std::string gamesAchievementScore100;
        std::string gamesAchievementScore500;
        std::string gamesAchievementScore1000;
        std::string gamesAchievementScore5000;
        std::string gamesAchievementCoins1000;
        std::string gamesSandboxFailure;
        double adsFillRate = 1;
        double adsVideoSeconds = 15;
        std::map<std::string, bool, std::less<>> services;
    };

private:
    Values values_;
};

}  // namespace Platform
