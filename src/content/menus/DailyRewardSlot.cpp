/*
 * Builds one day's slot and hands its parts to the DailyReward component, which drives them later.
 * Build adds that component first, then fills its pointers as it creates the frame, the texts, the
 * regular reward and the grand prize with its cover. Highlight and Burst come last, so today's
 * effects lie over the rest. Control at run time runs from the highlight's Pop animation through
 * its closing event to ActivateParticles; each burst group then plays from the moment it is shown
 * and hides itself.
 */
#include "content/menus/DailyRewardSlot.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/SoundClips.h"
#include "content/menus/DailyRewardArt.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/DailyReward.h"
#include "economy/ui/GrandPrizeRevealer.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::Animator;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::Vector2;
using W = MenuWidgets;
using P = MenuPalette;

namespace {

constexpr float kGlowSpread = 14;
constexpr int kPieces = 10;

// A burst of `kPieces` pictures flying out from the slot's middle and fading, once each
// time the group is shown; it hides itself at the end.
GameObject& Burst(const std::string& name, GameObject& slot, bool confetti) {
    // The group has no size, so the pieces spread from a single point, 10 above the slot's centre.
    GameObject& group = W::Node(name, slot, W::kCenter, {0, 10}, {0, 0});
    std::vector<Platform::Image*> pieces;
    const Platform::Color colors[] = {P::Accent, P::RedButtonTop, P::TealButtonTop,
                                      P::SunButtonTop, P::GemShine};
    for (int i = 0; i < kPieces; ++i) {
        GameObject& piece = W::Node("Piece", group, W::kCenter, {0, 0}, {18, 18});
        // Confetti has no sprite, only one of five colours, each used twice among the ten pieces.
        // The other burst uses the gem picture as it is.
        Platform::Image& image =
            confetti ? W::AddImage(piece, nullptr, false, colors[i % 5])
                     : W::AddImage(piece, MenuArt::Gem(18));
        if (confetti) Platform::RectTransform::Of(piece).SetSizeDelta({9, 14});
        pieces.push_back(&image);
    }
    auto& animator = group.AddComponent<Animator>();
    animator.SetUseUnscaledTime(true);
    Animator::State burst;
    burst.name = "Burst";
    burst.duration = 0.9f;
    // The list is captured by value because the local vector is gone once this function returns.
    // Each frame is worked out from t alone, so a replay needs no reset of the pieces.
    burst.onUpdate = [pieces, confetti](float t) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Ten pieces stand 36 degrees apart on a full circle.
            const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kPieces;
            // The square root makes the pieces start fast and slow down: the distance is 24 at t =
            // 0, 63 at t = 0.25 and 102 at the end.
            const float reach = 24 + 78 * std::sqrt(t);
            // Confetti also sinks, by 12.5 at half time and 50 at the end, while gems keep to
            // straight lines.
            const float fall = confetti ? -50 * t * t : 0;
            Platform::RectTransform::Of(pieces[i]->gameObject())
                .SetAnchoredPosition({std::cos(angle) * reach, std::sin(angle) * reach + fall});
            pieces[i]->gameObject().transform().SetLocalRotation(confetti ? 400 * t : 0);
            // Squaring t keeps the pieces visible for longer: alpha is still 0.75 at half time and
            // reaches 0 just as the group is hidden.
            pieces[i]->SetColor(pieces[i]->color().WithAlpha(1 - t * t));
        }
    };
    burst.events.push_back({1.0f, "BurstOver", [&group] { group.SetActive(false); }});
    animator.AddState(std::move(burst));
    // Built hidden, so nothing plays until the group is activated.
    group.SetActive(false);
    return group;
}

// Today's glow and ribbon; its animation pops them in, fires the particles, then breathes.
Animator& Highlight(GameObject& slot, Product::UI::DailyReward& reward) {
    const Vector2 size = DailyRewardSlot::kSize;
    GameObject& highlight = W::Node("TodayHighlight", slot, W::kCenter, {0, 0}, {0, 0});
    // The spread is added on both sides: a slot of 122 x 206 gets a glow of 150 x 234.
    GameObject& glow = W::Node("Glow", highlight, W::kCenter, {0, 0},
                               {size.x + 2 * kGlowSpread, size.y + 2 * kGlowSpread});
    W::AddImage(glow, DailyRewardArt::TodayGlow(size, kGlowSpread));
    GameObject& ribbon = W::Node("TodayRibbon", highlight, W::kCenter, {0, size.y / 2 + 9},
                                 {104, 32});
    W::AddImage(ribbon, DailyRewardArt::Ribbon({104, 32}));
    W::Label("TodayText", ribbon, W::kCenter, {0, 1}, {90, 30}, "TODAY", 20, P::TextLight,
             TextAnchor::MiddleCenter, true);

    auto& animator = highlight.AddComponent<Animator>();
    animator.SetUseUnscaledTime(true);
    // The animator sits on the highlight but scales the whole slot, its parent, so the frame and
    // the reward move along with the glow.
    Platform::Transform& slotTransform = slot.transform();
    Animator::State pop;
    pop.name = "Pop";
    pop.duration = 0.45f;
    pop.onUpdate = [&slotTransform](float t) {
        // The scale goes from 1 through 1.15 at half time to 1.06. The sine gives the bump and the
        // linear part leaves the slot slightly enlarged.
        const float s = 1 + 0.12f * std::sin(t * std::numbers::pi_v<float>) + 0.06f * t;
        slotTransform.SetLocalScale({s, s, 1});
    };
    // Fires as Pop ends. Pulse has no event and no transition leads back to Pop, so the looping
    // does not set off the particles again.
    pop.events.push_back({1.0f, "ActivateParticles", [&reward] { reward.ActivateParticles(); }});
    animator.AddState(std::move(pop));
    Animator::State pulse;
    pulse.name = "Pulse";
    pulse.duration = 1.6f;
    pulse.loop = true;
    Platform::Transform& glowTransform = glow.transform();
    pulse.onUpdate = [&slotTransform, &glowTransform](float t) {
        const float wave = std::sin(t * 2 * std::numbers::pi_v<float>);
        // Starts at 1.06, exactly where Pop ends, and swings between 1.045 and 1.075. Changing the
        // end of one state means changing the start of the other.
        slotTransform.SetLocalScale({1.06f + 0.015f * wave, 1.06f + 0.015f * wave, 1});
        // The glow is inside the slot, so this scale multiplies the slot's own and the glow
        // breathes a little more than the frame.
        glowTransform.SetLocalScale({1 + 0.02f * wave, 1 + 0.02f * wave, 1});
    };
    animator.AddState(std::move(pulse));
    // There is no condition: Pulse follows once Pop has run its full length.
    animator.AddTransition({"Pop", "Pulse", {}, 1.0f});
    return animator;
}

}  // namespace

void DailyRewardSlot::Build(GameObject& root) {
    const Vector2 size = kSize;
    W::MakeFill(root);
    auto& reward = root.AddComponent<Product::UI::DailyReward>();
    reward.rewardAtlas = DailyRewardArt::ATLAS;
    reward.itemImageScale = 0.85f;
    reward.winSound = SoundClips::Clip({"reward_win", 0.8f});

    GameObject& frame = W::Node("Frame", root, W::kCenter, {0, 0}, size);
    // Both frames are made up front and kept on the component; the image below begins with the
    // sand one.
    reward.normalFrame = DailyRewardArt::SlotFrame(size, false);
    reward.greenFrame = DailyRewardArt::SlotFrame(size, true);
    reward.background = &W::AddImage(frame, reward.normalFrame);

    reward.dayText = &W::Label("DayText", root, W::kTop, {0, -12}, {size.x - 12, 30}, "Day 1", 24,
                               P::TextDark, TextAnchor::MiddleCenter, true);

    // The regular and the grand group fill the same area, and the component holds a pointer to
    // each so that it can choose between them.
    GameObject& regular = W::Node("RegularReward", root, W::kCenter, {0, 0}, size);
    reward.regularReward = &regular;
    reward.rewardImage =
        &W::Picture("RewardImage", regular, W::kCenter, {0, 8}, {84, 84}, nullptr);
    GameObject& price = W::Node("Price", regular, W::kBottom, {0, 20}, {size.x - 12, 32});
    reward.price = &price;
    W::Picture("Gem", price, W::kLeft, {4, 0}, {28, 28}, MenuArt::Gem(28));
    reward.priceText = &W::Label("PriceText", price, W::kRight, {-6, 0}, {66, 32}, "0", 26,
                                 P::TextDark, TextAnchor::MiddleRight, true);
    // Item names and the grand prize's text take two lines when they need them.
    reward.rewardName = &W::Label("RewardName", regular, W::kBottom, {0, 12}, {size.x - 8, 48},
                                  "", 18, P::TextDark, TextAnchor::MiddleCenter, true);
    reward.rewardName->SetWrap(true);

    GameObject& grand = W::Node("GrandReward", root, W::kCenter, {0, 0}, size);
    reward.grandReward = &grand;
    GameObject& prize = W::Node("GrandPrize", grand, W::kCenter, {0, 8}, {88, 88});
    auto& revealer = prize.AddComponent<Product::UI::GrandPrizeRevealer>();
    revealer.rewardAtlas = DailyRewardArt::ATLAS;
    revealer.image = &W::Picture("PrizeImage", prize, W::kCenter, {0, 0}, {84, 84}, nullptr);
    // The cover: one slat a day, opened from the left as the days go by.
    const int slats = 7;
    // Seven slats of about 12.57 cover the full 88 of the prize, which leaves a margin of 2 around
    // the picture of 84.
    const float slat = 88.0f / slats;
    for (int i = 0; i < slats; ++i) {
        GameObject& piece =
            W::Node("Cover" + std::to_string(i + 1), prize, W::kLeft, {slat * i, 0}, {slat, 88});
        W::AddImage(piece, DailyRewardArt::CoverPiece({slat, 88}));
        auto& animator = piece.AddComponent<Animator>();
        animator.SetUseUnscaledTime(true);
        Animator::State closed;
        closed.name = "Closed";
        closed.duration = 0;
        animator.AddState(std::move(closed));
        Animator::State reveal;
        // No transition leads to this state. It bears the revealer's own constant as its name, so
        // the two must stay the same.
        reveal.name = Product::UI::GrandPrizeRevealer::REVEAL_STATE;
        reveal.duration = 0.8f;
        Platform::Transform& transform = piece.transform();
        reveal.onUpdate = [&transform](float t) { transform.SetLocalScale({1 - t, 1, 1}); };
        // A slat squeezed to zero width is switched off at the end.
        reveal.events.push_back({1.0f, "Revealed", [&piece] { piece.SetActive(false); }});
        animator.AddState(std::move(reveal));
        // Added from left to right, so index 0 is the first day's slat; the order matters to
        // whoever opens them by day.
        revealer.coverPieceAnimators.push_back(&animator);
    }
    revealer.text = &W::Label("GrandText", grand, W::kBottom, {0, 12}, {size.x - 8, 48}, "", 18,
                              P::TextDark, TextAnchor::MiddleCenter, true);
    revealer.text->SetWrap(true);

    // Over the frame and the reward: the glow rings the frame's edge.
    reward.animation = &Highlight(root, reward);
    reward.todayHighlight = &reward.animation->gameObject();

    reward.coinParticles = &Burst("CoinParticles", root, false);
    reward.confettiParticles = &Burst("ConfettiParticles", root, true);
}

}  // namespace Content::Menus
