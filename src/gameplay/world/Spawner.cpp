/*
 * Drives obstacle layout from the physics step, with the per-frame update rewinding it.
 * FixedUpdate flips isWaitingForSpacing after each construct or gap, while Update forces it back
 * to true, so a gap can only follow a construct when two clear physics steps run without a frame
 * between them.
 */
#include "gameplay/world/Spawner.h"

#include "gameplay/world/DifficultyConfig.h"
#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/TriggerClearCheck.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Product::Gameplay {

void Spawner::Awake() {
    if (spacingTrigger != nullptr) spacingTriggerX = spacingTrigger->transform().position().x;
}

void Spawner::OnEnable() {
    stoppedAtTemple_ = false;
}

void Spawner::Update() {
    if (spacingTrigger != nullptr) {
        Platform::Transform& trigger = spacingTrigger->transform();
        Platform::Vector3 position = trigger.position();
        // Only x is rewound; the trigger keeps its current y and z.
        position.x = spacingTriggerX;
        trigger.SetPosition(position);
    }
    isWaitingForSpacing = true;
}

void Spawner::FixedUpdate() {
    if (stoppedAtTemple_ || clearCheck == nullptr || !clearCheck->isClear) return;
    const Platform::Vector3 here = transform().position();
    if (isWaitingForSpacing) {
        DifficultyConfig::ConstructPtr construct = DifficultyConfig::difficulty.GetConstruct();
        // The spawner only moves on, so a construct that does not fit now never will.
        if (levelEnd != nullptr && levelEnd->gameObject().activeInHierarchy() &&
            here.x + 2 * construct->HalfWidth() >= levelEnd->FrontX()) {
            stoppedAtTemple_ = true;
            return;
        }
        // Centring it half a width ahead puts its near edge on the spawner: at x 10 with half
        // width 3 it spans 10 to 16, and a temple front at 16 already refuses it.
        construct->Spawn({here.x + construct->HalfWidth(), here.y});
        DifficultyConfig::Increase();
    } else if (spacingTrigger != nullptr) {
        const float gap = DifficultyConfig::difficulty.GetSpacing();
        spacingTrigger->transform().SetPosition({here.x + gap, here.y, here.z});
    }
    isWaitingForSpacing = !isWaitingForSpacing;
}

}  // namespace Product::Gameplay
