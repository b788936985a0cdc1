#pragma once

#include "ui/StaticNumberText.h"

namespace Product::UI {

// The number of friends who started playing since the player last saw the count: the
// friends playing (GameEngine.friendsPlaying) above the most ever seen
// (GameState.MaxFriendsPlaying). When hidden, the friends playing count as seen (saved).
class NewJoiningFriendsCountText : public Zelkor::UI::StaticNumberText {
public:
    // The last positive count of newly joined friends (kept until more join, so every
    // element of the same screen shows the same number, in whatever order they are shown).
    static unsigned friendsJoined;

    // Updates friendsJoined when more friends play than were ever seen.
    static void CountJoinedFriends();
    // MaxFriendsPlaying := friendsPlaying when higher, saved when it changed.
    static void MarkFriendsSeen();

    int GetValue() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Product::UI
