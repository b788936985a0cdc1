/*
 * Loads the level table from JSON and turns scores into levels and progress. Awake loads the
 * asset, if one is named, and then publishes the component as `instance`, through which the score
 * and distance queries read the table. Levels are numbered from 1 while the table is indexed from
 * 0, and a score is a distance used up level by level. The checks made while loading are what the
 * later sums and divisions rely on.
 */
#include "gameplay/world/LevelsConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/render/RenderJson.h"
#include "platform/storage/Assets.h"
#include "state/GameState.h"

namespace Product {

using Platform::RenderJson;

LevelsConfig* LevelsConfig::instance = nullptr;

namespace {

// The file as a designer sees it: inside the --assets folder when one is set.
std::string AssetFileName(const std::string& assetPath) {
    // Serves only the error messages; the text itself is read through the asset path.
    const std::filesystem::path& folder = Platform::Assets::Folder();
    return folder.empty() ? assetPath : (folder / assetPath).string();
}

int NonNegative(const nlohmann::json& object, std::string_view key, const std::string& where) {
    const std::string at = RenderJson::Path(where, key);
    const int value = RenderJson::Integer(RenderJson::Require(object, key, where), at);
    if (value < 0) RenderJson::Fail(at, "must not be negative");
    return value;
}

std::string NonEmptyString(const nlohmann::json& value, const std::string& where) {
    std::string text = RenderJson::String(value, where);
    if (text.empty()) RenderJson::Fail(where, "must not be empty");
    return text;
}

Zelkor::GameState& State() {
    if (!Zelkor::GameState::instance) {
        throw Platform::NullValueException("There is no player state to read the level from.");
    }
    return *Zelkor::GameState::instance;
}

}  // namespace

// Builds both lists locally and stores them at the end, so a failed load leaves the former table
// intact. The variants come first because each level's graphicIndex is checked against their
// count.
void LevelsConfig::LoadLevels(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = RenderJson::Parse(text, fileName);
    if (!root.is_object()) RenderJson::Fail(fileName, "expected an object");
    const std::string where = fileName + ": ";
    RenderJson::CheckKeys(root, {"graphicsVariants", "levels"}, where);

    std::vector<std::string> variants;
    const std::string variantsAt = RenderJson::Path(where, "graphicsVariants");
    const nlohmann::json& variantsJson = RenderJson::Require(root, "graphicsVariants", where);
    RenderJson::RequireArray(variantsJson, variantsAt);
    if (variantsJson.empty()) RenderJson::Fail(variantsAt, "needs at least one variant");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < variantsJson.size(); ++i) {
        const std::string at = RenderJson::Path(variantsAt, i);
        std::string name = NonEmptyString(variantsJson[i], at);
        if (!seen.insert(name).second) RenderJson::Fail(at, "\"" + name + "\" is listed twice");
        variants.push_back(std::move(name));
    }

    std::vector<Level> table;
    const std::string levelsAt = RenderJson::Path(where, "levels");
    const nlohmann::json& levelsJson = RenderJson::Require(root, "levels", where);
    RenderJson::RequireArray(levelsJson, levelsAt);
    if (levelsJson.size() < 2) RenderJson::Fail(levelsAt, "needs at least two levels");
    // 64 bits wide so that the sum can pass the int limit and be noticed. The limit lets
    // GetDistanceToLevel add up a loaded table in an int.
    std::int64_t total = 0;
    for (std::size_t i = 0; i < levelsJson.size(); ++i) {
        const std::string at = RenderJson::Path(levelsAt, i);
        const nlohmann::json& entry = levelsJson[i];
        RenderJson::RequireObject(entry, at);
        RenderJson::CheckKeys(
            entry, {"startingDifficulty", "distanceInLevel", "graphicIndex", "templeSkin"}, at);
        Level level;
        level.startingDifficulty = NonNegative(entry, "startingDifficulty", at);
        level.distanceInLevel = NonNegative(entry, "distanceInLevel", at);
        level.graphicIndex = NonNegative(entry, "graphicIndex", at);
        if (level.graphicIndex >= static_cast<int>(variants.size())) {
            RenderJson::Fail(
                RenderJson::Path(at, "graphicIndex"),
                "names no graphics variant (there are " + std::to_string(variants.size()) + ")");
        }
        level.templeSkin = NonEmptyString(RenderJson::Require(entry, "templeSkin", at),
                                          RenderJson::Path(at, "templeSkin"));
        total += level.distanceInLevel;
        if (total > std::numeric_limits<int>::max()) {
            RenderJson::Fail(RenderJson::Path(at, "distanceInLevel"),
                             "the levels together are longer than a score can count");
        }
        table.push_back(std::move(level));
    }
    // GetProgressInLevel divides by this length for the last level, so zero is refused here.
    if (table[table.size() - 2].distanceInLevel == 0) {
        RenderJson::Fail(
            RenderJson::Path(RenderJson::Path(levelsAt, table.size() - 2), "distanceInLevel"),
            "the next-to-last level needs a length: it measures the progress "
            "in the last level");
    }
    levels = std::move(table);
    graphicsVariants = std::move(variants);
}

void LevelsConfig::LoadLevelsAsset(const std::string& assetPath) {
    LoadLevels(Platform::Assets::Read(assetPath), AssetFileName(assetPath));
}

void LevelsConfig::Awake() {
    if (!levelsAsset.empty()) LoadLevelsAsset(levelsAsset);
    // Published after loading, so a table whose load throws does not become the instance.
    instance = this;
}

void LevelsConfig::OnDestroy() {
    // Another table may have taken over since; only the one still published clears the pointer.
    if (instance == this) instance = nullptr;
}

const LevelsConfig& LevelsConfig::Instance() {
    if (instance == nullptr) {
        throw Platform::InvalidOperationException("There is no level table (LevelsConfig).");
    }
    return *instance;
}

int LevelsConfig::LevelCount() {
    return static_cast<int>(Instance().levels.size());
}

const LevelsConfig::Level& LevelsConfig::GetCurrentLevel() {
    const std::vector<Level>& table = Instance().levels;
    const std::uint32_t current = State().CurrentLevel;
    // Zero is refused before the subtraction below, which would wrap around in unsigned
    // arithmetic.
    if (current < 1 || current > table.size()) {
        throw Platform::IndexOutOfRangeException("Level " + std::to_string(current) +
                                                 " is not in the level table of " +
                                                 std::to_string(table.size()) + " levels");
    }
    return table[current - 1];
}

// Adds up the first `level` entries, which is the score where the following level begins: with
// lengths 100, 200 and 300, level 2 gives 300. Zero or less gives 0, and a number past the table
// gives the full length.
int LevelsConfig::GetDistanceToLevel(int level) {
    const std::vector<Level>& table = Instance().levels;
    const int count = std::min(level, static_cast<int>(table.size()));
    int distance = 0;
    for (int i = 0; i < count; ++i) distance += table[static_cast<std::size_t>(i)].distanceInLevel;
    return distance;
}

int LevelsConfig::GetDistanceToCurrentLevel() {
    // Less one, because the current level's own length is still ahead: in level 3 of the example
    // above this gives 300.
    return GetDistanceToLevel(static_cast<int>(State().CurrentLevel) - 1);
}

// Returns the level number plus the fraction covered. With lengths 100, 200 and 300, a score of
// 150 leaves 50 in level 2 and gives 50 / 200 + 2 = 2.25.
float LevelsConfig::GetProgressInLevel(int score) {
    const std::vector<Level>& table = Instance().levels;
    const std::size_t count = table.size();
    if (count < 2) {
        throw Platform::InvalidOperationException(
            "The level table needs at least two levels to measure progress.");
    }
    std::size_t i = 0;
    // A score equal to a length already belongs to the next level. For scores of 0 or more, levels
    // of length 0 are passed over, so the loop cannot stop at one.
    while (i < count && score >= table[i].distanceInLevel) {
        score -= table[i].distanceInLevel;
        ++i;
    }
    // The last level is measured by the length of the one before it: in the same table a score of
    // 350 leaves 50 in level 3 and gives 50 / 200 + 3 = 3.25.
    const std::size_t divisor = i < count - 1 ? i : count - 2;
    return static_cast<float>(score) / static_cast<float>(table[divisor].distanceInLevel) +
           static_cast<float>(i + 1);
}

// The cast drops the fraction, so 2.25 is level 2.
int LevelsConfig::GetLevel(int score) {
    return static_cast<int>(GetProgressInLevel(score));
}

bool LevelsConfig::IsScoreInLevel(int score, int level) {
    return level == GetLevel(score);
}

bool LevelsConfig::IsScoreInCurrentLevel(int score) {
    // A score of 0 counts as in no current level, although GetLevel places it in one.
    return score > 0 && static_cast<int>(State().CurrentLevel) == GetLevel(score);
}

void LevelsConfig::UnlockLevelsBasedOnHighscore() {
    Zelkor::GameState& state = State();
    // The unsigned highscore is capped at the int limit first, so the cast cannot turn a huge one
    // negative.
    const int reached = GetLevel(static_cast<int>(
        std::min<std::uint32_t>(state.Highscore, std::numeric_limits<int>::max())));
    // LastLevel is only ever raised here, so a lower highscore locks nothing again.
    if (reached > 0 && static_cast<std::uint32_t>(reached) > state.LastLevel) {
        state.LastLevel = static_cast<std::uint32_t>(reached);
    }
}

}  // namespace Product
