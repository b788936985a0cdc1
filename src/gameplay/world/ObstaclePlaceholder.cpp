/*
 * Turns one entry of a construct into a live obstacle, passing position, scale, type and angle in
 * the order in which the obstacle's Activate reads them.
 */
#include "gameplay/world/ObstaclePlaceholder.h"

#include <any>

#include "collections/GameObjectPool.h"
#include "economy/GameShop.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/ObstacleBase.h"
#include "state/GameState.h"
#include "utils/RandomUtils.h"

namespace Product::Gameplay {

bool ObstaclePlaceholder::IsSunstone(ObstacleType type) {
    return type == ObstacleType::Sunstone || type == ObstacleType::BigSunstone;
}

bool ObstaclePlaceholder::IsCreature(ObstacleType type) {
    return type == ObstacleType::Creature || type == ObstacleType::BigCreature;
}

bool ObstaclePlaceholder::Spawn(Platform::Vector2 origin) const {
    GameImpl* game = GameImpl::instance;
    if (game == nullptr) return false;
    // Chosen from the placed type, before the upgrade is rolled; this holds because both sunstone
    // sizes share one pool.
    Zelkor::Collections::GameObjectPool* pool = IsCreature(type)   ? game->creaturesPool
                                                : IsSunstone(type) ? game->sunstonesPool
                                                                   : game->obstaclesPool;
    if (pool == nullptr) return false;

    ObstacleType kind = type;
    // The random draw stands last, so it is made only for sunstones while the upgrade is on. A
    // sunstone that is already big stays big either way.
    if (IsSunstone(kind) && Zelkor::GameState::instance != nullptr &&
        Zelkor::GameState::instance->DoubleCoins &&
        Zelkor::Utils::RandomUtils::RandBool(GameShop::DOUBLE_COINS_CHANCE_FOR_BIG_SUNSTONE)) {
        kind = ObstacleType::BigSunstone;
    }
    return pool->Borrow<ObstacleBase>({origin + position, scale, kind, angle}) != nullptr;
}

}  // namespace Product::Gameplay
