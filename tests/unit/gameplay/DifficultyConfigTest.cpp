/*
 * Checks the rules that shape a run: difficulty climbs in waves, spacing shrinks with it, and
 * constructs are picked from the current level's list by how far the difficulty reaches.
 * DifficultyConfig keeps its run state in static members, so Reset has to follow a change of level
 * or of the construct table, and Increase then steps the run on. The fixture supplies small round
 * settings whose results can be worked out by hand, while the two plain tests at the end examine
 * the shipped settings and the loader's error messages. Random draws are seeded, which keeps the
 * statistical checks repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gameplay/world/DifficultyConfig.h"
#include "gameplay/world/IConstruct.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"

using Product::DifficultyConfig;
using Product::LevelsConfig;
using Zelkor::GameState;

namespace {

// Stands in for an obstacle construct: a name, a level range, and the origins it was laid
// out at.
class StandInConstruct : public Product::Gameplay::IConstruct {
public:
    StandInConstruct(std::string name, int minLevel = 1, int maxLevel = 100)
        : name_(std::move(name)), minLevel_(minLevel), maxLevel_(maxLevel) {}

    const std::string& Name() const override { return name_; }
    int MinLevel() const override { return minLevel_; }
    int MaxLevel() const override { return maxLevel_; }
    float HalfWidth() const override { return 2; }
    void Spawn(Platform::Vector2 origin) override { spawnedAt.push_back(origin); }

    std::vector<Platform::Vector2> spawnedAt;

private:
    std::string name_;
    int minLevel_, maxLevel_;
};

using Constructs = std::vector<DifficultyConfig::ConstructPtr>;

// Each name carries its list index, c0, c1 and so on, which lets a test read the index back from
// the name.
Constructs StandIns(int count) {
    Constructs list;
    for (int i = 0; i < count; ++i)
        list.push_back(std::make_shared<StandInConstruct>("c" + std::to_string(i)));
    return list;
}

// A runtime, a player at level 1, three levels starting at difficulties 0, 5 and 9 with
// graphics variants 1, 5 and 0, and difficulty settings made in code. The static run
// state is cleared afterwards.
class DifficultyConfigTest : public ::testing::Test {
protected:
    DifficultyConfigTest() {
        state->CurrentLevel = 1;
        // A fixed seed gives the same draws in each run of a test, so the checks on frequencies do
        // not vary.
        Platform::Random::Seed(20240607);

        // The table is put in place while the object is inactive, so activation finds the values
        // set here. The settings object below is built the same way.
        Platform::GameObject* levelsObject = Platform::GameObject::Create("levels");
        levelsObject->SetActive(false);
        LevelsConfig& levels = levelsObject->AddComponent<LevelsConfig>();
        levels.levelsAsset.clear();
        levels.levels = {{0, 500, 1, "a"}, {5, 700, 5, "b"}, {9, 1000, 0, "c"}};
        levelsObject->SetActive(true);

        Platform::GameObject* object = Platform::GameObject::Create("difficulty");
        object->SetActive(false);
        settings = &object->AddComponent<DifficultyConfig>();
        settings->settingsAsset.clear();
        // With these three numbers a level starting at 0 has waves 0 to 3, 2 to 6, 4 to 9: the end
        // gains 3 while the start gains 2, so each wave is one step longer than the last.
        settings->baseDifficultiesForFirstWave = 3;
        settings->difficultyAtStartOfWaveIncreasePerWave = 2;
        settings->difficultyAtEndOfWaveIncreasePerWave = 3;
        settings->baseSpacing = {10, 20};
        // Halves the gap per step: 10 to 20 at difficulty 0, 5 to 10 at difficulty 1.
        settings->spacingFactorPerDifficulty = 0.5f;
        // Far above the largest ordinary gap of 20, so a returned 50 marks the opening of a wave.
        settings->spacingAfterWave = 50;
        settings->difficultyToConstructIndexFactor = 0.5f;
        settings->offsetFromEndAtWaveEndAtMaxDifficulty = 2;
        object->SetActive(true);
    }
    // Both lists are static and would carry this test's constructs over into the next one.
    ~DifficultyConfigTest() override {
        DifficultyConfig::obstacleConstructs.clear();
        DifficultyConfig::constructsInLevel.clear();
    }

    // A wave from `start` to `end` at difficulty `d`, over `constructs`.
    void At(int d, int start, int end, const Constructs& constructs) {
        // Sets the static state directly, without Reset or Increase, so a test can stand at a
        // chosen point of a wave. The bounds are written after SetDifficulty, so the given values
        // are the ones that stand. Equal d and end means the wave's last step.
        DifficultyConfig::constructsInLevel = constructs;
        DifficultyConfig::SetDifficulty(d);
        DifficultyConfig::difficultyAtStartOfWave = start;
        DifficultyConfig::difficultyAtEndOfWave = end;
    }
    // How often each construct of `constructsInLevel` is chosen in `draws` draws.
    std::map<int, int> Choices(int draws) {
        // Holds just the indices that were drawn, so its first and last keys are the lowest and
        // highest choice.
        std::map<int, int> counts;
        const Constructs& list = DifficultyConfig::constructsInLevel;
        for (int i = 0; i < draws; ++i) {
            auto chosen = DifficultyConfig::difficulty.GetConstruct();
            auto at = std::find(list.begin(), list.end(), chosen);
            // Not fatal: a construct from outside the list is reported and then counted under the
            // list's size.
            EXPECT_NE(at, list.end());
            ++counts[static_cast<int>(at - list.begin())];
        }
        return counts;
    }

    // Declared first, so it exists before the constructor creates objects in it and is destroyed
    // after the other members.
    Platform::Runtime runtime;
    std::shared_ptr<GameState> state = GameState::Create();
    DifficultyConfig* settings = nullptr;
};

}  // namespace

TEST_F(DifficultyConfigTest, WavesRiseAndDropBackToAHigherStart) {
    DifficultyConfig::Reset();
    // Start 0, first wave 3 long, the start rising by 2 and the end by 3 per wave.
    const std::vector<int> expected = {0, 1, 2, 3, 2, 3, 4, 5,  6,  4,  5, 6,
                                       7, 8, 9, 6, 7, 8, 9, 10, 11, 12, 8};
    const std::vector<std::pair<int, int>> waves = {{0, 3}, {2, 6}, {4, 9}, {6, 12}, {8, 15}};
    std::vector<int> laid;
    std::vector<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Read before Increase, so the starting difficulty is part of the sequence.
        laid.push_back(DifficultyConfig::difficulty.difficulty);
        std::pair<int, int> wave{DifficultyConfig::difficultyAtStartOfWave,
                                 DifficultyConfig::difficultyAtEndOfWave};
        // A wave is noted when its bounds change, not on each step.
        if (seen.empty() || seen.back() != wave) seen.push_back(wave);
        DifficultyConfig::Increase();
    }
    EXPECT_EQ(laid, expected);
    EXPECT_EQ(seen, waves);
}

TEST_F(DifficultyConfigTest, ResetStartsTheFirstWaveAtTheLevelsStartingDifficulty) {
    // Level 2 starts at difficulty 5, so its first wave runs from 5 to 5 + 3 = 8.
    state->CurrentLevel = 2;
    DifficultyConfig::Reset();
    EXPECT_EQ(DifficultyConfig::difficulty.difficulty, 5);
    EXPECT_EQ(DifficultyConfig::difficultyAtStartOfWave, 5);
    EXPECT_EQ(DifficultyConfig::difficultyAtEndOfWave, 8);
    // 10..20 halved five times.
    EXPECT_FLOAT_EQ(DifficultyConfig::difficulty.spacing.min, 0.3125f);
    EXPECT_FLOAT_EQ(DifficultyConfig::difficulty.spacing.max, 0.625f);

    // A run reset after a few waves starts over.
    for (int i = 0; i < 12; ++i) DifficultyConfig::Increase();
    // Twelve steps from 5 pass through the waves 5 to 8 and 7 to 11 and end at 12 in the wave 9 to
    // 14, so difficulty, bounds and spacing all have something to undo.
    DifficultyConfig::Reset();
    EXPECT_EQ(DifficultyConfig::difficulty.difficulty, 5);
    EXPECT_EQ(DifficultyConfig::difficultyAtEndOfWave, 8);
}

TEST_F(DifficultyConfigTest, SpacingShrinksByRepeatedMultiplicationAndResetsWithTheWave) {
    settings->spacingFactorPerDifficulty = 0.9f;
    // Multiplies step by step as the settings do, which gives the same rounding and allows exact
    // comparison below. A power of the factor can differ in the last digits, so that check uses a
    // tolerance.
    auto expected = [&](int steps) {
        DifficultyConfig::Range range = settings->baseSpacing;
        for (int i = 0; i < steps; ++i) range.Multiply(0.9f);
        return range;
    };
    for (int n : {0, 1, 7, 30}) {
        DifficultyConfig::SetDifficulty(n);
        EXPECT_EQ(DifficultyConfig::difficulty.spacing.min, expected(n).min) << n;
        EXPECT_EQ(DifficultyConfig::difficulty.spacing.max, expected(n).max) << n;
    }
    EXPECT_FLOAT_EQ(expected(7).max, 20.0f * std::pow(0.9f, 7.0f));

    DifficultyConfig::Reset();  // wave 0..3
    for (int d = 1; d <= 3; ++d) {
        DifficultyConfig::Increase();
        // Stepping up one at a time must give the same spacing as SetDifficulty called with the
        // final number.
        EXPECT_EQ(DifficultyConfig::difficulty.spacing.min, expected(d).min) << d;
    }
    // The spacing has to widen again here: its minimum goes from 10 * 0.9^3 = 7.29 back to 10 *
    // 0.9^2 = 8.1. Shrinking it once more instead would carry the old wave's tightness into the
    // new one.
    DifficultyConfig::Increase();  // the next wave starts at 2
    EXPECT_EQ(DifficultyConfig::difficulty.difficulty, 2);
    EXPECT_EQ(DifficultyConfig::difficulty.spacing.min, expected(2).min);
    EXPECT_EQ(DifficultyConfig::difficulty.spacing.max, expected(2).max);
}

TEST_F(DifficultyConfigTest, EveryWaveOpensAfterTheLongGap) {
    // A mild factor keeps the ordinary gaps at a sensible size over 60 constructs; halving would
    // soon bring them close to 0.
    settings->spacingFactorPerDifficulty = 0.95f;
    DifficultyConfig::obstacleConstructs = StandIns(10);
    DifficultyConfig::Reset();
    // The spawner's order: lay out a construct, step up, then ask for the gap before the
    // next one.
    int waveOpenings = 0;
    for (int i = 0; i < 60; ++i) {
        auto construct = DifficultyConfig::difficulty.GetConstruct();
        construct->Spawn({0, 0});
        const int before = DifficultyConfig::difficultyAtStartOfWave;
        DifficultyConfig::Increase();
        // The start rises by 2 with each wave, so a changed start is a sure sign of a new one.
        const bool newWave = DifficultyConfig::difficultyAtStartOfWave != before;
        // Asked after Increase, because the long gap belongs to the first step of the new wave and
        // not to the last step of the old one.
        const float gap = DifficultyConfig::difficulty.GetSpacing();
        if (newWave) {
            ++waveOpenings;
            EXPECT_EQ(gap, 50.0f) << "construct " << i;
        } else {
            EXPECT_NE(gap, 50.0f) << "construct " << i;
            EXPECT_GE(gap, DifficultyConfig::difficulty.spacing.min);
            EXPECT_LE(gap, DifficultyConfig::difficulty.spacing.max);
        }
    }
    // The waves last 4, 5, 6 steps and so on, so 60 steps open eight of them; the bound just makes
    // sure that the branch above was taken often enough.
    EXPECT_GE(waveOpenings, 5);
    // The very first construct of a run also counts as a wave start.
    DifficultyConfig::Reset();
    EXPECT_EQ(DifficultyConfig::difficulty.GetSpacing(), 50.0f);
}

TEST_F(DifficultyConfigTest, MidWaveChoiceFavoursTheHardestWithinReach) {
    // Factor 0.5, ten constructs, difficulty 7 inside a wave: reach 3.5, k = 3, so indices
    // 0 to 2 in proportions 1 - sqrt(1 - x). Index 3 needs 1 - (1 - v)^2 to be 1, which in
    // single precision takes a random value within about 2.4e-4 of 1.
    At(7, 0, 20, StandIns(10));
    // Enough draws that chance moves a share by well under 0.01, against the tolerance of 0.03
    // used below.
    const int draws = 6000;
    std::map<int, int> counts = Choices(draws);
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_LE(counts.rbegin()->first, 3);
    // Allows 12 of the 6000 draws for the rounding case described above.
    EXPECT_LE(counts[3], draws / 500);
    // About 0.184, 0.239 and 0.577: the differences of 1 - sqrt(1 - x) at x = 1/3, 2/3 and 1. The
    // hardest construct in reach thus comes up more than half the time.
    const double expected[] = {1 - std::sqrt(2.0 / 3.0),
                               std::sqrt(2.0 / 3.0) - std::sqrt(1.0 / 3.0), std::sqrt(1.0 / 3.0)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(static_cast<double>(counts[i]) / draws, expected[i], 0.03) << "index " << i;
    }
    EXPECT_GT(counts[2], counts[1]);
    EXPECT_GT(counts[1], counts[0]);

    // Difficulty 0 reaches only the first; a high one is capped by the list.
    At(0, 0, 20, StandIns(10));
    EXPECT_EQ(Choices(50), (std::map<int, int>{{0, 50}}));
    At(40, 0, 50, StandIns(10));
    // 40 * 0.5 = 20 lies past the list, so k is held at 9, the last index, and the draw takes 0 to
    // 8 just as k = 3 gave 0 to 2 above.
    EXPECT_EQ(Choices(400).rbegin()->first, 8);
}

// At the last step of a wave the weighted draw is replaced: the construct at the reach itself is
// taken, or, once the difficulty has outgrown the list, one of the last few.
TEST_F(DifficultyConfigTest, WaveEndTakesTheConstructInReachOrOneOfTheHardest) {
    // d = 7 at the wave's end, not beyond the list: index k = 3, always.
    At(7, 3, 7, StandIns(10));
    EXPECT_EQ(Choices(100), (std::map<int, int>{{3, 100}}));

    // d = 12 beyond ten constructs, offset 2: one of the last three, each of them.
    At(12, 8, 12, StandIns(10));
    std::map<int, int> hardest = Choices(600);
    ASSERT_EQ(hardest.size(), 3u);
    EXPECT_EQ(hardest.begin()->first, 7);
    EXPECT_EQ(hardest.rbegin()->first, 9);
    // About 200 each are expected, so 100 leaves wide room for chance while still catching a
    // lopsided draw.
    for (auto [index, count] : hardest) EXPECT_GT(count, 100) << index;

    // An offset longer than the list gives any of it instead of failing.
    settings->offsetFromEndAtWaveEndAtMaxDifficulty = 5;
    // The last index 2 less the offset 5 would be -3, so the lower end has to stop at 0.
    At(12, 8, 12, StandIns(3));
    EXPECT_EQ(Choices(300).size(), 3u);
}

// A range includes both its ends: b, from 2 to 3, is in levels 2 and 3. The lists are compared by
// pointer and in order, so a filter that sorts or copies the constructs would fail.
TEST_F(DifficultyConfigTest, LevelRangesChooseTheConstructsInTableOrder) {
    auto a = std::make_shared<StandInConstruct>("a", 1, 100);
    auto b = std::make_shared<StandInConstruct>("b", 2, 3);
    auto c = std::make_shared<StandInConstruct>("c", 1, 1);
    auto d = std::make_shared<StandInConstruct>("d", 3, 100);
    DifficultyConfig::obstacleConstructs = {a, b, c, d};
    const std::pair<std::uint32_t, Constructs> cases[] = {{1, {a, c}}, {2, {a, b}}, {3, {a, b, d}}};
    for (const auto& [level, expected] : cases) {
        state->CurrentLevel = level;
        // Reset is what filters the table for the current level; changing the level alone leaves
        // the old list in place.
        DifficultyConfig::Reset();
        EXPECT_EQ(DifficultyConfig::constructsInLevel, expected) << "level " << level;
    }
    EXPECT_TRUE(DifficultyConfig::LevelsWithoutConstructs().empty());

    DifficultyConfig::obstacleConstructs = {b, c};
    // This query works from the whole table and the level table, so it needs no Reset. Here c
    // covers level 1 and b covers levels 2 and 3; with c alone, 2 and 3 are left over. Levels are
    // numbered from 1.
    EXPECT_EQ(DifficultyConfig::LevelsWithoutConstructs(), std::vector<int>{});
    DifficultyConfig::obstacleConstructs = {c};
    EXPECT_EQ(DifficultyConfig::LevelsWithoutConstructs(), (std::vector<int>{2, 3}));
}

TEST_F(DifficultyConfigTest, LevelWithoutConstructsFailsToChooseOneByName) {
    DifficultyConfig::obstacleConstructs = {std::make_shared<StandInConstruct>("late", 3, 5)};
    // An empty level is not an error yet at this point; the failure comes when a construct is
    // asked for.
    DifficultyConfig::Reset();
    EXPECT_TRUE(DifficultyConfig::constructsInLevel.empty());
    // Caught by hand because the message is checked too: it has to name the level.
    try {
        DifficultyConfig::difficulty.GetConstruct();
        ADD_FAILURE() << "a construct was chosen from none";
    } catch (const Platform::InvalidOperationException& failure) {
        EXPECT_EQ(std::string(failure.what()), "Level 1 has no construct to lay out");
    }
}

TEST_F(DifficultyConfigTest, GraphicsAreTheLevelsVariantClampedToTheLast) {
    const std::vector<std::string> three = {"stone", "moss", "ice"};
    const std::vector<std::string> one = {"plain"};
    struct Case {
        std::uint32_t level;
        const std::vector<std::string>* variants;
        std::string expected;
    };
    // The levels ask for variants 1, 5 and 0. With three graphics 5 is brought down to 2, ice;
    // with a single one each level gets index 0.
    const Case cases[] = {{1, &three, "moss"}, {2, &three, "ice"}, {3, &three, "stone"},
                          {1, &one, "plain"},  {2, &one, "plain"}, {3, &one, "plain"}};
    for (const Case& c : cases) {
        state->CurrentLevel = c.level;
        EXPECT_EQ(DifficultyConfig::SelectGraphics(*c.variants), c.expected) << "level " << c.level;
    }
    state->CurrentLevel = 1;
    // The result is a reference into the caller's list and not a copy, so that list has to outlive
    // it.
    EXPECT_EQ(&DifficultyConfig::SelectGraphics(three), &three[1]);
    // An empty list has no last entry to clamp to, so it is refused.
    EXPECT_THROW(DifficultyConfig::SelectGraphics(std::vector<std::string>{}),
                 Platform::InvalidOperationException);
}

TEST(DifficultyConfigShipped, SettingsMakeWavesFeltAndEveryLevelPlaysOn) {
    Platform::Runtime runtime;
    std::shared_ptr<GameState> state = GameState::Create();
    Platform::Random::Seed(7);
    // The object is active when the component is added, so the component starts at once with its
    // own defaults, unlike in the fixture above.
    LevelsConfig& levels = Platform::GameObject::Create("levels")->AddComponent<LevelsConfig>();
    DifficultyConfig& settings =
        Platform::GameObject::Create("difficulty")->AddComponent<DifficultyConfig>();
    ASSERT_EQ(DifficultyConfig::instance, &settings);
    ASSERT_EQ(LevelsConfig::instance, &levels);

    // Waves are felt: each is longer and starts higher than the one before, a wave opens
    // after a gap longer than any inside a wave, and gaps shrink as the number rises.
    EXPECT_GE(settings.baseDifficultiesForFirstWave, 2);
    EXPECT_GT(settings.difficultyAtStartOfWaveIncreasePerWave, 0);
    EXPECT_GT(settings.difficultyAtEndOfWaveIncreasePerWave,
              settings.difficultyAtStartOfWaveIncreasePerWave);
    // Holds for gaps inside a wave at any difficulty, since a factor between 0 and 1 can only
    // shorten the base spacing.
    EXPECT_GT(settings.spacingAfterWave, settings.baseSpacing.max);
    EXPECT_GT(settings.spacingFactorPerDifficulty, 0.0f);
    EXPECT_LT(settings.spacingFactorPerDifficulty, 1.0f);
    EXPECT_GT(settings.difficultyToConstructIndexFactor, 0.0f);
    EXPECT_LE(settings.baseSpacing.min, settings.baseSpacing.max);

    // Every level's run, over a stand-in table reaching all levels, keeps choosing
    // constructs of the level with finite, positive gaps and well-formed waves.
    DifficultyConfig::obstacleConstructs = StandIns(12);
    // A failing ASSERT returns from the test at once, so the static lists are cleared by a
    // destructor and not by statements at the end.
    struct Clear {
        ~Clear() {
            DifficultyConfig::obstacleConstructs.clear();
            DifficultyConfig::constructsInLevel.clear();
        }
    } clear;
    EXPECT_TRUE(DifficultyConfig::LevelsWithoutConstructs().empty());
    for (std::uint32_t level = 1; level <= levels.levels.size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        state->CurrentLevel = level;
        DifficultyConfig::Reset();
        // Level numbers start at 1 and the table at 0, hence the shift by one.
        EXPECT_EQ(DifficultyConfig::difficulty.difficulty,
                  levels.levels[level - 1].startingDifficulty);
        std::set<int> chosen;
        for (int i = 0; i < 200; ++i) {
            auto construct = DifficultyConfig::difficulty.GetConstruct();
            ASSERT_NE(construct, nullptr);
            // Turns a name such as c11 back into its index, 11.
            chosen.insert(std::stoi(construct->Name().substr(1)));
            // The order of a run again: choose, step up, then ask for the gap. The checks that
            // follow therefore apply to the state after the step.
            DifficultyConfig::Increase();
            ASSERT_LE(DifficultyConfig::difficultyAtStartOfWave,
                      DifficultyConfig::difficultyAtEndOfWave);
            ASSERT_GE(DifficultyConfig::difficulty.difficulty, 0);
            const float gap = DifficultyConfig::difficulty.GetSpacing();
            ASSERT_TRUE(std::isfinite(gap));
            ASSERT_GT(gap, 0.0f);
        }
        // Later waves reach the hard end of the list.
        EXPECT_GE(*chosen.rbegin(), 10);
    }
}

TEST(DifficultyConfigLoading, BadSettingsNameTheFileAndTheField) {
    const std::string good = R"({
        "baseDifficultiesForFirstWave": 4, "difficultyAtStartOfWaveIncreasePerWave": 2,
        "difficultyAtEndOfWaveIncreasePerWave": 3, "baseSpacing": {"min": 5, "max": 9},
        "spacingFactorPerDifficulty": 0.97, "spacingAfterWave": 14,
        "difficultyToConstructIndexFactor": 0.5, "offsetFromEndAtWaveEndAtMaxDifficulty": 3})";
    // Replaces one field's value in the good text. It expects the key to be present and followed
    // by a colon and one space, which the + 2 skips. The value ends at the first comma or closing
    // brace outside nested braces: for baseSpacing the depth goes to 1 at its opening brace, so
    // the comma between min and max does not end it.
    auto with = [&](const std::string& key, const std::string& value) {
        std::string text = good;
        const std::size_t at = text.find("\"" + key + "\"");
        const std::size_t start = text.find(':', at) + 2;
        std::size_t end = start;
        int depth = 0;
        while (depth > 0 || (text[end] != ',' && text[end] != '}')) {
            depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
            ++end;
        }
        return text.substr(0, start) + value + text.substr(end);
    };
    // Puts in a plain 0 first, so that the next comma is surely the one after the field, then cuts
    // from the key through that comma. The field must therefore not be the last one in the text.
    auto without = [&](const std::string& key) {
        std::string text = with(key, "0");
        const std::size_t at = text.find("\"" + key + "\"");
        return text.substr(0, at) + text.substr(text.find(',', at) + 1);
    };
    struct Case {
        std::string text;
        std::string message;
    };
    // Each message starts with the file and, where one is at fault, the path of the field, as in
    // baseSpacing.max. The last case slips a second field in through a value that contains a
    // comma.
    const Case cases[] = {
        {"{", "levels/difficulty.json: not valid JSON"},
        {"3", "levels/difficulty.json: expected an object"},
        {without("spacingAfterWave"), "levels/difficulty.json: spacingAfterWave: missing"},
        {with("baseSpacing", "[5, 9]"), "levels/difficulty.json: baseSpacing: expected an object"},
        {with("baseSpacing", R"({"min": 9, "max": 5})"),
         "levels/difficulty.json: baseSpacing.max: must not be below min"},
        {with("baseSpacing", R"({"min": 5})"), "levels/difficulty.json: baseSpacing.max: missing"},
        {with("baseSpacing", R"({"min": 5, "max": 9, "mid": 7})"),
         "levels/difficulty.json: baseSpacing.mid: unknown field"},
        {with("spacingFactorPerDifficulty", "0"),
         "levels/difficulty.json: spacingFactorPerDifficulty: must be above 0"},
        {with("baseDifficultiesForFirstWave", "\"4\""),
         "levels/difficulty.json: baseDifficultiesForFirstWave: expected a whole number"},
        {with("difficultyAtEndOfWaveIncreasePerWave", "-1"),
         "levels/difficulty.json: difficultyAtEndOfWaveIncreasePerWave: must not be negative"},
        {with("offsetFromEndAtWaveEndAtMaxDifficulty", "1.5"),
         "levels/difficulty.json: offsetFromEndAtWaveEndAtMaxDifficulty: expected a whole number"},
        {with("spacingAfterWave", "true"),
         "levels/difficulty.json: spacingAfterWave: expected a number"},
        {with("spacingAfterWave", "14, \"spacingBeforeWave\": 3"),
         "levels/difficulty.json: spacingBeforeWave: unknown field"},
    };
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("difficulty");
    // The object stays inactive, so the settings come from the LoadSettings calls below alone.
    object->SetActive(false);
    DifficultyConfig& settings = object->AddComponent<DifficultyConfig>();
    // The good text must load first: it sets the values that the failed loads are then checked
    // against.
    settings.LoadSettings(good, "levels/difficulty.json");
    EXPECT_EQ(settings.baseSpacing.max, 9.0f);
    for (const Case& c : cases) {
        try {
            settings.LoadSettings(c.text, "levels/difficulty.json");
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const Platform::FormatException& failure) {
            // Finding the message at position 0 means the text starts with it, so further detail
            // may follow, such as the parser's own words.
            EXPECT_EQ(std::string(failure.what()).rfind(c.message, 0), 0u)
                << "got: " << failure.what() << "\nfor: " << c.text;
        }
        // A failed load changes nothing.
        EXPECT_EQ(settings.spacingAfterWave, 14.0f);
        // The case with min 9 and max 5 is the telling one: had its fields been stored before the
        // check, the maximum would now be 5.
        EXPECT_EQ(settings.baseSpacing.max, 9.0f);
    }
}
