/*
 * Holds names and pictures in a map by participant id and publishes itself through `current` from
 * Awake to OnDestroy.
 */
#include "social/UserDetailsCache.h"

#include "platform/render/Picture.h"

namespace Zelkor::Social {

void UserDetailsCache::Awake() {
    current = this;
}

void UserDetailsCache::OnDestroy() {
    // Another cache may have registered since; clearing the pointer regardless would unregister
    // that one.
    if (current == this) current = nullptr;
}

void UserDetailsCache::Store(const std::string& id, const std::string& name,
                             const std::shared_ptr<Platform::Picture>& picture) {
    // Replaces the whole entry: storing a null picture drops the one kept before.
    details_[id] = {name, picture};
}

std::string UserDetailsCache::NameOf(const std::string& id) const {
    auto found = details_.find(id);
    // An unknown id and an id stored without a name both give an empty string.
    return found != details_.end() ? found->second.name : std::string();
}

std::shared_ptr<Platform::Picture> UserDetailsCache::PictureOf(const std::string& id) const {
    auto found = details_.find(id);
    return found != details_.end() ? found->second.picture : nullptr;
}

}  // namespace Zelkor::Social
