/*
 * Presents the cycle's last reward behind a cover that opens piece by piece as the days pass.
 * Start fills in the picture and text from that reward, then sets each cover piece by comparing
 * its index with today's. It does nothing without a daily challenge and a player state.
 */
#include "economy/ui/GrandPrizeRevealer.h"

#include <algorithm>
#include <memory>

#include "economy/DailyChallenge.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"
#include "utils/ResourceUtils.h"

namespace Product::UI {

using Zelkor::Engagement::DailyChallenge;

void GrandPrizeRevealer::Start() {
    if (DailyChallenge::instance == nullptr || !Zelkor::GameState::instance) return;
    const std::unique_ptr<DailyChallenge::RewardBase> reward =
        DailyChallenge::GetReward(DailyChallenge::daysInCycle, false);
    if (image != nullptr) {
        image->SetSprite(
            Zelkor::Utils::ResourceUtils::GetImageInAtlas(rewardAtlas, reward->rewardImage));
    }
    if (text != nullptr) {
        // Coins read like "500 gems!" and an item like "a golden gun"; another kind of reward
        // leaves the text alone.
        if (const auto* coins = dynamic_cast<const DailyChallenge::CoinReward*>(reward.get())) {
            text->SetText(std::to_string(coins->coinValue) + " gems!");
        } else if (const auto* item =
                       dynamic_cast<const DailyChallenge::ItemReward*>(reward.get())) {
            std::string description = item->itemDescription;
            // Lowers only A to Z, so the bytes of non-English letters pass unchanged.
            std::transform(description.begin(), description.end(), description.begin(),
                           [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
            text->SetText("a " + description);
        }
    }
    // Zero-based to match the pieces: on day 3 this is 2, so pieces 0 and 1 are hidden, piece 2
    // plays its reveal and the rest still cover the prize.
    const int today = DailyChallenge::GetCurrentDayInCycle() - 1;
    for (int i = 0; i < static_cast<int>(coverPieceAnimators.size()); ++i) {
        Platform::Animator* piece = coverPieceAnimators[static_cast<std::size_t>(i)];
        // An unset piece is skipped but keeps its place, so later pieces still match their days.
        if (piece == nullptr) continue;
        if (i < today) {
            piece->gameObject().SetActive(false);
        } else if (i == today) {
            piece->Play(REVEAL_STATE);
        }
    }
}

}  // namespace Product::UI
