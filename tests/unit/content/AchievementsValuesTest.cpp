// The achievements file, read strictly, with the service ids from the settings.
#include <gtest/gtest.h>

#include <string>

#include "content/AchievementsValues.h"
#include "platform/core/Exceptions.h"
#include "platform/settings/Settings.h"
#include "social/GameAchievements.h"

using Content::AchievementsValues;
using Kind = Zelkor::Social::SocialConfig::Achievement;

namespace {

// Builds the text of an achievements file around the given score list. The leaderboard and the
// default coins list are valid, so a case can spoil the score part alone.
std::string File(const std::string& score, const std::string& coins = R"([{"achievement": "Coins1000", "value": 1000, "title": "Gems"}])") {
    return R"({"leaderboard": {"title": "Best"}, "score": )" + score + R"(, "coins": )" + coins + "}";
}

}  // namespace

// The settings name only two ids. Score500 and the leaderboard take theirs from there, while the
// coins achievement, which the settings leave out, keeps its built-in id.
TEST(AchievementsValues, TheBuiltInFileReadsWithTheIdsOfTheSettings) {
    Platform::Settings settings;
    settings.LoadText(R"({"games_achievement_score500": "ach-500", "games_leaderboard_id": "board-1"})");
    const AchievementsValues values = AchievementsValues::LoadAsset(settings);
    ASSERT_EQ(values.score.size(), 4u);
    ASSERT_EQ(values.coins.size(), 1u);
    EXPECT_EQ(values.score[1].achievement.achievement, Kind::Score500);
    EXPECT_EQ(values.score[1].achievement.id, "ach-500");
    EXPECT_EQ(values.score[1].achievement.value, 500);
    EXPECT_EQ(values.coins[0].achievement.id, "achievement_coins_1000");
    EXPECT_EQ(values.leaderboardId, "board-1");

    // The same values are handed on in two forms: as thresholds for the game's own achievements,
    // and as id and title lists for the service.
    Product::Social::GameAchievements achievements;
    values.ApplyTo(achievements);
    EXPECT_EQ(achievements.scoreAchievements.achievements.size(), 4u);
    EXPECT_EQ(achievements.scoreAchievements.achievements[3].value, 5000);
    EXPECT_EQ(achievements.coinsAchievements.achievements[0].value, 1000);
    const auto infos = values.ServiceAchievements();
    // Four score entries come first, then the one for coins, so index 1 is again Score500.
    ASSERT_EQ(infos.size(), 5u);
    EXPECT_EQ(infos[1].id, "ach-500");
    EXPECT_EQ(infos[1].title, "Score 500");
    EXPECT_EQ(values.ServiceLeaderboards().at(0).id, "board-1");
}

// Each row spoils one thing in the file or in the settings, and reading must fail with an error
// that names the spot. Among the rows are a second entry whose value does not rise above the first
// (100 after 100), the same achievement listed twice, a zero value, an empty title and an unknown
// key. An id set to an empty string is refused rather than replaced by the built-in one.
TEST(AchievementsValues, BadEntriesAndSettingsAreNamed) {
    struct Case {
        std::string text;
        std::string settings;
        const char* named;
    };
    // A valid entry for the rows whose fault lies elsewhere, in a second entry or in the settings.
    const std::string good100 = R"({"achievement": "Score100", "value": 100, "title": "A"})";
    const Case cases[] = {
        {File(R"([{"achievement": "Score7", "value": 7, "title": "A"}])"), "{}", "score[0].achievement"},
        {File("[" + good100 + R"(, {"achievement": "Score500", "value": 100, "title": "B"}])"), "{}",
         "score[1].value"},
        {File("[" + good100 + ", " + good100 + "]"), "{}", "named twice"},
        {File(R"([{"achievement": "Score100", "value": 0, "title": "A"}])"), "{}", "score[0].value"},
        {File(R"([{"achievement": "Score100", "value": 100, "title": ""}])"), "{}", "score[0].title"},
        {File(R"([{"achievement": "Score100", "value": 100, "title": "A", "x": 1}])"), "{}", "x"},
        {File("[" + good100 + "]"), R"({"games_achievement_score100": ""})", "games_achievement_score100"},
        {File("[" + good100 + "]"), R"({"games_achievement_coins1000": "achievement_score_100"})",
         "games_achievement_coins1000"},
        {File("[" + good100 + "]"), R"({"games_leaderboard_id": ""})", "games_leaderboard_id"},
        {R"({"score": [], "coins": []})", "{}", "leaderboard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " with " + c.settings);
        // A local object, so the rows neither see each other's ids nor touch the settings of the
        // process.
        Platform::Settings settings;
        settings.LoadText(c.settings);
        try {
            // The result is dropped because only the exception counts. Reaching the next line
            // marks the row as failed, and the loop goes on with the others.
            AchievementsValues::Read(c.text, "scene/achievements.json", settings);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::FormatException& e) {
            // The message has to hold the file name passed to Read as well as the faulty key, so
            // that whoever edits the file can find the place.
            const std::string message = e.what();
            EXPECT_NE(message.find("scene/achievements.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}
