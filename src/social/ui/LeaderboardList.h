#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "ui/DrawableBase.h"

namespace Product::UI {

class FriendPointer;

// The level map: the player's pointer and up to `maxFriendToShow` pointers for the racers
// around the player on the game engine's leaderboard, `minFriendsBeforePlayer` of them
// ranked above when there are enough below, never starting before the top. Pointers are
// made from `friendPointerPrefab` under the list as they are needed and reused. Drawn with
// its screen, and again whenever the leaderboard is rebuilt.
class LeaderboardList : public Zelkor::UI::DrawableBase {
public:
    int maxFriendToShow = 10;
    int minFriendsBeforePlayer = 2;
    // Scene values.
    FriendPointer* playerPointer = nullptr;
    // Resource path of the template of one pointer (its root carries a FriendPointer).
    std::string friendPointerPrefab;

    std::vector<FriendPointer*> friendPointers;
    // The board position of the first pointer.
    int startFromIndex = 0;

    // The board position pointer `i` shows: i + startFromIndex, skipping the player's.
    static int PositionOf(int i, int startFromIndex, int playerRank);

    // Places the pointers (see the class comment); without a game engine nothing is shown.
    void OnDraw() override;

    // Listens to the engine's leaderboard updates until it is destroyed.
    void Start() override;
    void OnDestroy() override;

private:
    FriendPointer& MakePointer(std::size_t number);
    Platform::EventToken updateToken_{};
    bool listening_ = false;
};

}  // namespace Product::UI
