/*
 * Spreads the leaderboard over a pool of FriendPointer objects. OnDraw chooses a run of board
 * positions near the player, gives one to each pointer and draws the player's own pointer last.
 * Pointers are created when first needed and then reused; spare ones are switched off. After
 * Start, leaderboard updates trigger the same drawing until OnDestroy.
 */
#include "social/ui/LeaderboardList.h"

#include <algorithm>

#include "gameplay/GameEngine.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "social/ui/FriendPointer.h"
#include "ui/ZelkorMenu.h"

namespace Product::UI {

int LeaderboardList::PositionOf(int i, int startFromIndex, int playerRank) {
    // Steps over the player's own position: with a start of 2 and the player at 4, i = 0, 1, 2
    // gives 2, 3, 5.
    const int position = i + startFromIndex;
    return position >= playerRank ? position + 1 : position;
}

void LeaderboardList::OnDraw() {
    const GameEngine* engine = GameEngine::instance;
    if (engine == nullptr) return;
    const int p = engine->leaderboard.GetPlayerRank();
    const int n = engine->leaderboard.Count();
    int count = 0;
    // The player has a separate pointer, so at most n - 1 are needed here. With n = 20, 5 to show,
    // 2 before the player and the player at 10, the start is 8 and positions 8, 9, 11, 12, 13 are
    // shown.
    if (maxFriendToShow < n - 1) {
        // Never before the top: a player near the top sees the racers below instead.
        startFromIndex = std::max(0, std::min(n - maxFriendToShow, p - minFriendsBeforePlayer));
        count = maxFriendToShow;
    } else {
        startFromIndex = 0;
        // An empty board would give -1, which becomes a huge number in the size_t cast below.
        count = std::max(0, n - 1);
    }
    while (friendPointers.size() < static_cast<std::size_t>(count)) {
        friendPointers.push_back(&MakePointer(friendPointers.size()));
    }
    for (std::size_t i = 0; i < friendPointers.size(); ++i) {
        FriendPointer& pointer = *friendPointers[i];
        if (static_cast<int>(i) < count) {
            pointer.index = PositionOf(static_cast<int>(i), startFromIndex, p);
            // The index and this flag must be set before drawing, because the pointer's ShouldDraw
            // depends on both.
            pointer.isEnabled = true;
            Zelkor::UI::ZelkorMenu::DrawIfNeeded(pointer.gameObject());
        } else {
            pointer.isEnabled = false;
            pointer.gameObject().SetActive(false);
        }
    }
    if (playerPointer != nullptr) {
        playerPointer->index = p;
        Zelkor::UI::ZelkorMenu::DrawIfNeeded(playerPointer->gameObject());
    }
}

FriendPointer& LeaderboardList::MakePointer(std::size_t number) {
    Platform::GameObject* object =
        Platform::Template::Instantiate(friendPointerPrefab, &gameObject(), true);
    object->SetName(object->name() + std::to_string(number));
    auto* pointer = object->GetComponent<FriendPointer>();
    if (pointer == nullptr) {
        throw Platform::NullValueException("The pointer template \"" + friendPointerPrefab +
                                           "\" has no FriendPointer");
    }
    // The player's own pointer stays in front of the others.
    if (playerPointer != nullptr && playerPointer->gameObject().parent() == &gameObject())
        playerPointer->gameObject().SetParent(&gameObject(), false);
    return *pointer;
}

void LeaderboardList::Start() {
    updateToken_ = GameEngine::OnLeaderboardUpdate.Add([this] {
        if (ShouldDraw()) OnDraw();
    });
    listening_ = true;
}

void LeaderboardList::OnDestroy() {
    if (listening_) GameEngine::OnLeaderboardUpdate.Remove(updateToken_);
    listening_ = false;
}

}  // namespace Product::UI
