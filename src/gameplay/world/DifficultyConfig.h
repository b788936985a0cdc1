#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/world/IConstruct.h"
#include "platform/scene/Component.h"

namespace Product {

// The obstacle layout of a run. A difficulty number rises by one with every construct the
// spawner lays out, in waves: a wave runs from its start number to its end number, then
// the number drops to the next wave's start, which (like the next wave's end) is higher
// than the last one's. The number chooses the construct (higher numbers reach further into
// the level's construct list, whose later entries are harder) and the gap before the next
// one (gaps shrink as the number rises; a wave opens after a long gap).
//
// One component in the scene holds the settings, published through `instance`; they come
// from the asset `settingsAsset` (levels/difficulty.json) when the component is created,
// unless that path is empty. The run state is static and rebuilt by Reset() at every run.
class DifficultyConfig : public Platform::Component {
public:
    using ConstructPtr = std::shared_ptr<Gameplay::IConstruct>;

    // A range of gaps in world units.
    struct Range {
        float min = 0;
        float max = 0;

        // A uniformly random float from min to max, both included.
        float Random() const;
        // Multiplies both ends in place.
        void Multiply(float factor);
    };

    // The current difficulty: its number and gap range.
    struct Difficulty {
        int difficulty = 0;
        Range spacing;

        // The construct to lay out next (see the class comment). An
        // InvalidOperationException when the current level has no construct.
        ConstructPtr GetConstruct() const;
        // The gap before the next construct: `spacingAfterWave` at the start of a wave,
        // else a random gap of the current range.
        float GetSpacing() const;
    };

    static constexpr const char* DIFFICULTY_ASSET = "levels/difficulty.json";

    static DifficultyConfig* instance;

    // Settings.
    // Length of the first wave in difficulty steps.
    int baseDifficultiesForFirstWave = 0;
    // How much the start, and the end, of each later wave rises.
    int difficultyAtStartOfWaveIncreasePerWave = 0;
    int difficultyAtEndOfWaveIncreasePerWave = 0;
    // Gap range at difficulty 0, and the factor applied to it per difficulty step.
    Range baseSpacing;
    float spacingFactorPerDifficulty = 1;
    // The gap before the first construct of a wave.
    float spacingAfterWave = 0;
    // How far into the construct list a difficulty number reaches.
    float difficultyToConstructIndexFactor = 0;
    // At a wave's end, past the list's length, how many constructs before the last may
    // also be chosen.
    int offsetFromEndAtWaveEndAtMaxDifficulty = 0;
    // Where the settings are read from when the component is created; empty: keep them.
    std::string settingsAsset = DIFFICULTY_ASSET;

    // Run state.
    static Difficulty difficulty;
    static int difficultyAtStartOfWave;
    static int difficultyAtEndOfWave;
    // The constructs that the current level may lay out, in table order.
    static std::vector<ConstructPtr> constructsInLevel;
    // Every construct of the obstacle table, in table order (easiest first); the obstacle
    // table fills it when it is built.
    static std::vector<ConstructPtr> obstacleConstructs;

    // Reads the settings from JSON text; a Platform::FormatException names the file and
    // the field of the first problem.
    void LoadSettings(std::string_view text, const std::string& fileName);
    void LoadSettingsAsset(const std::string& assetPath);

    // At every run reset: the first wave starts at the current level's starting
    // difficulty and lasts `baseDifficultiesForFirstWave` steps more; the level's
    // constructs are those of `obstacleConstructs` whose level range holds it.
    static void Reset();
    // The number becomes `difficultyNumber` and the gap range `baseSpacing` multiplied
    // that many times by `spacingFactorPerDifficulty`.
    static void SetDifficulty(int difficultyNumber);
    // After every construct laid out: one step up, or, past the wave's end, the next wave.
    static void Increase();
    // Both ends of the wave rise by their increases; the number drops to the new start.
    static void OnWaveEnded();

    // The graphics variant of the current level: graphics[graphicIndex], or the last
    // variant when the index is beyond the list. An InvalidOperationException for an
    // empty list.
    template <class List>
    static const auto& SelectGraphics(const List& graphics) {
        return graphics[static_cast<std::size_t>(
            SelectGraphicsIndex(static_cast<int>(std::size(graphics))))];
    }
    static int SelectGraphicsIndex(int variantCount);

    // The level numbers (1 to the level count) for which `obstacleConstructs` has no
    // construct in range; every level needs one.
    static std::vector<int> LevelsWithoutConstructs();
    // The same for levels 1 to `levelCount` and the given constructs.
    static std::vector<int> LevelsWithoutConstructs(int levelCount,
                                                    const std::vector<ConstructPtr>& constructs);

    void Awake() override;
    void OnDestroy() override;

private:
    static const DifficultyConfig& Settings();
};

}  // namespace Product
