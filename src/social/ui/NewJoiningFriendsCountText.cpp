/*
 * Shows how many more friends play now than the saved maximum. Showing the text takes the count
 * into the static friendsJoined, and hiding it raises and saves the maximum, so the same friends
 * are not new the next time.
 */
#include "social/ui/NewJoiningFriendsCountText.h"

#include "gameplay/GameEngine.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace Product::UI {

unsigned NewJoiningFriendsCountText::friendsJoined = 0;

void NewJoiningFriendsCountText::CountJoinedFriends() {
    const GameEngine* engine = GameEngine::instance;
    const Zelkor::GameState* state = Zelkor::GameState::instance.get();
    if (engine == nullptr || state == nullptr) return;
    // With 7 friends playing and a maximum of 4, the count becomes 3; with 4 or fewer playing, the
    // earlier count stays.
    if (engine->friendsPlaying > state->MaxFriendsPlaying)
        friendsJoined = engine->friendsPlaying - state->MaxFriendsPlaying;
}

void NewJoiningFriendsCountText::MarkFriendsSeen() {
    const GameEngine* engine = GameEngine::instance;
    Zelkor::GameState* state = Zelkor::GameState::instance.get();
    if (engine == nullptr || state == nullptr) return;
    // Never lowered: friends counted before the scores came (0) or who left would be
    // rewarded again when they show up.
    if (engine->friendsPlaying <= state->MaxFriendsPlaying) return;
    state->MaxFriendsPlaying = engine->friendsPlaying;
    Zelkor::GameStateManager::Save();
}

int NewJoiningFriendsCountText::GetValue() {
    return static_cast<int>(friendsJoined);
}

void NewJoiningFriendsCountText::OnEnable() {
    // Counted before the base class runs, so a GetValue call made there returns the new number.
    CountJoinedFriends();
    StaticNumberText::OnEnable();
}

void NewJoiningFriendsCountText::OnDisable() {
    MarkFriendsSeen();
}

}  // namespace Product::UI
