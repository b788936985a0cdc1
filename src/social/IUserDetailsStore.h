#pragma once

#include <memory>
#include <string>

namespace Platform {
class Picture;
}

namespace Zelkor::Social {

// The cache of participants' display names and pictures that the leaderboard screens read.
// The social-network layer owns the real cache and registers it as `current`; the
// generated challengers and the local player's defaults are stored through it at
// start-up. With nothing registered, storing is skipped and nothing is known.
class IUserDetailsStore {
public:
    // The registered cache, or null. Not owned.
    static IUserDetailsStore* current;

    virtual ~IUserDetailsStore() = default;

    // Remembers `name` and `picture` (which may be null) for the participant `id`,
    // replacing what was known of it.
    virtual void Store(const std::string& id, const std::string& name,
                       const std::shared_ptr<Platform::Picture>& picture) = 0;
    // The name and the picture known for `id`: empty and null when none is.
    virtual std::string NameOf(const std::string& id) const;
    virtual std::shared_ptr<Platform::Picture> PictureOf(const std::string& id) const;

    // The same asked of `current`; empty and null when nothing is registered.
    static std::string CachedName(const std::string& id);
    static std::shared_ptr<Platform::Picture> CachedPicture(const std::string& id);
};

}  // namespace Zelkor::Social
