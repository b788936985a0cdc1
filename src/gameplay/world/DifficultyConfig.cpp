/*
 * Turns one rising number into the next construct and the gap before it. LoadSettings fills the
 * component from JSON, Awake publishes it, and the static functions read it through Settings(), so
 * a component must be awake before Reset, SetDifficulty, Increase or GetConstruct runs. Reset sets
 * the bounds of the first wave and filters obstacleConstructs into constructsInLevel; Increase
 * then moves the number and the gap range on together. GetConstruct and GetSpacing compare their
 * number with the static wave bounds, so their answers depend on the wave in progress.
 */
#include "gameplay/world/DifficultyConfig.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "gameplay/world/LevelsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/render/RenderJson.h"
#include "platform/storage/Assets.h"
#include "state/GameState.h"
#include "utils/RandomUtils.h"

namespace Product {

using Platform::RenderJson;

DifficultyConfig* DifficultyConfig::instance = nullptr;
DifficultyConfig::Difficulty DifficultyConfig::difficulty;
int DifficultyConfig::difficultyAtStartOfWave = 0;
int DifficultyConfig::difficultyAtEndOfWave = 0;
std::vector<DifficultyConfig::ConstructPtr> DifficultyConfig::constructsInLevel;
std::vector<DifficultyConfig::ConstructPtr> DifficultyConfig::obstacleConstructs;

namespace {

// Gives the name used in error messages only; the asset itself is read by its unchanged path.
std::string AssetFileName(const std::string& assetPath) {
    const std::filesystem::path& folder = Platform::Assets::Folder();
    return folder.empty() ? assetPath : (folder / assetPath).string();
}

int NonNegativeInteger(const nlohmann::json& object, std::string_view key,
                       const std::string& where) {
    const std::string at = RenderJson::Path(where, key);
    const int value = RenderJson::Integer(RenderJson::Require(object, key, where), at);
    if (value < 0) RenderJson::Fail(at, "must not be negative");
    return value;
}

float NonNegativeNumber(const nlohmann::json& object, std::string_view key,
                        const std::string& where) {
    const std::string at = RenderJson::Path(where, key);
    const float value = RenderJson::Number(RenderJson::Require(object, key, where), at);
    if (value < 0) RenderJson::Fail(at, "must not be negative");
    return value;
}

// Both ends count: a construct for levels 2 to 4 is in range at 2, 3 and 4.
bool InRange(const Gameplay::IConstruct& construct, int level) {
    return construct.MinLevel() <= level && level <= construct.MaxLevel();
}

}  // namespace

float DifficultyConfig::Range::Random() const {
    return Platform::Random::Range(min, max);
}

void DifficultyConfig::Range::Multiply(float factor) {
    min *= factor;
    max *= factor;
}

void DifficultyConfig::LoadSettings(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = RenderJson::Parse(text, fileName);
    if (!root.is_object()) RenderJson::Fail(fileName, "expected an object");
    const std::string where = fileName + ": ";
    RenderJson::CheckKeys(
        root,
        {"baseDifficultiesForFirstWave", "difficultyAtStartOfWaveIncreasePerWave",
         "difficultyAtEndOfWaveIncreasePerWave", "baseSpacing", "spacingFactorPerDifficulty",
         "spacingAfterWave", "difficultyToConstructIndexFactor",
         "offsetFromEndAtWaveEndAtMaxDifficulty"},
        where);

    const int firstWave = NonNegativeInteger(root, "baseDifficultiesForFirstWave", where);
    const int startIncrease =
        NonNegativeInteger(root, "difficultyAtStartOfWaveIncreasePerWave", where);
    const int endIncrease = NonNegativeInteger(root, "difficultyAtEndOfWaveIncreasePerWave", where);

    const std::string spacingAt = RenderJson::Path(where, "baseSpacing");
    const nlohmann::json& spacingJson = RenderJson::Require(root, "baseSpacing", where);
    RenderJson::RequireObject(spacingJson, spacingAt);
    RenderJson::CheckKeys(spacingJson, {"min", "max"}, spacingAt);
    Range spacing{NonNegativeNumber(spacingJson, "min", spacingAt),
                  NonNegativeNumber(spacingJson, "max", spacingAt)};
    // Checked here because Range::Random passes both ends on as they are; a factor above 0 then
    // keeps them in order at every later scaling.
    if (spacing.max < spacing.min) {
        RenderJson::Fail(RenderJson::Path(spacingAt, "max"), "must not be below min");
    }

    const std::string factorAt = RenderJson::Path(where, "spacingFactorPerDifficulty");
    const float factor = RenderJson::Number(
        RenderJson::Require(root, "spacingFactorPerDifficulty", where), factorAt);
    if (!(factor > 0)) RenderJson::Fail(factorAt, "must be above 0");
    const float afterWave = NonNegativeNumber(root, "spacingAfterWave", where);
    const float indexFactor = NonNegativeNumber(root, "difficultyToConstructIndexFactor", where);
    const int offset = NonNegativeInteger(root, "offsetFromEndAtWaveEndAtMaxDifficulty", where);

    // The members change only after every field has been checked, so a failed load leaves the
    // former settings whole instead of mixing two sets.
    baseDifficultiesForFirstWave = firstWave;
    difficultyAtStartOfWaveIncreasePerWave = startIncrease;
    difficultyAtEndOfWaveIncreasePerWave = endIncrease;
    baseSpacing = spacing;
    spacingFactorPerDifficulty = factor;
    spacingAfterWave = afterWave;
    difficultyToConstructIndexFactor = indexFactor;
    offsetFromEndAtWaveEndAtMaxDifficulty = offset;
}

void DifficultyConfig::LoadSettingsAsset(const std::string& assetPath) {
    LoadSettings(Platform::Assets::Read(assetPath), AssetFileName(assetPath));
}

// Loading comes before publishing: when the asset is rejected, the exception leaves `instance` as
// it was.
void DifficultyConfig::Awake() {
    if (!settingsAsset.empty()) LoadSettingsAsset(settingsAsset);
    instance = this;
}

// Clears the pointer only while it is still this component's, so destroying an older component
// does not unpublish one that woke after it.
void DifficultyConfig::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const DifficultyConfig& DifficultyConfig::Settings() {
    if (instance == nullptr) {
        throw Platform::InvalidOperationException(
            "There are no difficulty settings (DifficultyConfig).");
    }
    return *instance;
}

// The obstacle table must be filled and GameState::instance must exist by now. With a starting
// difficulty of 3 and a first wave of 5 the bounds are 3 and 8, and both numbers get a construct,
// so the wave lays out six. Empty entries of the table are skipped, and the order is kept because
// GetConstruct takes a later index for a harder construct.
void DifficultyConfig::Reset() {
    const DifficultyConfig& settings = Settings();
    const int start = LevelsConfig::GetCurrentLevel().startingDifficulty;
    difficultyAtStartOfWave = start;
    difficultyAtEndOfWave = start + settings.baseDifficultiesForFirstWave;
    SetDifficulty(start);

    const int level = static_cast<int>(Zelkor::GameState::instance->CurrentLevel);
    constructsInLevel.clear();
    for (const ConstructPtr& construct : obstacleConstructs) {
        if (construct && InRange(*construct, level)) constructsInLevel.push_back(construct);
    }
}

// Starts again from baseSpacing, so nothing of the former range carries over. A base of 4 to 8
// with factor 0.5 gives 1 to 2 at number 2; zero or a negative number leaves the base range.
void DifficultyConfig::SetDifficulty(int difficultyNumber) {
    const DifficultyConfig& settings = Settings();
    difficulty.difficulty = difficultyNumber;
    difficulty.spacing = settings.baseSpacing;
    for (int i = 0; i < difficultyNumber; ++i) {
        difficulty.spacing.Multiply(settings.spacingFactorPerDifficulty);
    }
}

void DifficultyConfig::Increase() {
    const DifficultyConfig& settings = Settings();
    difficulty.difficulty += 1;
    // The end number itself still belongs to the wave. With bounds 3 and 8, going from 7 to 8 only
    // scales the gaps, while going from 8 to 9 ends the wave and the 9 is overwritten by the new
    // start.
    if (difficulty.difficulty > difficultyAtEndOfWave) {
        OnWaveEnded();
    } else {
        difficulty.spacing.Multiply(settings.spacingFactorPerDifficulty);
    }
}

// The bounds must rise before SetDifficulty reads the new start. Bounds 3 and 8 with increases of
// 2 and 3 become 5 and 11, and the number restarts at 5.
void DifficultyConfig::OnWaveEnded() {
    const DifficultyConfig& settings = Settings();
    difficultyAtStartOfWave += settings.difficultyAtStartOfWaveIncreasePerWave;
    difficultyAtEndOfWave += settings.difficultyAtEndOfWaveIncreasePerWave;
    SetDifficulty(difficultyAtStartOfWave);
}

DifficultyConfig::ConstructPtr DifficultyConfig::Difficulty::GetConstruct() const {
    const DifficultyConfig& settings = Settings();
    const int n = static_cast<int>(constructsInLevel.size());
    if (n == 0) {
        const int level = Zelkor::GameState::instance
                              ? static_cast<int>(Zelkor::GameState::instance->CurrentLevel)
                              : 0;
        throw Platform::InvalidOperationException("Level " + std::to_string(level) +
                                                  " has no construct to lay out");
    }
    const int d = difficulty;
    // The product is capped while still a float, so a large number cannot overflow the conversion
    // to int. With 10 constructs and a factor of 0.5, number 7 gives 3.5 and so k = 3, while
    // number 30 gives 15, capped to 9.
    const float reach = std::min(settings.difficultyToConstructIndexFactor * static_cast<float>(d),
                                 static_cast<float>(n - 1));
    // A negative number (only when set so by hand) reaches the first construct.
    const int k = std::max(0, static_cast<int>(reach));

    // The last construct of a wave skips the weighted draw below. Once the number exceeds the
    // list's length it comes from the end of the list: 10 constructs and an offset of 2 give from
    // = 7, the last three. Up to that length it is the furthest construct in reach, k.
    if (d == difficultyAtEndOfWave) {
        if (d > n) {
            // The hardest few; a list shorter than the offset gives all of them.
            const int from = std::max(0, n - 1 - settings.offsetFromEndAtWaveEndAtMaxDifficulty);
            return Zelkor::Utils::RandomUtils::ChooseRandom(constructsInLevel, from);
        }
        return constructsInLevel[static_cast<std::size_t>(k)];
    }
    // 1 - (1 - v)^2 stays below x with probability 1 - sqrt(1 - x): harder ones are likelier.
    const float v = Platform::Random::Value();
    // With k = 4, a v of 0.5 gives 0.75 and so index 3. For a uniform v, index 3 then comes up
    // about half the time and index 0 about 13 percent.
    const float skewed = 1.0f - (1.0f - v) * (1.0f - v);
    const int index = std::min(k, static_cast<int>(std::floor(skewed * static_cast<float>(k))));
    return constructsInLevel[static_cast<std::size_t>(index)];
}

float DifficultyConfig::Difficulty::GetSpacing() const {
    // Reset and OnWaveEnded both leave the number at the wave's start, so the first wave of a run
    // opens with this gap too.
    if (difficulty == difficultyAtStartOfWave) return Settings().spacingAfterWave;
    return spacing.Random();
}

int DifficultyConfig::SelectGraphicsIndex(int variantCount) {
    // Must come before the clamp, whose upper bound would otherwise fall below its lower one,
    // which std::clamp does not allow. With 3 variants, an index of 5 gives 2 and a negative one
    // gives 0.
    if (variantCount <= 0) {
        throw Platform::InvalidOperationException("An obstacle has no graphics variant to show.");
    }
    return std::clamp(LevelsConfig::GetCurrentLevel().graphicIndex, 0, variantCount - 1);
}

// Checks the whole table, not constructsInLevel, so the answer does not depend on a Reset or on
// the current level.
std::vector<int> DifficultyConfig::LevelsWithoutConstructs() {
    return LevelsWithoutConstructs(LevelsConfig::LevelCount(), obstacleConstructs);
}

std::vector<int> DifficultyConfig::LevelsWithoutConstructs(
    int levelCount, const std::vector<ConstructPtr>& constructs) {
    std::vector<int> missing;
    for (int level = 1; level <= levelCount; ++level) {
        const bool any =
            std::any_of(constructs.begin(), constructs.end(),
                        [&](const ConstructPtr& c) { return c && InRange(*c, level); });
        if (!any) missing.push_back(level);
    }
    return missing;
}

}  // namespace Product
