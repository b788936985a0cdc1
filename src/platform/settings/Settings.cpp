/*
 * Keeps the program's settings: defaults from the constructor, overlaid by JSON texts and one
 * environment variable, and shown again as JSON. LoadFile reads a bounded file and hands it to
 * LoadText, which parses it and lets Apply check and store the values on a copy. Two tables tie
 * the JSON keys to fields and serve both Apply and Describe. Faulty content ends in Reject as a
 * FormatException, an unreadable file as an IOException. ApplyEnvironment belongs after the loads,
 * since it only fills a key that is still empty.
 */
#include "platform/settings/Settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Exceptions.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

// Ties a JSON key to the field that holds it. A new row in the table below is enough for Apply to
// accept the key and for Describe to show it.
struct TextKey {
    const char* name;
    std::string Settings::Values::*field;
};

// The text settings in the order Describe() shows them.
const TextKey kTextKeys[] = {
    {"remote_config_url", &Settings::Values::remoteConfigUrl},
    {"events_url", &Settings::Values::eventsUrl},
    {"events_key", &Settings::Values::eventsKey},
    {"cross_promotion_host", &Settings::Values::crossPromotionHost},
    {"store_url", &Settings::Values::storeUrl},
    {"social_page_url", &Settings::Values::socialPageUrl},
    {"ads_app_key", &Settings::Values::adsAppKey},
    {"notification_plugin_class", &Settings::Values::notificationPluginClass},
    {"billing_sandbox_failure", &Settings::Values::billingSandboxFailure},
    {"ads_url", &Settings::Values::adsUrl},
    {"social_url", &Settings::Values::socialUrl},
    {"social_app_id", &Settings::Values::socialAppId},
    {"games_leaderboard_id", &Settings::Values::gamesLeaderboardId},
    {"games_achievement_score100", &Settings::Values::gamesAchievementScore100},
    {"games_achievement_score500", &Settings::Values::gamesAchievementScore500},
    {"games_achievement_score1000", &Settings::Values::gamesAchievementScore1000},
    {"games_achievement_score5000", &Settings::Values::gamesAchievementScore5000},
    {"games_achievement_coins1000", &Settings::Values::gamesAchievementCoins1000},
    {"games_sandbox_failure", &Settings::Values::gamesSandboxFailure},
};

// Like TextKey, with a range whose ends are both allowed: ads_video_seconds takes 1 and 60 but not
// 0.5 or 61.
struct NumberKey {
    const char* name;
    double Settings::Values::*field;
    double minimum;
    double maximum;
};

// The number settings, after the texts in Describe(), with their ranges.
const NumberKey kNumberKeys[] = {
    {"ads_fill_rate", &Settings::Values::adsFillRate, 0, 1},
    {"ads_video_seconds", &Settings::Values::adsVideoSeconds, 1, 60},
};

// A number as messages show it: whole numbers without a fraction.
std::string NumberText(double value) {
    return Json(value).dump();
}

// These two names must stay equal to their rows in kTextKeys; otherwise Apply would still accept
// the settings but skip the check of their values.
constexpr const char* kBillingFailureKey = "billing_sandbox_failure";
constexpr const char* kGamesFailureKey = "games_sandbox_failure";

constexpr const char* kServicesKey = "services";
constexpr const char* kEventsKeyVariable = "MIRKZAL_EVENTS_KEY";
constexpr const char* kMask = "********";

// A key as it appears in messages: quoted, with anything unprintable escaped.
std::string Quoted(const std::string& key) {
    // Invalid UTF-8 is replaced, because dump would otherwise throw its own exception while the
    // message is being made.
    return Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// It never returns, and callers rely on that: they use a looked-up pointer or iterator right after
// the check without an else.
[[noreturn]] void Reject(const std::string& problem, std::string_view source) {
    std::string where = source.empty() ? std::string() : "\"" + std::string(source) + "\": ";
    throw FormatException("settings: " + where + problem);
}

// The parser's description of a syntax error, without the text it last read (which
// could be part of a secret).
std::string SyntaxProblem(const Json::parse_error& error, std::string_view text) {
    std::string what = error.what();
    // The parser's own position, up to the colon after "column ", is cut off, as the position is
    // worked out again below. A message without it is kept whole.
    size_t column = what.find("column ");
    size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    std::string description = colon == std::string::npos ? what : what.substr(colon + 2);
    size_t lastRead = description.find("; last read: ");
    if (lastRead != std::string::npos) {
        // The last match is taken, so a quoted text that itself contains these words is still
        // removed in full. For example, "invalid literal; last read: 'abc'; expected '}'" becomes
        // "invalid literal; expected '}'": the + 1 skips the closing quote.
        size_t expected = description.rfind("'; expected ");
        description = expected != std::string::npos && expected > lastRead
                          ? description.substr(0, lastRead) + description.substr(expected + 1)
                          : description.substr(0, lastRead);
    }

    // error.byte counts from 1 and points at the last character read.
    size_t offset = std::min(error.byte > 0 ? error.byte - 1 : 0, text.size());
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "invalid JSON at line " + std::to_string(line) + ", column " +
           std::to_string(offset - lineStart + 1) + ": " + description;
}

// Merges service by service: a service the object does not name keeps its present value.
void ApplyServices(const Json& services, Settings::Values& values, std::string_view source) {
    if (!services.is_object()) Reject(Quoted(kServicesKey) + " must be an object", source);
    for (const auto& [name, value] : services.items()) {
        const std::string key = std::string(kServicesKey) + "." + name;
        auto service = values.services.find(name);
        // The map already holds all the valid names from the constructor, so a name it lacks is an
        // error and is never added.
        if (service == values.services.end()) Reject("unknown key " + Quoted(key), source);
        if (!value.is_boolean()) Reject(Quoted(key) + " must be true or false", source);
        service->second = value.get<bool>();
    }
}

// Keys missing from the object keep their values, so texts loaded one after another build on each
// other. The first problem throws, possibly with some fields already written, which is why the
// caller passes a copy.
void Apply(const Json& settings, Settings::Values& values, std::string_view source) {
    if (!settings.is_object()) Reject("the settings must be a JSON object", source);
    for (const auto& [key, value] : settings.items()) {
        if (key == kServicesKey) {
            ApplyServices(value, values, source);
            continue;
        }
        const NumberKey* number = nullptr;
        for (const NumberKey& candidate : kNumberKeys) {
            if (key == candidate.name) number = &candidate;
        }
        if (number != nullptr) {
            // The type is tested first, as get<double>() throws the parser's own exception on a
            // value that is not a number or boolean. Whole numbers are accepted too.
            if (!value.is_number() || value.get<double>() < number->minimum ||
                value.get<double>() > number->maximum) {
                Reject(Quoted(key) + " must be a number from " + NumberText(number->minimum) +
                           " to " + NumberText(number->maximum),
                       source);
            }
            values.*(number->field) = value.get<double>();
            continue;
        }
        const TextKey* known = nullptr;
        for (const TextKey& candidate : kTextKeys) {
            if (key == candidate.name) known = &candidate;
        }
        if (known == nullptr) Reject("unknown key " + Quoted(key), source);
        // The message names the key but not the value, which could be a secret. Only the two
        // failure settings below quote what was given.
        if (!value.is_string()) Reject(Quoted(key) + " must be a text", source);
        const std::string text = value.get<std::string>();
        if (key == kBillingFailureKey && !text.empty() && text != "declined" &&
            text != "unreachable") {
            Reject(
                Quoted(key) + " must be \"\", \"declined\" or \"unreachable\", not " + Quoted(text),
                source);
        }
        if (key == kGamesFailureKey && !text.empty() && text != "unreachable") {
            Reject(Quoted(key) + " must be \"\" or \"unreachable\", not " + Quoted(text), source);
        }
        values.*(known->field) = text;
    }
}

}  // namespace

// Sets the defaults that loaded texts then replace. The services map must get an entry for each of
// ServiceNames(), because ApplyServices, ServiceEnabled and Describe look names up there and never
// add one.
Settings::Settings() {
    values_.notificationPluginClass = "com.zelkor.mirkzal.notifications.LocalNotifications";
    // The key the ad network knows the game by (a build setting; the house network only
    // needs one to start).
    values_.adsAppKey = "4d1f2a7c";
    // The application id the social network knows the game by, and the games service's
    // ids of the best-score leaderboard and of the achievements.
    values_.socialAppId = "mirkzal";
    values_.gamesLeaderboardId = "leaderboard_best_score";
    values_.gamesAchievementScore100 = "achievement_score_100";
    values_.gamesAchievementScore500 = "achievement_score_500";
    values_.gamesAchievementScore1000 = "achievement_score_1000";
    values_.gamesAchievementScore5000 = "achievement_score_5000";
    values_.gamesAchievementCoins1000 = "achievement_coins_1000";
    // The local stand-ins of the outside services are on unless switched off.
    for (const std::string& name : ServiceNames()) values_.services[name] = true;
}

// The one list of services: a name added here is on by default, accepted under "services" and
// shown by Describe in this order.
const std::vector<std::string>& Settings::ServiceNames() {
    static const std::vector<std::string> names = {
        "ads", "social", "games", "attribution", "analytics", "billing", "notifications"};
    return names;
}

void Settings::LoadFile(const std::filesystem::path& path) {
    // Takes the error code as an argument, so errno is read at the call, before building the
    // message can change it.
    auto fail = [&](int error) {
        throw IOException("settings: cannot read \"" + path.string() +
                          "\": " + std::system_category().message(error));
    };
    // The file is closed on every way out, also when an exception is thrown below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) fail(errno);
    std::string text;
    char chunk[16384];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        // The text never grows past the limit, so the subtraction cannot wrap. With 10 bytes left,
        // a chunk of 10 is still taken and one of 11 is refused before it is appended.
        if (got > kMaxFileBytes - text.size()) {
            throw IOException("settings: cannot read \"" + path.string() +
                              "\": it is larger than the limit of " +
                              std::to_string(kMaxFileBytes) + " bytes");
        }
        text.append(chunk, got);
    }
    // fread returns 0 both at the end and on an error; without this check a partly read file would
    // be parsed as if it were whole.
    if (std::ferror(file.get())) fail(errno);
    LoadText(text, path.string());
}

void Settings::LoadText(std::string_view json, std::string_view source) {
    Json parsed;
    try {
        parsed = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& error) {
        Reject(SyntaxProblem(error, json), source);
    } catch (const Json::out_of_range&) {
        // The parser's text quotes the number, which could be part of a secret.
        Reject("invalid JSON: a number is too large", source);
    }
    // Everything is checked on a copy, so a rejected text changes nothing.
    Values updated = values_;
    Apply(parsed, updated, source);
    // Reached only when Apply accepted everything; this is the one place where a load changes the
    // settings.
    values_ = std::move(updated);
}

void Settings::ApplyEnvironment() {
    // A key from a loaded text wins over the environment. Loading a text with an empty events_key
    // after this call would clear the key again.
    if (!values_.eventsKey.empty()) return;
    const char* key = std::getenv(kEventsKeyVariable);
    if (key != nullptr) values_.eventsKey = key;
}

bool Settings::ServiceEnabled(std::string_view service) const {
    auto found = values_.services.find(service);
    // An unknown name throws instead of counting as switched off.
    if (found == values_.services.end()) {
        throw KeyNotFoundException("settings: no service named " + Quoted(std::string(service)));
    }
    return found->second;
}

std::string Settings::Describe() const {
    // The ordered type keeps the keys as inserted; the plain one would sort them by name.
    nlohmann::ordered_json description;
    for (const TextKey& key : kTextKeys) {
        const std::string& value = values_.*(key.field);
        // The mask has a fixed length, so it does not give away the key's. An empty key is shown
        // as empty, which tells whether one is set.
        description[key.name] = key.field == &Values::eventsKey && !value.empty() ? kMask : value;
    }
    for (const NumberKey& key : kNumberKeys) description[key.name] = values_.*(key.field);
    nlohmann::ordered_json services;
    // at() finds each name because the constructor entered them all and loads never remove one.
    for (const std::string& name : ServiceNames()) services[name] = values_.services.at(name);
    description[kServicesKey] = services;
    return description.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Settings& Settings::Current() {
    // Made with the defaults on the first call and shared from then on, so a load through this
    // reference is seen by all who call Current().
    static Settings settings;
    return settings;
}

}  // namespace Platform
