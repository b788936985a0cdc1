#pragma once

#include <utility>
#include <vector>

namespace Content {

// The physics layers of the main scene, the pairs of them that meet, and the step rate.
//
// Who meets whom, and why:
// - Ground carries everything that stands or rolls: the player and its wheel, obstacles
//   (alive or destroyed), sunstones, bullets (they burst on it), and the scenery's own
//   bodies on Default (the start cinematic's creatures), which meet nothing else.
// - The player meets the ground, obstacles and destroyed obstacles (shots pass through
//   those, feet do not), sunstones (it collects them by contact), the sun, the temple and
//   the dying friends (both on Friend). No zone sees it.
// - Obstacles meet one another, sunstones, bullets, explosions, zones and the sun; once
//   destroyed (their layer changes) bullets, explosions and the sun no longer meet them.
// - Bullets meet what they can burst on, and the zones that return those leaving the view.
// - Explosions meet the obstacles and sunstones they can damage or push.
// - Zones (kill and alive zones, the spawner's clear check and spacing trigger) meet
//   everything pooled, never the player.
// - Spent creatures and sunstones meet only the ground and the zones: a dying creature or
//   a gem taken or shot to pieces never holds the runner up.
// - The sun meets the player, obstacles and sunstones, whatever it burns.
class PhysicsLayers {
public:
    static constexpr int Default = 0;
    static constexpr int Ground = 8;
    static constexpr int Player = 9;
    static constexpr int Obstacle = 10;
    static constexpr int Destroyed = 11;
    static constexpr int Bullet = 12;
    static constexpr int Explosion = 13;
    static constexpr int Zone = 14;
    static constexpr int Sun = 15;
    static constexpr int Collectable = 16;
    static constexpr int Friend = 17;
    // Creatures and sunstones once destroyed (taken, shot, dying): they fall to the ground
    // and leave through the zones, and nothing else meets them any more.
    static constexpr int Spent = 18;

    // One physics step per frame at the game's 60 frames a second: the camera, which
    // follows the player in physics steps, moves on every frame (at the engine's default
    // 50 steps a second some frames would have none and the picture would judder), and a
    // headless run takes exactly one step a frame.
    static constexpr double FIXED_STEP = 1.0 / 60.0;

    static constexpr int Mask(int layer) { return 1 << layer; }

    // The pairs of layers that collide; every other pair among the layers above, and every
    // pair with a layer not named here, is ignored.
    static const std::vector<std::pair<int, int>>& CollidingPairs();
    // Sets the current runtime's collision matrix from CollidingPairs and its fixed step.
    static void Apply();
};

}  // namespace Content
