/*
 * Checks LevelsConfig's score arithmetic on small tables built in code, then the shipped table,
 * then the reading of level files. The fixture gives its tests a Runtime and a GameState; Table
 * activates a component with the given lengths, after which the static functions work through
 * LevelsConfig::instance, and the tests choose the current level by writing to the state. The
 * LevelsConfigLoading tests use no fixture: they create their own Runtime and check the text of
 * the exception and what a failed load leaves behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/world/LevelsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Assets.h"
#include "state/GameState.h"
#include "support/TempDir.h"

using Product::LevelsConfig;
using Zelkor::GameState;

namespace {

// A runtime, a fresh player record at level 1, and a level table made in code.
class LevelsConfigTest : public ::testing::Test {
protected:
    LevelsConfigTest() {
        state->CurrentLevel = 1;
        state->LastLevel = 1;
    }

    // Call it before the static functions, since activating the object is what makes this table
    // LevelsConfig::instance. The rows are filled in while the object is still inactive. Lengths
    // {500, 700} make level 1 start at score 0 and level 2 at 500.
    LevelsConfig& Table(const std::vector<int>& lengths) {
        Platform::GameObject* object = Platform::GameObject::Create("levels");
        object->SetActive(false);
        LevelsConfig& table = object->AddComponent<LevelsConfig>();
        table.levelsAsset.clear();
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            table.levels.push_back(
                {static_cast<int>(i), lengths[i], 0, "temple" + std::to_string(i)});
        }
        object->SetActive(true);
        return table;
    }

    Platform::Runtime runtime;
    std::shared_ptr<GameState> state = GameState::Create();
};

// The message of the failure of loading `text` as "levels/levels.json".
std::string LoadFailure(const std::string& text) {
    // Each call has a Runtime of its own, so nothing carries over from one text to the next. The
    // object stays inactive, which leaves the direct LoadLevels call as the one load under test.
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("levels");
    object->SetActive(false);
    LevelsConfig& table = object->AddComponent<LevelsConfig>();
    try {
        table.LoadLevels(text, "levels/levels.json");
    } catch (const Platform::FormatException& failure) {
        return failure.what();
    }
    return "(loaded)";
}

}  // namespace

// The whole part of the progress is the level, counted from 1, and the fraction is the share of
// its length covered. The levels start at 0, 500 and 1200, so score 600 is 100 into the 700 of
// level 2 and gives 100/700 + 2, about 2.14.
TEST_F(LevelsConfigTest, ProgressInLevelFollowsTheLengthsAndUsesTheNextToLastBeyondTheEnd) {
    Table({500, 700, 1000});
    struct Case {
        int score;
        float progress;
        int level;
    };
    // The third level ends at 500 + 700 + 1000 = 2200 by its own length, but its progress is
    // divided by 700, so it already reaches 4 at score 1900. At 2200 all three lengths are
    // subtracted and the progress is exactly 4 again.
    const Case cases[] = {
        {0, 1.0f, 1},
        {250, 250.0f / 500.0f + 1.0f, 1},
        {499, 499.0f / 500.0f + 1.0f, 1},
        {500, 2.0f, 2},
        {600, 100.0f / 700.0f + 2.0f, 2},
        {1199, 699.0f / 700.0f + 2.0f, 2},
        {1200, 3.0f, 3},
        // The last level measures with the next-to-last level's length.
        {1300, 100.0f / 700.0f + 3.0f, 3},
        {1899, 699.0f / 700.0f + 3.0f, 3},
        {1900, 700.0f / 700.0f + 3.0f, 4},
        // Past every level: the count plus one, still measured with 700.
        {2200, 4.0f, 4},
        {2300, 100.0f / 700.0f + 4.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        EXPECT_FLOAT_EQ(LevelsConfig::GetProgressInLevel(c.score), c.progress);
        EXPECT_EQ(LevelsConfig::GetLevel(c.score), c.level);
        // Ties the functions together: IsScoreInLevel has to accept the level GetLevel reports and
        // refuse the one after it.
        EXPECT_TRUE(LevelsConfig::IsScoreInLevel(c.score, c.level));
        EXPECT_FALSE(LevelsConfig::IsScoreInLevel(c.score, c.level + 1));
    }
}

// The starts are 0, 500, 500 and 1200: level 2 begins and ends at 500, so that score already
// belongs to level 3 with progress 3.0. Measuring inside level 2 would divide by zero.
TEST_F(LevelsConfigTest, LevelOfLengthZeroIsSteppedOver) {
    Table({500, 0, 700, 1000});
    EXPECT_FLOAT_EQ(LevelsConfig::GetProgressInLevel(499), 499.0f / 500.0f + 1.0f);
    EXPECT_FLOAT_EQ(LevelsConfig::GetProgressInLevel(500), 3.0f);
    EXPECT_EQ(LevelsConfig::GetLevel(500), 3);
    EXPECT_EQ(LevelsConfig::GetLevel(1199), 3);
    EXPECT_EQ(LevelsConfig::GetLevel(1200), 4);
    for (int score : {0, 500, 800, 1200, 5000}) EXPECT_NE(LevelsConfig::GetLevel(score), 2);
}

TEST_F(LevelsConfigTest, DistanceToLevelSumsTheFirstLevels) {
    Table({500, 700, 1000});
    // The argument is how many rows to add up from the front. Negative values give 0, and values
    // above the count stop at the full sum, 2200.
    const std::pair<int, int> cases[] = {{-3, 0},   {0, 0},    {1, 500},
                                         {2, 1200}, {3, 2200}, {4, 2200}};
    for (auto [level, distance] : cases) {
        EXPECT_EQ(LevelsConfig::GetDistanceToLevel(level), distance) << "level " << level;
    }
    // The start of a level is the sum of the rows before it, one fewer than its number: level 3
    // starts at 500 + 700 = 1200.
    const std::pair<std::uint32_t, int> starts[] = {{1, 0}, {2, 500}, {3, 1200}};
    for (auto [current, start] : starts) {
        state->CurrentLevel = current;
        EXPECT_EQ(LevelsConfig::GetDistanceToCurrentLevel(), start) << "level " << current;
        // Compares addresses, so the result must be the row inside the published table and not a
        // copy of it.
        EXPECT_EQ(&LevelsConfig::GetCurrentLevel(), &LevelsConfig::instance->levels[current - 1]);
    }
}

TEST_F(LevelsConfigTest, ScoreInCurrentLevelNeedsAPositiveScoreInsideIt) {
    Table({500, 700, 1000});
    struct Case {
        std::uint32_t current;
        int score;
        bool inside;
    };
    // A level includes its start and excludes its end: level 2 holds 500 to 1199. Score 0 is
    // outside even level 1, although that level starts at 0.
    const Case cases[] = {
        {1, 0, false},    {1, 1, true},    {1, 499, true},  {1, 500, false},
        {2, 0, false},    {2, 499, false}, {2, 500, true},  {2, 1199, true},
        {2, 1200, false}, {3, 0, false},   {3, 1200, true}, {3, -5, false},
    };
    for (const Case& c : cases) {
        state->CurrentLevel = c.current;
        EXPECT_EQ(LevelsConfig::IsScoreInCurrentLevel(c.score), c.inside)
            << "level " << c.current << ", score " << c.score;
    }
}

TEST_F(LevelsConfigTest, UnlockingFromTheHighscoreNeverLowersTheLastLevel) {
    Table({500, 700, 1000});
    struct Case {
        std::uint32_t highscore, lastLevel, expected;
    };
    // The result is the larger of LastLevel and the level the highscore reaches. 600 reaches level
    // 2, so a LastLevel of 5 stays; 2300 lies past all three levels and gives 4, one more than the
    // table has. A LastLevel of 0 rises to 1 even without a highscore.
    const Case cases[] = {{0, 0, 1},    {499, 1, 1}, {500, 1, 2},
                          {1300, 1, 3}, {600, 5, 5}, {2300, 2, 4}};
    for (const Case& c : cases) {
        state->Highscore = c.highscore;
        state->LastLevel = c.lastLevel;
        LevelsConfig::UnlockLevelsBasedOnHighscore();
        EXPECT_EQ(state->LastLevel, c.expected) << "highscore " << c.highscore;
    }
}

TEST_F(LevelsConfigTest, CurrentLevelOutsideTheTableIsNamed) {
    Table({500, 700, 1000});
    // The values just outside the valid range of 1 to 3. The level is unsigned, so 0 - 1 would
    // wrap to 4294967295; the message has to show the level as stored, not an index computed from
    // it.
    for (std::uint32_t level : {0u, 4u}) {
        state->CurrentLevel = level;
        try {
            LevelsConfig::GetCurrentLevel();
            ADD_FAILURE() << "level " << level << " was found";
        } catch (const Platform::IndexOutOfRangeException& failure) {
            EXPECT_NE(std::string(failure.what()).find("Level " + std::to_string(level)),
                      std::string::npos)
                << failure.what();
        }
    }
}

TEST_F(LevelsConfigTest, OperationsWithoutTableOrStateFailClearly) {
    // Has to come before Table, while no table is published yet.
    EXPECT_THROW(LevelsConfig::GetProgressInLevel(10), Platform::InvalidOperationException);
    Table({500, 700});
    // The fixture's own pointer still holds the record; it is the static instance the functions
    // find empty. The table exists by now, so the missing state is what they report.
    GameState::instance.reset();
    EXPECT_THROW(LevelsConfig::GetDistanceToCurrentLevel(), Platform::NullValueException);
    EXPECT_THROW(LevelsConfig::IsScoreInCurrentLevel(10), Platform::NullValueException);
}

TEST_F(LevelsConfigTest, ShippedLevelsGrowInLengthAndDifficultyAndUseEveryVariant) {
    // Left active, so adding the component loads the shipped asset at once. The check of instance
    // below ends the test if that load failed, before the rows are read.
    Platform::GameObject* object = Platform::GameObject::Create("levels");
    LevelsConfig& table = object->AddComponent<LevelsConfig>();
    ASSERT_EQ(LevelsConfig::instance, &table);
    const std::vector<LevelsConfig::Level>& levels = table.levels;
    ASSERT_GE(levels.size(), 10u);
    ASSERT_GE(table.graphicsVariants.size(), 3u);
    std::vector<bool> variantUsed(table.graphicsVariants.size(), false);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_GT(levels[i].distanceInLevel, 0);
        EXPECT_FALSE(levels[i].templeSkin.empty());
        // The range checks assert instead of expect because the index is used on variantUsed right
        // after them, and a value out of range would be undefined behaviour there.
        ASSERT_GE(levels[i].graphicIndex, 0);
        ASSERT_LT(levels[i].graphicIndex, static_cast<int>(table.graphicsVariants.size()));
        variantUsed[static_cast<std::size_t>(levels[i].graphicIndex)] = true;
        if (i > 0) {
            // Strictly greater, so two neighbouring levels of equal length or equal difficulty
            // fail as well.
            EXPECT_GT(levels[i].distanceInLevel, levels[i - 1].distanceInLevel);
            EXPECT_GT(levels[i].startingDifficulty, levels[i - 1].startingDifficulty);
        }
    }
    for (std::size_t v = 0; v < variantUsed.size(); ++v) {
        EXPECT_TRUE(variantUsed[v]) << "variant " << table.graphicsVariants[v] << " is unused";
    }
    // Every level starts where the one before ended.
    for (std::uint32_t level = 1; level <= levels.size(); ++level) {
        state->CurrentLevel = level;
        const int start = LevelsConfig::GetDistanceToCurrentLevel();
        EXPECT_EQ(LevelsConfig::GetLevel(start), static_cast<int>(level));
        // One past the start, because level 1 starts at 0 and a score of 0 counts as outside the
        // current level.
        EXPECT_TRUE(LevelsConfig::IsScoreInCurrentLevel(start + 1));
    }
}

TEST(LevelsConfigLoading, BadFilesNameTheFileAndTheField) {
    // Two valid rows. A case that appends a third row to them has its defect in that row alone, so
    // the message must point to levels[2].
    const std::string two =
        R"({"startingDifficulty": 0, "distanceInLevel": 500, "graphicIndex": 0, "templeSkin": "a"},
           {"startingDifficulty": 1, "distanceInLevel": 700, "graphicIndex": 0, "templeSkin": "b"})";
    auto file = [](const std::string& variants, const std::string& levels) {
        return R"({"graphicsVariants": )" + variants + R"(, "levels": [)" + levels + "]}";
    };
    struct Case {
        std::string text;
        std::string message;
    };
    // The cases go from the text as a whole through the top-level fields and single rows to rules
    // across rows. The next-to-last length must not be 0 because it is the divisor for scores in
    // the last level and beyond. In the final case each length fits a 32-bit int, but their sum,
    // 4000000000, exceeds its maximum of 2147483647.
    const Case cases[] = {
        {"{\"levels\": [", "levels/levels.json: not valid JSON"},
        {"[]", "levels/levels.json: expected an object"},
        {R"({"graphicsVariants": ["a"]})", "levels/levels.json: levels: missing"},
        {R"({"levels": [], "graphicsVariants": ["a"], "extra": 1})",
         "levels/levels.json: extra: unknown field"},
        {file("[]", two), "levels/levels.json: graphicsVariants: needs at least one variant"},
        {file(R"(["a", "a"])", two),
         "levels/levels.json: graphicsVariants[1]: \"a\" is listed twice"},
        {file(
             R"(["a"])",
             R"({"startingDifficulty": 0, "distanceInLevel": 500, "graphicIndex": 0, "templeSkin": "a"})"),
         "levels/levels.json: levels: needs at least two levels"},
        {file(
             R"(["a"])",
             two +
                 R"(, {"startingDifficulty": 2, "distanceInLevel": "900", "graphicIndex": 0, "templeSkin": "c"})"),
         "levels/levels.json: levels[2].distanceInLevel: expected a whole number"},
        {file(
             R"(["a"])",
             two +
                 R"(, {"startingDifficulty": 2, "distanceInLevel": 900.5, "graphicIndex": 0, "templeSkin": "c"})"),
         "levels/levels.json: levels[2].distanceInLevel: expected a whole number"},
        {file(
             R"(["a"])",
             two +
                 R"(, {"startingDifficulty": -1, "distanceInLevel": 900, "graphicIndex": 0, "templeSkin": "c"})"),
         "levels/levels.json: levels[2].startingDifficulty: must not be negative"},
        {file(
             R"(["a"])",
             two +
                 R"(, {"startingDifficulty": 2, "distanceInLevel": 900, "graphicIndex": 1, "templeSkin": "c"})"),
         "levels/levels.json: levels[2].graphicIndex: names no graphics variant (there are 1)"},
        {file(
             R"(["a"])",
             two +
                 R"(, {"startingDifficulty": 2, "distanceInLevel": 900, "graphicIndex": 0, "templeSkin": ""})"),
         "levels/levels.json: levels[2].templeSkin: must not be empty"},
        {file(R"(["a"])",
              two + R"(, {"startingDifficulty": 2, "distanceInLevel": 900, "graphicIndex": 0})"),
         "levels/levels.json: levels[2].templeSkin: missing"},
        {file(
             R"(["a"])",
             two +
                 R"(, {"startingDifficulty": 2, "distanceInLevel": 900, "graphicIndex": 0, "templeSkin": "c", "lenght": 3})"),
         "levels/levels.json: levels[2].lenght: unknown field"},
        {file(
             R"(["a"])",
             R"({"startingDifficulty": 0, "distanceInLevel": 0, "graphicIndex": 0, "templeSkin": "a"},
                            {"startingDifficulty": 1, "distanceInLevel": 0, "graphicIndex": 0, "templeSkin": "b"})"),
         "levels/levels.json: levels[0].distanceInLevel: the next-to-last level needs a length"},
        {file(
             R"(["a"])",
             R"({"startingDifficulty": 0, "distanceInLevel": 2000000000, "graphicIndex": 0, "templeSkin": "a"},
                            {"startingDifficulty": 1, "distanceInLevel": 2000000000, "graphicIndex": 0, "templeSkin": "b"})"),
         "levels/levels.json: levels[1].distanceInLevel: the levels together are longer"},
    };
    for (const Case& c : cases) {
        const std::string message = LoadFailure(c.text);
        // Only the beginning has to match, so a message may go on with further detail after the
        // expected part.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << "got: " << message << "\nfor: " << c.text;
    }
    // The last level alone may have no length.
    EXPECT_EQ(
        LoadFailure(file(
            R"(["a"])",
            two +
                R"(, {"startingDifficulty": 2, "distanceInLevel": 0, "graphicIndex": 0, "templeSkin": "c"})")),
        "(loaded)");
}

TEST(LevelsConfigLoading, FailedLoadKeepsTheTableAndCreationPublishesNoHalfTable) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "levels");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it. The first row is valid and the second has a negative length, so
    // the failure comes when one good row has already been passed.
    std::ofstream(dir / "levels/levels.json")
        << R"({"graphicsVariants": ["a"], "levels": [{"startingDifficulty": 0, "distanceInLevel": 500,
              "graphicIndex": 0, "templeSkin": "a"}, {"startingDifficulty": 1, "distanceInLevel": -700,
              "graphicIndex": 0, "templeSkin": "b"}]})";
    Platform::Assets::SetFolder(dir.Path());
    // Destroyed after the runtime and before the directory, so the asset folder is set back while
    // the directory object still exists, even if an ASSERT leaves the test early.
    struct Restore {
        ~Restore() { Platform::Assets::SetFolder({}); }
    } restore;

    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("levels");
    object->SetActive(false);
    LevelsConfig& table = object->AddComponent<LevelsConfig>();
    // As many rows as in the file, but with other skins. The size alone could not tell the old
    // table from a replaced one; "y" instead of "b" in the second row does.
    table.levels = {{0, 10, 0, "x"}, {0, 20, 0, "y"}};
    try {
        table.LoadLevelsAsset(LevelsConfig::LEVELS_ASSET);
        ADD_FAILURE() << "a negative length was read";
    } catch (const Platform::FormatException& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  (dir.Path() / "levels/levels.json").string() +
                      ": levels[1].distanceInLevel: must not be negative");
    }
    ASSERT_EQ(table.levels.size(), 2u);
    EXPECT_EQ(table.levels[1].templeSkin, "y");

    // Created with the bad file, the table is not published.
    object->SetActive(true);
    // Activation has to return normally despite the bad file; the failure shows in instance
    // staying null, so the static functions find no table at all.
    EXPECT_EQ(LevelsConfig::instance, nullptr);

    // A folder without the file names the asset.
    std::filesystem::remove(dir / "levels/levels.json");
    // A missing file raises IOException where bad content raised FormatException, so a caller can
    // tell the two apart.
    try {
        table.LoadLevelsAsset(LevelsConfig::LEVELS_ASSET);
        ADD_FAILURE() << "a missing file was read";
    } catch (const Platform::IOException& failure) {
        EXPECT_NE(std::string(failure.what()).find("levels/levels.json"), std::string::npos);
    }
}
