/*
 * Gives the id at a position of the running engine's leaderboard, or an empty one when the
 * position is out of range.
 */
#include "social/ui/LeaderboardProfilePicture.h"

#include "gameplay/GameEngine.h"

namespace Product::UI {

std::string LeaderboardProfilePicture::GetUserId() {
    const GameEngine* engine = GameEngine::instance;
    if (engine == nullptr || position < 0 || position >= engine->leaderboard.Count()) return {};
    return engine->leaderboard.GetID(position);
}

}  // namespace Product::UI
