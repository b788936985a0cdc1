#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "social/IUserDetailsStore.h"

namespace Zelkor::Social {

// The participants' names and pictures kept in memory for this launch, registered as the
// user-details cache while it is created, so the leaderboard screens find the names the
// generated challengers and the local player were stored with. Create it before the
// generated challengers' manager.
class UserDetailsCache : public Platform::Component, public IUserDetailsStore {
public:
    void Store(const std::string& id, const std::string& name,
               const std::shared_ptr<Platform::Picture>& picture) override;
    std::string NameOf(const std::string& id) const override;
    std::shared_ptr<Platform::Picture> PictureOf(const std::string& id) const override;

    // Registers it as IUserDetailsStore::current.
    void Awake() override;
    // Unregisters it, when it is still the registered one.
    void OnDestroy() override;

private:
    struct Details {
        std::string name;
        std::shared_ptr<Platform::Picture> picture;
    };
    std::map<std::string, Details> details_;
};

}  // namespace Zelkor::Social
