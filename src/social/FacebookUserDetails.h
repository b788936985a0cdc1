#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/SocialNetwork.h"
#include "state/GameState.h"

namespace Platform {
class Picture;
}

namespace Zelkor::Social {

// One participant's profile, and the shared cache of profiles and pictures filled from the
// social network and from the generated challengers (registered as the user-details store
// the leaderboard screens read).
class FacebookUserDetails {
public:
    // Success: no error and the profile; failure: the error text and null.
    using DetailsCallback = std::function<void(const std::optional<std::string>& error,
                                               const std::shared_ptr<FacebookUserDetails>& details)>;
    // Success: the participant's id and the address; failure: the error text in place of
    // the id and no address.
    using PictureUrlCallback =
        std::function<void(const std::string& idOrError, const std::optional<std::string>& url)>;
    using PictureCallback = std::function<void(const std::string& idOrError,
                                               const std::shared_ptr<Platform::Picture>& picture)>;

    std::string id, name, firstName, lastName;
    GameState::Gender gender = GameState::Gender::Unknown;
    std::string locale;
    int minAge = 0;
    int maxAge = 0;
    std::string pictureUrl;
    std::shared_ptr<Platform::Picture> picture;
    // Stored by the game (a generated challenger or the local player): its picture is
    // never asked of the network.
    bool generated = false;

    static std::map<std::string, std::shared_ptr<FacebookUserDetails>> usersCache;
    static Platform::Event<const FacebookUserDetails&> OnFetchedUserDetailsEvent;

    static void Store(const std::string& id, const std::string& name, const std::string& firstName,
                      const std::string& lastName, const std::shared_ptr<Platform::Picture>& picture);
    static void Store(const std::shared_ptr<FacebookUserDetails>& details);
    // Null for an empty id or one not cached.
    static std::shared_ptr<FacebookUserDetails> Get(const std::string& id);
    static std::shared_ptr<FacebookUserDetails> GetFromCacheOrCreate(const std::string& id);
    static void Fetch(const std::string& id, DetailsCallback onDetailsResponse,
                      const std::string& details);
    static void FetchPictureUrl(const std::string& id, PictureUrlCallback onPictureUrlResponse,
                                int width, int height);
    // The picture: from memory, else its address from the network, then the bytes from
    // the pictures kept in the data folder or downloaded, decoded and kept in both. Every
    // ask for an id whose picture is on the way is answered by the same download.
    // `onPictureResponse` may be empty (the picture is only cached).
    static void FetchPicture(const std::string& id, PictureCallback onPictureResponse, int width,
                             int height);

    // The profile read from a profile answer, or the error text; on success the profile
    // is cached and OnFetchedUserDetailsEvent is raised after `onDetailsResponse`.
    static void OnDetailsAnswer(const Platform::SocialNetwork::GraphResult& result,
                                const DetailsCallback& onDetailsResponse);
    // The gender a profile's "gender" text gives, compared in lower case: "female" and
    // "male"; any other text keeps `current`.
    static GameState::Gender GenderFrom(const std::string& text, GameState::Gender current);
    // Empties the cache and forgets the pictures on the way (a new launch, tests).
    static void Clear();
};

}  // namespace Zelkor::Social
