#pragma once

#include <string>

#include "audio/AdjustableAudioClip.h"
#include "platform/scene/Component.h"

namespace Platform {
class Collider;
class GameObject;
}  // namespace Platform

namespace Zelkor {
class SkeletonAnimationPlayer;
}  // namespace Zelkor

namespace Product::Gameplay {

// The figure of one leaderboard participant ahead of the player, standing at the distance
// of their best score in the current level. The player running into it pays the run
// controller's BEAT_CHALLENGER_REWARD once per placement.
class DyingFriend : public Platform::Component {
public:
    // The participant's id on the game engine's leaderboard.
    std::string userId;
    // Scene value: the object that shows the participant's profile picture.
    Platform::GameObject* picture = nullptr;
    // Scene value: played when the player takes the figure.
    Zelkor::Audio::AdjustableAudioClip soundEffect;
    // Found when created when not set.
    Zelkor::SkeletonAnimationPlayer* skeletonPlayer = nullptr;
    // Already taken since the last Reset.
    bool triggered = false;

    void Awake() override;

    // Stands at the world x of the participant's score in the current level, plays
    // "Stand" looping and may be taken again. Without a game engine or an entry for
    // `userId` it stays where it is.
    void Reset();

    // The player's object (tag "Player") takes it once: "Taken", the sound, the reward
    // added straight to the wallet.
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Product::Gameplay
