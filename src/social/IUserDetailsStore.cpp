/*
 * Gives the answers of a cache that does not override the lookups, and static lookups that go to
 * the registered cache.
 */
#include "social/IUserDetailsStore.h"

#include "platform/render/Picture.h"

namespace Zelkor::Social {

IUserDetailsStore* IUserDetailsStore::current = nullptr;

std::string IUserDetailsStore::NameOf(const std::string&) const {
    return {};
}

std::shared_ptr<Platform::Picture> IUserDetailsStore::PictureOf(const std::string&) const {
    return nullptr;
}

std::string IUserDetailsStore::CachedName(const std::string& id) {
    // Virtual, so the registered cache's override answers; callers cannot tell a missing cache
    // from an unknown id.
    return current != nullptr ? current->NameOf(id) : std::string();
}

std::shared_ptr<Platform::Picture> IUserDetailsStore::CachedPicture(const std::string& id) {
    return current != nullptr ? current->PictureOf(id) : nullptr;
}

}  // namespace Zelkor::Social
