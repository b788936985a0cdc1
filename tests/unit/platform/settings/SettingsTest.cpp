/*
 * Checks how settings are built up in layers: built-in defaults, then JSON texts or files laid
 * over them one after another, then the environment for an events key that is still empty. A text
 * that is refused must change nothing, so the tests for bad input compare Describe() before and
 * after each attempt. Describe() is itself tested for hiding the events key and for giving JSON
 * that loads back. Apart from the last test, which reads the shared instance, each test works on
 * Settings objects of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/settings/Settings.h"
#include "support/TempDir.h"
#include "unit/platform/storage/ScopedEnvironment.h"

using Platform::FormatException;
using Platform::IOException;
using Platform::KeyNotFoundException;
using Platform::Settings;
using TestSupport::ScopedEnvironment;
using TestSupport::TempDir;
namespace fs = std::filesystem;

namespace {

// The stream closes on return, so a LoadFile() that follows sees the whole text.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Runs `action`, expecting an exception of type E whose message holds every one of
// `parts` and none of `absent`.
template <typename E, typename Action>
void ExpectFailure(Action action, const std::vector<std::string>& parts,
                   const std::vector<std::string>& absent = {}) {
    // ADD_FAILURE records the failure without throwing, so it does not end up in the handler
    // below. An exception of a type other than E is not caught here; it reaches GoogleTest, which
    // fails the test.
    try {
        action();
        ADD_FAILURE() << "nothing thrown";
    } catch (const E& failure) {
        const std::string message = failure.what();
        for (const auto& part : parts) {
            EXPECT_NE(message.find(part), std::string::npos)
                << "message \"" << message << "\" lacks \"" << part << "\"";
        }
        // Used for text that must not leak into a message, such as the value of a key.
        for (const auto& part : absent) {
            EXPECT_EQ(message.find(part), std::string::npos)
                << "message \"" << message << "\" shows \"" << part << "\"";
        }
    }
}

// The order matters: the defaults test compares this list with ServiceNames() element by element.
// The other tests only loop over it.
const std::vector<std::string> kServices = {"ads",       "social",  "games",        "attribution",
                                            "analytics", "billing", "notifications"};

}  // namespace

TEST(Settings, BuiltInDefaults) {
    Settings settings;
    EXPECT_EQ(settings.RemoteConfigUrl(), "");
    EXPECT_EQ(settings.EventsUrl(), "");
    EXPECT_EQ(settings.EventsKey(), "");
    EXPECT_EQ(settings.CrossPromotionHost(), "");
    EXPECT_EQ(settings.StoreUrl(), "");
    EXPECT_EQ(settings.SocialPageUrl(), "");
    EXPECT_EQ(settings.AdsAppKey(), "4d1f2a7c");
    EXPECT_EQ(settings.NotificationPluginClass(),
              "com.zelkor.mirkzal.notifications.LocalNotifications");
    EXPECT_EQ(settings.BillingSandboxFailure(), "");
    EXPECT_EQ(Settings::ServiceNames(), kServices);
    // Every service is on until a text turns it off.
    for (const std::string& service : kServices) {
        EXPECT_TRUE(settings.ServiceEnabled(service)) << service;
    }
    // A misspelt name throws instead of reading as on or off, so a typing error in the calling
    // code cannot pass for a setting.
    EXPECT_THROW(settings.ServiceEnabled("adz"), KeyNotFoundException);
}

TEST(Settings, TextOverridesOnlyTheKeysItNames) {
    Settings settings;
    settings.LoadText(R"({
        "remote_config_url": "https://config.example/remote.json",
        "events_url": "https://events.example/collect",
        "events_key": "k1",
        "cross_promotion_host": "promo.example",
        "store_url": "https://store.example/app",
        "social_page_url": "https://social.example/mirkzal",
        "ads_app_key": "ads-123",
        "notification_plugin_class": "org.example.Notify",
        "billing_sandbox_failure": "declined",
        "social_url": "http://127.0.0.1:8123",
        "games_achievement_coins1000": "coins_ach",
        "games_sandbox_failure": "unreachable",
        "services": {"ads": false, "billing": false}
    })");
    // The text sets some of the social and games keys and leaves out others. Those left out, such
    // as the app id and the leaderboard id, must still give their defaults.
    EXPECT_EQ(settings.SocialUrl(), "http://127.0.0.1:8123");
    EXPECT_EQ(settings.SocialAppId(), "mirkzal");
    EXPECT_EQ(settings.GamesAchievementCoins1000(), "coins_ach");
    EXPECT_EQ(settings.GamesAchievementScore100(), "achievement_score_100");
    EXPECT_EQ(settings.GamesLeaderboardId(), "leaderboard_best_score");
    EXPECT_EQ(settings.GamesSandboxFailure(), "unreachable");
    EXPECT_EQ(settings.BillingSandboxFailure(), "declined");
    EXPECT_EQ(settings.RemoteConfigUrl(), "https://config.example/remote.json");
    EXPECT_EQ(settings.EventsUrl(), "https://events.example/collect");
    EXPECT_EQ(settings.EventsKey(), "k1");
    EXPECT_EQ(settings.CrossPromotionHost(), "promo.example");
    EXPECT_EQ(settings.StoreUrl(), "https://store.example/app");
    EXPECT_EQ(settings.SocialPageUrl(), "https://social.example/mirkzal");
    EXPECT_EQ(settings.AdsAppKey(), "ads-123");
    EXPECT_EQ(settings.NotificationPluginClass(), "org.example.Notify");
    for (const std::string& service : kServices) {
        // The services object is merged entry by entry, not replaced as a whole: the five services
        // it does not name stay on.
        EXPECT_EQ(settings.ServiceEnabled(service), service != "ads" && service != "billing")
            << service;
    }

    // A second text applies over the first.
    settings.LoadText(R"({"events_url": "", "services": {"ads": true}})");
    // An empty text is a value like any other and clears the earlier address, while a key that is
    // absent leaves it alone. The same holds within services: ads comes back on and billing stays
    // off.
    EXPECT_EQ(settings.EventsUrl(), "");
    EXPECT_EQ(settings.RemoteConfigUrl(), "https://config.example/remote.json");
    EXPECT_TRUE(settings.ServiceEnabled("ads"));
    EXPECT_FALSE(settings.ServiceEnabled("billing"));

    // An empty object is valid and names no key, so it must not reset anything.
    settings.LoadText("{}");
    EXPECT_EQ(settings.StoreUrl(), "https://store.example/app");
}

TEST(Settings, BadTextIsRejectedByKeyAndChangesNothing) {
    // The pieces in parts must all appear in the message, which is how the tests check that it
    // names the key at fault.
    struct Case {
        std::string text;
        std::vector<std::string> parts;
    };
    const std::vector<Case> cases = {
        {R"({"events_url": "https://a.example", "servces": {}})",
         {"settings: unknown key \"servces\""}},
        {R"({"events_url": "https://a.example", "services": {"adz": true}})",
         {"settings: unknown key \"services.adz\""}},
        {R"({"events_url": 5})", {"settings: \"events_url\" must be a text"}},
        {R"({"store_url": null})", {"settings: \"store_url\" must be a text"}},
        {R"({"events_key": ["x"]})", {"settings: \"events_key\" must be a text"}},
        {R"({"events_url": "https://a.example", "services": {"ads": "yes"}})",
         {"settings: \"services.ads\" must be true or false"}},
        {R"({"services": {"games": 0}})", {"\"services.games\" must be true or false"}},
        {R"({"services": true})", {"settings: \"services\" must be an object"}},
        {R"({"billing_sandbox_failure": "sometimes"})",
         {"settings: \"billing_sandbox_failure\" must be \"\", \"declined\" or \"unreachable\", "
          "not \"sometimes\""}},
        {R"({"games_sandbox_failure": "later"})",
         {"settings: \"games_sandbox_failure\" must be \"\" or \"unreachable\", not \"later\""}},
        {R"(["events_url"])", {"must be a JSON object"}},
        {R"("text")", {"must be a JSON object"}},
        {"{\"a\\u0001\": 1}", {"unknown key \"a\\u0001\""}},
        {R"({"events_url": "x",})", {"invalid JSON at line 1, column 20"}},
        {"", {"invalid JSON at line 1, column 1", "unexpected end of input"}},
        {"{\n  \"events_url\": \"x\"\n  \"store_url\": \"y\"\n}", {"invalid JSON at line 3"}},
        // A number past a double: refused like any bad text, not let out as the parser's
        // own failure.
        {R"({"events_url": 1e999})", {"settings: invalid JSON: a number is too large"}},
        {"6600E0013357948034506", {"invalid JSON: a number is too large"}},
    };
    Settings settings;
    // The starting state differs from the defaults on purpose: a loader that fell back to the
    // defaults after an error would fail the checks too.
    settings.LoadText(R"({"events_url": "https://before.example", "services": {"ads": false}})");
    const std::string before = settings.Describe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same object goes through all cases, so a change left by one of them would also show
        // up in those that follow.
        ExpectFailure<FormatException>([&] { settings.LoadText(c.text); }, c.parts);
        EXPECT_EQ(settings.Describe(), before);
        EXPECT_EQ(settings.EventsUrl(), "https://before.example");
        EXPECT_FALSE(settings.ServiceEnabled("ads"));
    }
}

TEST(Settings, SyntaxErrorsDoNotShowTheText) {
    Settings settings;
    // The value has no closing quote, so parsing fails inside it. Not even its first letters may
    // be shown, as a message that quotes the last text read would do.
    ExpectFailure<FormatException>([&] { settings.LoadText(R"({"events_key": "topsecret)"); },
                                   {"invalid JSON at line 1"}, {"topsecret", "tops"});
    // Here the value is complete and the stray x after it is the fault, so the value is the text
    // just before the error.
    ExpectFailure<FormatException>([&] { settings.LoadText(R"({"events_key": "topsecret" x})"); },
                                   {"invalid JSON at line 1"}, {"topsecret"});
    // A raw line break is not allowed inside a JSON string. The part of the value before the break
    // must stay hidden as well.
    ExpectFailure<FormatException>([&] { settings.LoadText("{\"events_key\": \"top\nsecret\"}"); },
                                   {"invalid JSON"}, {"top"});
}

TEST(Settings, FilesAreNamedInEveryError) {
    TempDir dir;
    Settings settings;
    const fs::path good = dir / "good.json";
    WriteFile(good, R"({"store_url": "https://store.example/", "services": {"social": false}})");
    settings.LoadFile(good);
    EXPECT_EQ(settings.StoreUrl(), "https://store.example/");
    EXPECT_FALSE(settings.ServiceEnabled("social"));
    const std::string before = settings.Describe();

    // The message must give both the path and the system's reason, so a missing file can be told
    // from one that cannot be read.
    ExpectFailure<IOException>([&] { settings.LoadFile(dir / "missing.json"); },
                               {(dir / "missing.json").string(), "No such file"});
    // A folder exists but is not a file with text; it must fail as a read error that names it, not
    // as an empty or malformed text.
    ExpectFailure<IOException>([&] { settings.LoadFile(dir.Path()); }, {dir.Path().string()});

    const fs::path broken = dir / "broken.json";
    WriteFile(broken, "{\n  \"store_url\": \"x\",\n  oops\n}");
    // The stray word stands after two spaces on the third line, hence column 3. The position from
    // the parser and the path from LoadFile() must appear in one message.
    ExpectFailure<FormatException>([&] { settings.LoadFile(broken); },
                                   {broken.string(), "line 3, column 3"});

    const fs::path huge = dir / "huge.json";
    // The limit is 1048576 bytes, so the spaces and the two braces come to 1048578.
    WriteFile(huge, std::string(Settings::kMaxFileBytes, ' ') + "{}");  // valid, but too long
    ExpectFailure<IOException>([&] { settings.LoadFile(huge); },
                               {huge.string(), "larger than the limit of 1048576 bytes"});

    const fs::path unknown = dir / "unknown.json";
    WriteFile(unknown, R"({"servces": {}})");
    // A fault in the content, not only in the syntax, must also carry the path along with the key.
    ExpectFailure<FormatException>([&] { settings.LoadFile(unknown); },
                                   {"unknown key \"servces\"", unknown.string()});
    // One comparison covers all five failed loads: none may have changed what the good file set.
    EXPECT_EQ(settings.Describe(), before);
}

TEST(Settings, EventsKeyFromTheEnvironmentWhenTheSettingsLeaveItEmpty) {
    ScopedEnvironment environment;
    // The variable is set for the whole process, so it is in force for both Settings objects below
    // until it is set again.
    environment.Set("MIRKZAL_EVENTS_KEY", "from-env");
    {
        Settings settings;
        settings.LoadText(R"({"events_url": "https://events.example/"})");
        // This step comes after the text, because it has to see whether the key is still empty.
        settings.ApplyEnvironment();
        EXPECT_EQ(settings.EventsKey(), "from-env");
    }
    {
        Settings settings;
        settings.LoadText(R"({"events_key": "from-file"})");
        // A key from the text wins: the environment fills a gap and never overrides.
        settings.ApplyEnvironment();
        EXPECT_EQ(settings.EventsKey(), "from-file");
    }
    environment.Set("MIRKZAL_EVENTS_KEY", std::nullopt);
    {
        Settings settings;
        // With no value on either side the key stays empty, and that is not an error.
        settings.ApplyEnvironment();
        EXPECT_EQ(settings.EventsKey(), "");
    }
}

TEST(Settings, DescribeShowsEverythingButTheKey) {
    Settings settings;
    nlohmann::json empty = nlohmann::json::parse(settings.Describe());
    EXPECT_EQ(empty["events_key"], "") << "an unset key shows as unset";

    // The quotes inside the store address would break the output if Describe() pasted values in
    // without escaping them.
    settings.LoadText(R"({"events_key": "s3cr3t-value", "store_url": "https://s.example/\"q\"",
                          "services": {"games": false}})");
    const std::string text = settings.Describe();
    EXPECT_EQ(text.find("s3cr3t"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";

    nlohmann::json described = nlohmann::json::parse(text);
    // The mask has eight characters while the key has twelve, so it does not give away the key's
    // length either.
    EXPECT_EQ(described["events_key"], "********");
    EXPECT_EQ(described["store_url"], "https://s.example/\"q\"");
    EXPECT_EQ(described["notification_plugin_class"],
              "com.zelkor.mirkzal.notifications.LocalNotifications");
    EXPECT_EQ(described["remote_config_url"], "");
    ASSERT_TRUE(described["services"].is_object());
    EXPECT_EQ(described["services"].size(), kServices.size());
    for (const std::string& service : kServices) {
        EXPECT_EQ(described["services"][service], service != "games") << service;
    }
    // Everything but the key reads back.
    described.erase("events_key");
    // The mask was taken out first, because loading it would make the asterisks the key. The real
    // key is loaded separately, and then both descriptions must match character for character.
    // This also shows that LoadText() accepts every other key that Describe() writes.
    Settings reread;
    reread.LoadText(described.dump());
    reread.LoadText(R"({"events_key": "s3cr3t-value"})");
    EXPECT_EQ(reread.Describe(), text);
}

TEST(Settings, CurrentIsOneInstance) {
    // The reference leads to one shared object, so a change made through it would be seen by every
    // other user. The test only reads it, and its last check holds as long as nothing earlier in
    // the process has changed that setting.
    Settings& first = Settings::Current();
    EXPECT_EQ(&first, &Settings::Current());
    EXPECT_EQ(first.NotificationPluginClass(),
              "com.zelkor.mirkzal.notifications.LocalNotifications");
}
