/*
 * Lays out a group's placeholders around one origin, drawing afresh on each call which sunstones
 * are left out.
 */
#include "gameplay/world/ConstructConfig.h"

#include "utils/RandomUtils.h"

namespace Product::Gameplay {

void ConstructConfig::Spawn(Platform::Vector2 origin) {
    for (const ObstaclePlaceholder& placeholder : obstacles) {
        // The draw comes last, so it is made only for removable sunstones.
        if (canRemoveSunstones && ObstaclePlaceholder::IsSunstone(placeholder.type) &&
            Zelkor::Utils::RandomUtils::RandBool(SUNSTONE_REMOVE_CHANCE)) {
            continue;
        }
        placeholder.Spawn(origin);
    }
}

}  // namespace Product::Gameplay
