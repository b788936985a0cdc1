#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "collections/OrderedMap.h"

namespace Zelkor::Social {

// Score posting to the social network and the friends' score list.
class FacebookLeaderboard {
public:
    // Participant id to score, in the answer's order.
    using Scores = Zelkor::Collections::OrderedMap<std::string, std::uint32_t>;
    // An error text and no scores, or no error and the scores.
    using ScoresCallback =
        std::function<void(const std::optional<std::string>& error, const Scores* scores)>;

    // The best score known to be on the network for the player.
    static std::uint32_t knownScore;
    static bool gotPublishPermission;

    static void PostScore(std::uint32_t score);
    static void FetchScores(ScoresCallback onScoresReceived);
};

}  // namespace Zelkor::Social
