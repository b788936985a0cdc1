#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "collections/OrderedMap.h"
#include "platform/services/SocialNetwork.h"

namespace Zelkor::Social {

// Score posting to the social network and the friends' score list.
class FacebookLeaderboard {
public:
    // Participant id to score, in the answer's order.
    using Scores = Zelkor::Collections::OrderedMap<std::string, std::uint32_t>;
    // An error text and no scores, or no error and the scores.
    using ScoresCallback =
        std::function<void(const std::optional<std::string>& error, const Scores* scores)>;

    // The best score known to be on the network for the player: raised by the friends'
    // score answer and by a score the network took.
    static std::uint32_t knownScore;
    // Whether the session may post scores ("publish_actions" granted).
    static bool gotPublishPermission;
    // Whether this launch already asked for the permission: it is asked once, and not
    // again after a refusal.
    static bool publishPermissionAsked;

    // Posts `score` when it is above knownScore: with the permission, to the network;
    // without it, asks for the permission (once a launch).
    static void PostScore(std::uint32_t score);
    // Asks the network for the scores of the player and the friends who play ("/me/scores"),
    // answered through OnScoresReceivedCallback.
    static void FetchScores(ScoresCallback onScoresReceived);
    // The score answer: an error text, "Failed to parse response JSON" for an answer that
    // is not a JSON object, the failure's text for one that cannot be read, or the scores
    // (names go into the profile cache; the player's own score raises knownScore).
    static void OnScoresReceivedCallback(const Platform::SocialNetwork::GraphResult& result,
                                         const ScoresCallback& onScoresReceived);
    // A score from the network as the game keeps it: 0 to 4294967295. A score outside is
    // clamped and reported (the error "FBScoreClamped").
    static std::uint32_t ClampScore(std::int64_t score, const std::string& id);
};

}  // namespace Zelkor::Social
