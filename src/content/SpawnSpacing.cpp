#include "content/SpawnSpacing.h"

#include <algorithm>

#include "gameplay/world/DifficultyConfig.h"
#include "gameplay/world/Spawner.h"
#include "gameplay/world/TriggerClearCheck.h"

namespace Content {

float SpawnSpacing::NextGap() const {
    return std::max(minimumGap, Product::DifficultyConfig::difficulty.GetSpacing());
}

void SpawnSpacing::FixedUpdate() {
    if (spawner == nullptr || clearCheck == nullptr) return;
    // The spawner's flag drops from waiting to not waiting only when it lays out a construct.
    if (wasWaiting_ && !spawner->isWaitingForSpacing) {
        ++spawned;
        currentGap = NextGap();
        clearCheck->bottomLeft.x = -currentGap;
    }
    wasWaiting_ = spawner->isWaitingForSpacing;
}

void SpawnSpacing::Update() {
    if (spawner != nullptr) wasWaiting_ = spawner->isWaitingForSpacing;
}

void SpawnSpacing::OnEnable() {
    wasWaiting_ = spawner == nullptr || spawner->isWaitingForSpacing;
}

}  // namespace Content
