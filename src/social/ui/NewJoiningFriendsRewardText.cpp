/*
 * Pays gems for friends above the saved maximum and shows the amount. The payment works from the
 * saved state, while the text shown comes from the static friendsJoined, which outlives the
 * payment.
 */
#include "social/ui/NewJoiningFriendsRewardText.h"

#include "economy/GameShop.h"
#include "gameplay/GameEngine.h"
#include "social/GameAchievements.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace Product::UI {

unsigned NewJoiningFriendsRewardText::PayReward() {
    const GameEngine* engine = GameEngine::instance;
    Zelkor::GameState* state = Zelkor::GameState::instance.get();
    if (engine == nullptr || state == nullptr || engine->friendsPlaying <= state->MaxFriendsPlaying)
        return 0;
    // With 7 friends playing and a maximum of 4, three times GEMS_FOR_JOINED_FRIEND is paid; the
    // test above keeps the difference positive.
    const unsigned reward =
        (engine->friendsPlaying - state->MaxFriendsPlaying) * GameShop::GEMS_FOR_JOINED_FRIEND;
    state->Coins += reward;
    state->TotalCoinsEarned += reward;
    // Paid and counted as seen together, so neither a second showing nor a restart pays
    // the same friends again.
    state->MaxFriendsPlaying = engine->friendsPlaying;
    Zelkor::GameStateManager::Save();
    Product::Social::GameAchievements::GrantCoinsAchievementIfEligible(state->TotalCoinsEarned);
    return reward;
}

int NewJoiningFriendsRewardText::GetValue() {
    return static_cast<int>(friendsJoined * GameShop::GEMS_FOR_JOINED_FRIEND);
}

void NewJoiningFriendsRewardText::OnEnable() {
    // Must come before PayReward, which raises the maximum to friendsPlaying: counted afterwards,
    // the difference would be zero and friendsJoined would keep its old number.
    CountJoinedFriends();
    PayReward();
    StaticNumberText::OnEnable();
}

bool NewJoiningFriendsRewardText::ShouldDraw() {
    return true;
}

void NewJoiningFriendsRewardText::OnDraw() {
    RefreshValue();
}

}  // namespace Product::UI
