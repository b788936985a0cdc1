#pragma once

#include <memory>
#include <string>

#include "platform/render/Picture.h"

namespace Product {

// One generated challenger of the roster: its leaderboard id, display name and profile
// picture. Known to the game as FakeChallengersManager::FakeChallenger.
struct FakeChallenger {
    std::string id;
    std::string name;
    // May be null: the screens then show their placeholder.
    std::shared_ptr<Platform::Picture> picture;
};

}  // namespace Product
