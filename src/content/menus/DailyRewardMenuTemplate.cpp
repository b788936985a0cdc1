/*
 * Builds the daily reward screen as a tree of objects: a heading, a row of day slots and one
 * button that collects the reward and leads on. Build makes the heading, subtitle and banner
 * first, because Animate then captures references to them in the states of the root's animator.
 * The slots are only placeholders here; each carries its day number as a parameter for the shared
 * slot prefab. What changes at run time is left to components: the animator swaps subtitle and
 * banner, and two DailyRewardOffer labels swap the button's text.
 */
#include "content/menus/DailyRewardMenuTemplate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/menus/DailyRewardArt.h"
#include "content/menus/DailyRewardOffer.h"
#include "content/menus/DailyRewardSlot.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/DailyChallenge.h"
#include "economy/ui/DailyReward.h"
#include "economy/ui/DailyRewardMenu.h"
#include "economy/ui/GrantDailyRewardButton.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "ui/UIPlaceholder.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::Animator;
using Platform::GameObject;
using Platform::TextAnchor;
using Zelkor::UI::Menu;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

namespace {

constexpr float kSlotGap = 10;
// The widest the row may be before it is shrunk. Seven slots of 122 with six gaps of 10 take 914,
// so a week just fits at full size.
constexpr float kRowWidth = 920;

// The root's animation: a plain intro, or on the grand day one that raises the banner.
void Animate(GameObject& root, GameObject& banner, GameObject& subtitle) {
    // The states' callbacks hold references to the banner and the subtitle, so both must live as
    // long as this animator. They do while they stay in the root's tree.
    auto& animator = root.AddComponent<Animator>();
    animator.SetUseUnscaledTime(true);
    Animator::State idle;
    idle.name = "Idle";
    idle.duration = 0;
    // Idle sets the ordinary heading. Intro has no callbacks of its own, so it keeps whatever
    // arrangement it finds.
    idle.onEnter = [&banner, &subtitle] {
        banner.SetActive(false);
        subtitle.SetActive(true);
    };
    animator.AddState(std::move(idle));
    Animator::State intro;
    intro.name = "Intro";
    intro.duration = 0;
    animator.AddState(std::move(intro));
    Animator::State grand;
    grand.name = "GrandIntro";
    grand.duration = 1.4f;
    grand.loop = true;
    Platform::Transform& bannerTransform = banner.transform();
    // The banner and the subtitle overlap in the heading, so one is hidden whenever the other is
    // shown.
    grand.onEnter = [&banner, &subtitle] {
        banner.SetActive(true);
        subtitle.SetActive(false);
    };
    grand.onUpdate = [&bannerTransform](float t) {
        // One full sine wave per loop: the scale is 1.04 at t = 0.25 and 0.96 at t = 0.75. It is
        // back at 1 when t reaches 1, so the loop restarts without a jump.
        const float s = 1 + 0.04f * std::sin(t * 2 * std::numbers::pi_v<float>);
        bannerTransform.SetLocalScale({s, s, 1});
    };
    animator.AddState(std::move(grand));
    // The parameter names are DailyRewardMenu's own constants, so the component and the
    // transitions can't drift apart in spelling.
    animator.AddBool(Product::UI::DailyRewardMenu::SHOW_GRAND_REWARD);
    animator.AddTrigger(Product::UI::DailyRewardMenu::START_ANIMATION);
    using Mode = Animator::ConditionMode;
    // Both transitions wait for the same trigger and test the same flag in opposite ways, so one
    // trigger can satisfy only one of them. The flag therefore has to be set before the trigger is
    // raised.
    animator.AddTransition({"", "GrandIntro",
                            {{Product::UI::DailyRewardMenu::START_ANIMATION, Mode::Trigger},
                             {Product::UI::DailyRewardMenu::SHOW_GRAND_REWARD, Mode::If}},
                            std::nullopt, true});
    animator.AddTransition({"", "Intro",
                            {{Product::UI::DailyRewardMenu::START_ANIMATION, Mode::Trigger},
                             {Product::UI::DailyRewardMenu::SHOW_GRAND_REWARD, Mode::IfNot}},
                            std::nullopt, true});
    root.AddComponent<Product::UI::DailyRewardMenu>();
}

}  // namespace

void DailyRewardMenuTemplate::Build(GameObject& root) {
    W::Screen(root).sharedPrefabsBehind.emplace_back(MenuBackdrop::kName);

    GameObject& heading = W::Node("Heading", root, W::kTop, {0, -16}, {900, 120});
    W::ShadowedLabel("Title", heading, W::kTop, {0, 0}, {900, 70}, "Daily Rewards", 60,
                     P::TextLight, TextAnchor::MiddleCenter);
    GameObject& subtitle = W::Node("SubtitleGroup", heading, W::kTop, {0, -70}, {900, 36});
    W::ShadowedLabel("Subtitle", subtitle, W::kTop, {0, 0}, {900, 36},
                     "Come back every day: the rewards grow!", 28, P::Accent,
                     TextAnchor::MiddleCenter);
    // On the cycle's last day a banner takes the subtitle's place.
    GameObject& banner = W::Node("GrandBanner", heading, W::kTop, {0, -68}, {380, 44});
    W::AddImage(banner, DailyRewardArt::Ribbon({380, 44}));
    W::Label("BannerText", banner, W::kCenter, {0, 1}, {330, 40}, "Grand prize today!", 28,
             P::TextLight, TextAnchor::MiddleCenter, true);
    W::Slide(heading, Edge::Top, Edge::Top);

    // The slots, one a day of the cycle, scaled down together when many days need room.
    const int days = Zelkor::Engagement::DailyChallenge::daysInCycle > 0
                         ? Zelkor::Engagement::DailyChallenge::daysInCycle
                         : 7;
    const Platform::Vector2 slot = DailyRewardSlot::kSize;
    // The day count falls back to 7 when the cycle's length is zero or negative, so there is at
    // least one slot and the width is never zero in the division below.
    const float width = slot.x * static_cast<float>(days) + kSlotGap * static_cast<float>(days - 1);
    GameObject& row = W::Node("Days", root, W::kCenter, {0, 6}, {width, slot.y});
    // Capped at 1, so a short cycle is not enlarged. Eight days need 1046, which gives a scale of
    // about 0.88.
    const float scale = std::min(1.0f, kRowWidth / width);
    row.transform().SetLocalScale({scale, scale, 1});
    for (int i = 0; i < days; ++i) {
        // Positions are in the row's unscaled units, since the row's own scale applies to them
        // afterwards: the third slot starts at 264.
        GameObject& place = W::Node("Slot" + std::to_string(i + 1), row, W::kLeft,
                                    {(slot.x + kSlotGap) * static_cast<float>(i), 0}, slot);
        auto& placeholder = place.AddComponent<Zelkor::UI::UIPlaceholder>();
        // Days count from 1 in the parameter and in the object's name, while the loop counts from
        // 0.
        placeholder.prefab = Zelkor::UI::ZelkorMenu::CommonPrefab(
            DailyRewardSlot::kName,
            {{Product::UI::DailyReward::SLOT_PARAMETER, std::to_string(i + 1)}});
    }
    W::Slide(row, Edge::Right, Edge::Left);

    Animate(root, banner, subtitle);

    GameObject& collect =
        W::TextButton("GrantDailyRewardButton", root, W::kBottom, {0, 26}, {320, 84}, "Collect",
                      MenuArt::ButtonStyle::Sun, MenuArt::Icon::Star, 40);
    collect.AddComponent<Zelkor::Engagement::UI::GrantDailyRewardButton>();
    // Once today's reward is collected the button only leads on.
    GameObject& label = *collect.FindChild("Label");
    label.AddComponent<DailyRewardOffer>();
    const Platform::RectTransform& labelRect = Platform::RectTransform::Of(label);
    // Takes the position and size from the first label, so the text stays put when one replaces
    // the other.
    GameObject& done = W::Node("DoneLabel", collect, W::kCenter, labelRect.anchoredPosition(),
                               labelRect.sizeDelta());
    W::AddText(done, "Continue", 40, MenuArt::InkOf(MenuArt::ButtonStyle::Sun),
               TextAnchor::MiddleCenter, true);
    // The first label keeps the default true, so the two answer the same question in opposite ways
    // and never draw together.
    done.AddComponent<DailyRewardOffer>().showWhileWaiting = false;
    W::Action(collect, Action::Toggle, Menu::MainMenu);
    W::Slide(collect, Edge::Bottom, Edge::Bottom);
}

}  // namespace Content::Menus
