#pragma once

#include <cstdint>
#include <string>

namespace Zelkor::Social {

// The online side of the race: the social network's log-in, friends' scores and score
// posting, and the games service's leaderboard. `current` is null while no online
// service is connected; callers then keep to the local leaderboard.
class OnlineScores {
public:
    virtual ~OnlineScores() = default;

    // The player is logged in to the social network now.
    virtual bool IsLoggedIn() const = 0;
    // The player's social-network user id; empty when not logged in.
    virtual std::string UserId() const = 0;
    // Asks for the friends' scores; the answer reaches the game engine later.
    virtual void FetchScores() = 0;
    // Posts the best score to the social network and to the games service's leaderboard.
    virtual void PostSocialScore(std::uint32_t score) = 0;
    virtual void PostGamesScore(std::uint32_t score) = 0;
    // Starts fetching a participant's picture so that a screen finds it later.
    virtual void FetchPicture(const std::string& id, int size) = 0;

    static OnlineScores* current;

    // current->IsLoggedIn(), false without a service.
    static bool LoggedIn() { return current != nullptr && current->IsLoggedIn(); }
    // current->UserId(), empty without a service.
    static std::string CurrentUserId() { return current != nullptr ? current->UserId() : std::string(); }
};

}  // namespace Zelkor::Social
