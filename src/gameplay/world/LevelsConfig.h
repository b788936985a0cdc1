#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace Product {

// The level table: a game is a row of levels of fixed length laid end to end, and the
// score is the distance run since the start of level 1. Tells which level a score falls
// in and how far into it, and where each level starts.
//
// One component in the scene, published through `instance`. Its table comes from the
// asset `levelsAsset` (levels/levels.json) when the component is created, unless that
// path is empty (then the table set on the component is used as it is). The operations are
// static and read `instance` and the current player record (Zelkor::GameState).
class LevelsConfig : public Platform::Component {
public:
    struct Level {
        // Difficulty number at the start of a run in this level.
        int startingDifficulty = 0;
        // The level's length in score points.
        int distanceInLevel = 0;
        // Which graphics variant the obstacles use in this level (clamped to the last one).
        int graphicIndex = 0;
        // Skin of the temple at the level's end, of the sun and of the start cinematic's
        // temple while this level is played.
        std::string templeSkin;
    };

    static constexpr const char* LEVELS_ASSET = "levels/levels.json";

    static LevelsConfig* instance;

    // Level 1 first.
    std::vector<Level> levels;
    // Names of the obstacle graphics variants, in the order `graphicIndex` counts them;
    // the obstacle configs carry one picture per variant in this order.
    std::vector<std::string> graphicsVariants;
    // Where the table is read from when the component is created; empty: keep `levels`.
    std::string levelsAsset = LEVELS_ASSET;

    // Reads the table from JSON text; `fileName` names the file in the errors. A
    // Platform::FormatException names the file and the field of the first problem. The
    // table needs at least two levels, no negative numbers, a temple skin for every level,
    // and a next-to-last level of non-zero length (it measures the progress past the end).
    void LoadLevels(std::string_view text, const std::string& fileName);
    // The same from an asset (Platform::Assets); an IOException when it is missing.
    void LoadLevelsAsset(const std::string& assetPath);

    // levels[CurrentLevel - 1]. An IndexOutOfRangeException names a current level outside
    // the table.
    static const Level& GetCurrentLevel();
    // Sum of the lengths of the first `level` levels (all of them when there are fewer);
    // 0 for `level` <= 0.
    static int GetDistanceToLevel(int level);
    // The score at which the current level starts.
    static int GetDistanceToCurrentLevel();
    // The level number plus the fraction run in it, in single precision. Levels of length
    // 0 are stepped over; the last level, and any score beyond all levels, measure the
    // fraction with the length of the next-to-last level.
    static float GetProgressInLevel(int score);
    // int(GetProgressInLevel(score)).
    static int GetLevel(int score);
    static bool IsScoreInLevel(int score, int level);
    // `score` > 0 and it lies in the current level.
    static bool IsScoreInCurrentLevel(int score);
    // LastLevel := max(GetLevel(Highscore), LastLevel).
    static void UnlockLevelsBasedOnHighscore();
    // The number of levels.
    static int LevelCount();

    void Awake() override;
    void OnDestroy() override;

private:
    static const LevelsConfig& Instance();
};

}  // namespace Product
