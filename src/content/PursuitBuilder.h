#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content {

struct MainSceneParts;

// What drives a run on: the sun that chases the player (a sensor on a dynamic body
// without gravity, so it meets fixed obstacles too, with the level's sun skeleton), the
// sky sun that shows it coming (AnimatedSun over the sky sun's SunProgress state), the
// game-over sky the camera rises to when a run ends, and the spawner ahead of the camera on
// the ground with its clear check and spacing trigger, which hangs under the run object so
// that it stops when the run ends.
class PursuitBuilder {
public:
    static constexpr const char* kSunName = "Sun";
    static constexpr const char* kSpawnerName = "Spawner";
    static constexpr const char* kClearCheckName = "Clear Check";
    static constexpr const char* kSpacingTriggerName = "Spacing Trigger";
    static constexpr const char* kGameOverSkyName = "Game Over Sky";
    static constexpr const char* kCameraTargetName = "Sky Camera Target";

    // What the clear check looks for: obstacles alive or destroyed, and sunstones. Not the
    // zone layer: its own area and the alive zone around the view are on it.
    static int ClearCheckMask();

    // Sets parts.sun and parts.gameOverSky. Needs the camera and the stage.
    static void Build(MainSceneParts& parts);
    // Sets parts.spawner, under `run`: it lays out obstacles from the run's pools, so it
    // works only while a run exists (borrowing from a pool under the inactive run object
    // would hand out copies that cannot wake). The spacing trigger rests far behind, out
    // of every area (SpawnSpacing makes the gaps).
    static void BuildSpawner(MainSceneParts& parts, Platform::GameObject* run);
};

}  // namespace Content
