/*
 * Places one leaderboard participant's figure on the track and pays the player for reaching it.
 * Reset turns the participant's score into a position, refreshes the face and rearms the figure;
 * OnTriggerEnter then pays once and disarms it through `triggered`. The owner must set userId
 * before calling Reset, since both the position and the face come from it.
 */
#include "gameplay/world/DyingFriend.h"

#include <cstdint>

#include "audio/AudioManager.h"
#include "gameplay/GameEngine.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/DyingFriendPicture.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameState.h"

namespace Product::Gameplay {

namespace {

constexpr const char* STAND = "Stand";
constexpr const char* TAKEN = "Taken";
constexpr const char* PLAYER_TAG = "Player";

}  // namespace

void DyingFriend::Awake() {
    if (skeletonPlayer == nullptr) {
        skeletonPlayer = GetComponentInChildren<Zelkor::SkeletonAnimationPlayer>(true);
    }
}

void DyingFriend::Reset() {
    GameImpl* run = GameImpl::instance;
    GameEngine* engine = GameEngine::instance;
    if (run != nullptr && engine != nullptr && engine->leaderboard.Contains(userId)) {
        const int score = engine->leaderboard.GetScore(userId);
        Platform::Vector3 position = transform().position();
        // Only x changes, so the figure keeps its height and depth. The score is first reduced to
        // a distance within the current level, which the run then maps to a world x.
        position.x = run->GetXFromDistanceInLevel(run->GetDistanceInCurrentLevel(score));
        transform().SetPosition(position);
    }
    if (picture != nullptr) {
        if (auto* face = picture->GetComponentInChildren<DyingFriendPicture>(true)) {
            // The id must be set before Refresh, or the face would still be that of the figure's
            // former participant.
            face->userId = userId;
            face->Refresh();
        }
    }
    if (skeletonPlayer != nullptr) skeletonPlayer->SetAnimation(STAND, true);
    triggered = false;
}

void DyingFriend::OnTriggerEnter(Platform::Collider& other) {
    if (triggered || !other.gameObject().CompareTag(PLAYER_TAG)) return;
    if (skeletonPlayer != nullptr) skeletonPlayer->SetAnimation(TAKEN, false);
    if (soundEffect.clip != nullptr) Zelkor::Audio::AudioManager::PlayClip(soundEffect);
    if (GameImpl::instance != nullptr && Zelkor::GameState::instance) {
        Zelkor::GameState::instance->Coins += GameImpl::instance->BEAT_CHALLENGER_REWARD;
    }
    // Set even when no run or game state was there to pay the reward; only Reset clears it.
    triggered = true;
}

}  // namespace Product::Gameplay
