#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Product::Gameplay {

class DyingFriend;

// Figures of the leaderboard entries just ahead of the player whose best scores fall in
// the current level, placed along the track at the distance of each one's score; the
// player collects the challenger reward by running into them. The figures are made from
// a template under the list's object as they are needed and kept.
class DyingFriendsList : public Platform::Component {
public:
    // Scene values.
    // Ranks examined from the player's own upwards; at most one fewer figures are shown.
    int maxFriendsToShow = 10;
    // Resource path of the template of one figure (its root carries a DyingFriend).
    std::string dyingFriendTemplate;

    // The figures made so far, in index order.
    std::vector<DyingFriend*> dyingFriendsList;

    // The level (LevelsConfig::GetLevel) of the score at `friendRank` of the game
    // engine's leaderboard (rank 0 is the best).
    static int GetFriendLevel(int friendRank);
    // The number of entries directly ahead of the player (rank `playerRank`) whose scores
    // lie in `currentLevel`, examining at most `maxFriendsToShow` ranks from the player's
    // own; `levelOfRank` gives the level of a rank. Below zero when the player has no rank.
    static int CountFriendsAhead(int playerRank, int maxFriendsToShow, int currentLevel,
                                 int (*levelOfRank)(int rank));

    // Activates the list and shows one figure for each such friend, nearest first: figure i
    // gets the id at the player's rank - 1 - i and is placed again; the other figures are
    // hidden. Without a game engine (so without a leaderboard) none are shown.
    void Reset();
    // Makes, hidden, one of the figures or generated faces the next Reset would show and
    // has not been made; whether there was one. Called a frame at a time ahead of a Reset,
    // so that the Reset does not make them all in one frame. Once nothing is left it does
    // nothing until the next Reset.
    bool PrepareNext();

private:
    // The number of figures to show and the player's rank they count from.
    int FriendsAhead(int& playerRank) const;
    DyingFriend& MakeFigure(std::size_t index);

    bool prepared_ = false;  // PrepareNext found nothing left to make
};

}  // namespace Product::Gameplay
