#include "social/FacebookLeaderboard.h"

// Placeholder bodies: the social-network work replaces them.
namespace Zelkor::Social {

std::uint32_t FacebookLeaderboard::knownScore = 0;
bool FacebookLeaderboard::gotPublishPermission = false;

void FacebookLeaderboard::PostScore(std::uint32_t) {}
void FacebookLeaderboard::FetchScores(ScoresCallback) {}

}  // namespace Zelkor::Social
