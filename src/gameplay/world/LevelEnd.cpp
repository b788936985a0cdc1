/*
 * Runs the end of a level as a small cycle around one flag. Reset readies the temple for a run,
 * and the first accepted trigger contact then sets the flag, switches the collider off and starts
 * two independent delayed calls. Those calls raise the later events, and the last one clears the
 * flag. The collider stays off until the next Reset, so a finished temple cannot fire again by
 * itself.
 */
#include "gameplay/world/LevelEnd.h"

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/world/LevelsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameState.h"
#include "utils/CoroutineUtils.h"

namespace Product::Gameplay {

Platform::Event<> LevelEnd::OnVictoryTriggered;
Platform::Event<> LevelEnd::OnPlayerVictory;
Platform::Event<> LevelEnd::OnLevelCompleted;

void LevelEnd::Awake() {
    FindParts();
}

// Fills only the pointers that are still null, so references set beforehand are kept and calling
// it again from Reset and Awake is harmless.
void LevelEnd::FindParts() {
    if (colliderComponent == nullptr) colliderComponent = GetComponent<Platform::Collider>();
    if (animationPlayer == nullptr) {
        animationPlayer = GetComponentInChildren<Platform::SkeletonAnimation>(true);
    }
}

void LevelEnd::Reset(float endOfLevelX) {
    if (!Zelkor::GameState::instance) {
        throw Platform::NullValueException("There is no player state to place the temple for.");
    }
    // CurrentLevel counts from 1 and the table from 0, so the same number indexes the level after
    // it: with three levels, 2 picks levels[2], the third, and 3 throws. All checks come before
    // the first change to the temple.
    const std::uint32_t next = Zelkor::GameState::instance->CurrentLevel;
    if (LevelsConfig::instance == nullptr) {
        throw Platform::InvalidOperationException("There is no level table (LevelsConfig).");
    }
    const std::vector<LevelsConfig::Level>& levels = LevelsConfig::instance->levels;
    if (next >= levels.size()) {
        throw Platform::IndexOutOfRangeException("Level " + std::to_string(next) + " of " +
                                                 std::to_string(levels.size()) +
                                                 " is the last one: no temple follows it");
    }

    // Placed before it was ever active (so before it was created), it finds its parts now.
    FindParts();
    // A victory cut short by a run reset must not leave the next temple dead.
    triggered = false;
    // Drops both delayed calls; a leftover one would otherwise complete the new run early.
    StopAllCoroutines();

    if (colliderComponent != nullptr) colliderComponent->SetEnabled(true);
    if (animationPlayer != nullptr && animationPlayer->skeleton() != nullptr) {
        Platform::Skeleton& skeleton = *animationPlayer->skeleton();
        skeleton.SetSkin(levels[next].templeSkin);
        skeleton.SetToSetupPose();
    }
    Platform::Vector3 position = transform().position();
    position.x = endOfLevelX;
    transform().SetPosition(position);
    gameObject().SetActive(true);
}

float LevelEnd::FrontX() const {
    return transform().position().x - halfWidth;
}

void LevelEnd::OnTriggerEnter(Platform::Collider& other) {
    if (triggered) return;
    // With no playerObject set, any collider triggers the temple.
    if (playerObject != nullptr && &other.gameObject() == playerObject) return;
    // Set before raising, so a contact arriving during the handlers is ignored.
    triggered = true;
    OnVictoryTriggered.Raise();
    if (colliderComponent != nullptr) colliderComponent->SetEnabled(false);
    StartCoroutine(Zelkor::Utils::CoroutineUtils::DelaySeconds([this] { TriggerPlayerVictory(); },
                                                               timeToPlayerAnimation));
    // Both delays start now, not one after the other: with the defaults, completion comes 2
    // seconds after the celebration.
    StartCoroutine(
        Zelkor::Utils::CoroutineUtils::DelaySeconds([this] { TriggerGameOver(); }, timeToGameOver));
}

void LevelEnd::TriggerPlayerVictory() {
    OnPlayerVictory.Raise();
}

void LevelEnd::TriggerGameOver() {
    // Cleared first, so listeners already see the sequence as over.
    triggered = false;
    OnLevelCompleted.Raise();
}

}  // namespace Product::Gameplay
