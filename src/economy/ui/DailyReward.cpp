/*
 * Fills one slot of the daily reward menu from a slot number and the player's count of consecutive
 * visits. Init turns the two into an absolute day, fetches that day's reward, and sets the frame,
 * picture, texts and highlight from it. It also leaves isCoinReward behind, which
 * ActivateParticles reads later to pick its particles, so Init has to come first.
 */
#include "economy/ui/DailyReward.h"

#include <charconv>

#include "audio/AudioManager.h"
#include "economy/DailyChallenge.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"
#include "ui/TextFormat.h"
#include "utils/ResourceUtils.h"

namespace Product::UI {

using Zelkor::Engagement::DailyChallenge;

namespace {

// Accepts null, so a template may leave out any of the optional groups.
void SetActive(Platform::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

void DailyReward::Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    if (!parameters || DailyChallenge::instance == nullptr || !Zelkor::GameState::instance) return;
    const auto found = parameters->find(SLOT_PARAMETER);
    if (found == parameters->end()) return;
    int slot = 0;
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    // The whole text must be a number: "3a" stops at the "a" and an empty text is an error, and
    // both leave the slot as it was.
    if (error != std::errc() || end != text.data() + text.size()) return;

    // For example, with a cycle of 7 and 9 visits, slot 2 gives 2 + 7 * (8 / 7) = day 9. Taking
    // one off the visits keeps a cycle's last day in its own cycle: at 7 visits, 6 / 7 is 0 and
    // slot 7 is still day 7.
    const int cycle = DailyChallenge::daysInCycle;
    // Capped while still unsigned, so a huge count can't turn negative as an int.
    const int visits = static_cast<int>(
        std::min<std::uint32_t>(Zelkor::GameState::instance->ConsecutiveDailyVisits, 1u << 30));
    // The slot's day in the current cycle, counted from the first consecutive day.
    day = slot + cycle * ((visits - 1) / cycle);
    const std::unique_ptr<DailyChallenge::RewardBase> reward =
        DailyChallenge::GetReward(day, day >= visits);

    if (dayText != nullptr) dayText->SetText("Day " + std::to_string(day));
    if (rewardImage != nullptr) {
        rewardImage->SetSprite(
            Zelkor::Utils::ResourceUtils::GetImageInAtlas(rewardAtlas, reward->rewardImage));
    }
    // At 9 visits, days 8 and 9 are green and day 10 is normal.
    if (background != nullptr) background->SetSprite(visits >= day ? greenFrame : normalFrame);

    const auto* coins = dynamic_cast<const DailyChallenge::CoinReward*>(reward.get());
    const auto* item = dynamic_cast<const DailyChallenge::ItemReward*>(reward.get());
    isCoinReward = coins != nullptr;
    const bool grand = day % cycle == 0;
    SetActive(regularReward, !grand);
    SetActive(grandReward, grand);
    if (!grand) {
        if (rewardImage != nullptr) {
            Platform::Transform& image = rewardImage->gameObject().transform();
            const float scale = item != nullptr ? itemImageScale : 1;
            // Scale and rotation are set for coins too, so a slot filled again loses an earlier
            // item's look.
            image.SetLocalScale({scale, scale, 1});
            const bool weapon =
                item != nullptr && item->rewardType == Zelkor::ItemRewardType::Weapon;
            image.SetLocalRotation(weapon ? itemImageAngle : 0);
        }
        if (coins != nullptr && priceText != nullptr) {
            priceText->SetText(Zelkor::UI::TextFormat::FormatNumber(coins->coinValue, "#,0"));
        }
        if (item != nullptr && rewardName != nullptr) rewardName->SetText(item->itemDescription);
        // The price and the reward name exclude each other: coins show the first, an item the
        // second.
        SetActive(price, coins != nullptr);
        if (rewardName != nullptr) rewardName->gameObject().SetActive(item != nullptr);
    }

    const bool today = day == visits;
    SetActive(todayHighlight, today);
    if (animation != nullptr) animation->SetEnabled(today);
}

void DailyReward::ActivateParticles() {
    SetActive(isCoinReward ? coinParticles : confettiParticles, true);
    Zelkor::Audio::AudioManager::PlayClip(winSound);
}

}  // namespace Product::UI
