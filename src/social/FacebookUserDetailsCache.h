#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "social/IUserDetailsStore.h"

namespace Zelkor::Social {

// Registers the social network's profile cache (FacebookUserDetails::usersCache) as the
// user-details store the leaderboard screens read, while it is created: the generated
// challengers and the local player are stored in it at start-up next to the profiles the
// network sends. The cache lives as long as this component. Create it before the
// generated challengers' manager.
class FacebookUserDetailsCache : public Platform::Component, public IUserDetailsStore {
public:
    // A profile the game made: its name and picture (either may be empty), never asked of
    // the network.
    void Store(const std::string& id, const std::string& name,
               const std::shared_ptr<Platform::Picture>& picture) override;
    // The profile's name, else its first and last names.
    std::string NameOf(const std::string& id) const override;
    std::shared_ptr<Platform::Picture> PictureOf(const std::string& id) const override;

    // Registers it as IUserDetailsStore::current.
    void Awake() override;
    // Unregisters it (when it is still the registered one) and empties the cache.
    void OnDestroy() override;
};

}  // namespace Zelkor::Social
