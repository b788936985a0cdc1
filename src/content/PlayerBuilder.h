#pragma once

namespace Content {

struct MainSceneParts;

// The player, under the stage: its object (tag "Player", the Player layer, drawn at the
// scale of scene/player.json) holds the skeleton, a dynamic body that does not turn, a
// box collider for the body, the wheel joint with its motor, the ground checker (at the
// wheel's foot) and the push checker (in front, at the waist), and the spawn point of
// bullets at the gun's muzzle; the wheel is its own body on the Player layer, kept at its
// joint by a WheelLeash. Lengths of scene/player.json are the figure's, scaled with it.
// At launch it wears the current suit and holds the current weapon (the shop's starting
// ones when the player state names none). Needs the shop and the weapon table read.
class PlayerBuilder {
public:
    static constexpr const char* kPlayerName = "Player";
    static constexpr const char* kWheelName = "Player Wheel";
    static constexpr const char* kBulletsSpawnName = "Bullets Spawn";

    // What the player's checkers meet: the ground, obstacles and destroyed obstacles
    // underfoot; obstacles (alive or destroyed) in front.
    static int GroundMask();
    static int PushMask();

    // Sets parts.player. Needs the stage and the camera.
    static void Build(MainSceneParts& parts);
};

}  // namespace Content
