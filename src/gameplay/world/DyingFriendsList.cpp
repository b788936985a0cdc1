/*
 * Keeps a growing pool of figures and hands them to the leaderboard entries just ahead of the
 * player. Reset and PrepareNext both take their count and starting rank from FriendsAhead, so what
 * is prepared matches what is shown as long as the leaderboard and level stay the same.
 * PrepareNext does the costly work in small pieces beforehand, and Reset makes whatever figures
 * are still lacking.
 */
#include "gameplay/world/DyingFriendsList.h"

#include <string>

#include "gameplay/GameEngine.h"
#include "gameplay/world/DyingFriend.h"
#include "gameplay/world/DyingFriendPicture.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "state/GameState.h"

namespace Product::Gameplay {

int DyingFriendsList::GetFriendLevel(int friendRank) {
    if (GameEngine::instance == nullptr) {
        throw Platform::InvalidOperationException(
            "There is no game engine, so no leaderboard to rank friends on.");
    }
    return LevelsConfig::GetLevel(GameEngine::instance->leaderboard.GetScore(friendRank));
}

int DyingFriendsList::CountFriendsAhead(int playerRank, int maxFriendsToShow, int currentLevel,
                                        int (*levelOfRank)(int rank)) {
    // Walks from the player's own rank towards better scores while the ranks stay in the
    // current level; the player's own rank is the first one examined.
    int f = playerRank;
    // With the player at rank 5 and ranks 5, 4 and 3 in the level, f stops at 2 and the result is
    // 5 - 2 - 1 = 2. When the player's own score lies in another level the loop stops at once and
    // the result is -1, which callers treat like 0.
    for (int examined = 0; examined < maxFriendsToShow && f >= 0; ++examined) {
        if (levelOfRank(f) != currentLevel) break;
        --f;
    }
    return playerRank - f - 1;
}

int DyingFriendsList::FriendsAhead(int& playerRank) const {
    playerRank = -1;
    // These checks also cover GetFriendLevel, which throws without a game engine.
    if (GameEngine::instance == nullptr || LevelsConfig::instance == nullptr ||
        !Zelkor::GameState::instance) {
        return 0;
    }
    playerRank = GameEngine::instance->leaderboard.GetPlayerRank();
    const int currentLevel = static_cast<int>(Zelkor::GameState::instance->CurrentLevel);
    return CountFriendsAhead(playerRank, maxFriendsToShow, currentLevel, &GetFriendLevel);
}

void DyingFriendsList::Reset() {
    prepared_ = false;
    int playerRank = -1;
    const int count = FriendsAhead(playerRank);
    gameObject().SetActive(true);
    // The size is cast to int because the count can be -1; compared as unsigned, that would be a
    // huge number and the loop would go on making figures.
    while (static_cast<int>(dyingFriendsList.size()) < count) {
        dyingFriendsList.push_back(&MakeFigure(dyingFriendsList.size()));
    }
    for (std::size_t i = 0; i < dyingFriendsList.size(); ++i) {
        DyingFriend* figure = dyingFriendsList[i];
        if (static_cast<int>(i) < count) {
            figure->gameObject().SetActive(true);
            // With the player at rank 5, figure 0 gets the id at rank 4 and figure 1 the one at
            // rank 3. The engine exists here, since a count above 0 requires it.
            figure->userId =
                GameEngine::instance->leaderboard.GetID(playerRank - 1 - static_cast<int>(i));
            figure->Reset();
        } else {
            // Surplus figures are hidden, not destroyed, so a later Reset can use them again.
            figure->gameObject().SetActive(false);
        }
    }
}

bool DyingFriendsList::PrepareNext() {
    if (prepared_) return false;
    int playerRank = -1;
    const int count = FriendsAhead(playerRank);
    // Figures come first, one per call. Each joins the list at the index Reset would have given
    // it, so Reset finds it there and makes no second one.
    if (static_cast<int>(dyingFriendsList.size()) < count) {
        DyingFriend& figure = MakeFigure(dyingFriendsList.size());
        figure.gameObject().SetActive(false);
        dyingFriendsList.push_back(&figure);
        return true;
    }
    for (int i = 0; i < count; ++i) {
        const std::string id = GameEngine::instance->leaderboard.GetID(playerRank - 1 - i);
        // A face that is already made returns false, so the loop passes on to the next participant
        // and at most one is made per call.
        if (DyingFriendPicture::PrepareFace(id)) return true;
    }
    prepared_ = true;
    return false;
}

// The new object is a child of the list's object, and dyingFriendsList holds plain pointers that
// do not own it. The index only serves to tell the names apart.
DyingFriend& DyingFriendsList::MakeFigure(std::size_t index) {
    const Platform::Template* figureTemplate = Platform::Template::Find(dyingFriendTemplate);
    if (figureTemplate == nullptr) {
        throw Platform::KeyNotFoundException("The dying friend template \"" + dyingFriendTemplate +
                                             "\" is not registered");
    }
    Platform::GameObject* object = figureTemplate->Instantiate(&gameObject(), true);
    object->SetName(figureTemplate->name() + std::to_string(index));
    DyingFriend* figure = object->GetComponent<DyingFriend>();
    if (figure == nullptr) {
        throw Platform::NullValueException("The dying friend template \"" + dyingFriendTemplate +
                                           "\" has no DyingFriend on its root");
    }
    return *figure;
}

}  // namespace Product::Gameplay
