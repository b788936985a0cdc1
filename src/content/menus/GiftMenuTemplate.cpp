#include "content/menus/GiftMenuTemplate.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "content/menus/GiftArt.h"
#include "content/menus/ListPanel.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/FreeCoinsTimerText.h"
#include "economy/ui/FreeCoinsUI.h"
#include "economy/ui/GiftMenu.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Platform::Vector3;
using Resolution = Zelkor::UI::TimeText::TimeResolution;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A caption and the gift's wait side by side, centred as one line.
void WaitLine(GameObject& parent, const char* timerName, float y) {
    GameObject& line = W::Node(std::string(timerName) + "Line", parent, W::kBottom, {0, y},
                               {440, 40});
    W::Label("Caption", line, W::kCenter, {-115, 0}, {270, 40}, "Next gift in", W::kLabelSize,
             P::TextMuted, TextAnchor::MiddleRight);
    GameObject& timer = W::Node(timerName, line, W::kCenter, {110, 0}, {160, 40});
    W::AddText(timer, "", W::kLabelSize, P::TextDark, TextAnchor::MiddleLeft, true);
    GiftMenuTemplate::SetWaitFormats(timer.AddComponent<Product::UI::FreeCoinsTimerText>());
}

// The animator of the screen: the wrapped box rocks now and then under slowly turning
// rays; opened, its rays turn faster and the gems won pop in.
void AddAnimator(GameObject& root, GameObject& box, GameObject& rays, GameObject& openRays,
                 GameObject& won) {
    auto& animator = root.AddComponent<Platform::Animator>();
    animator.SetUseUnscaledTime(true);
    animator.AddBool(Product::UI::GiftMenu::OPENED_FLAG);

    Platform::Animator::State closed;
    closed.name = "Closed";
    closed.duration = 12;
    closed.loop = true;
    closed.onUpdate = [&box, &rays](float t) {
        rays.transform().SetLocalRotation(-30 * t);
        // A little shake twice in each 2.4 s, still in between.
        const float phase = std::fmod(t * 5, 1.0f);
        const float shake = phase < 0.25f ? std::sin(phase / 0.25f * 2 * kTwoPi) : 0;
        box.transform().SetLocalRotation(6 * shake);
    };
    animator.AddState(std::move(closed));

    Platform::Animator::State opened;
    opened.name = "Opened";
    opened.duration = 8;
    opened.loop = true;
    opened.onUpdate = [&openRays, &won](float t) {
        openRays.transform().SetLocalRotation(-90 * t);
        // The first 0.4 s of the pass: the gems pop in past their size and settle.
        const float seconds = t * 8;
        float scale = 1;
        if (seconds < 0.25f) {
            const float u = seconds / 0.25f;
            scale = 1.2f * (1 - (1 - u) * (1 - u));
        } else if (seconds < 0.4f) {
            scale = 1.2f - 0.2f * (seconds - 0.25f) / 0.15f;
        }
        won.transform().SetLocalScale(Vector3{scale, scale, 1});
    };
    animator.AddState(std::move(opened));

    const std::string flag(Product::UI::GiftMenu::OPENED_FLAG);
    using Mode = Platform::Animator::ConditionMode;
    animator.AddTransition({"Closed", "Opened", {{flag, Mode::If}}, std::nullopt, false});
    animator.AddTransition({"Opened", "Closed", {{flag, Mode::IfNot}}, std::nullopt, false});
}

}  // namespace

void GiftMenuTemplate::SetWaitFormats(Zelkor::UI::TimeText& text) {
    // Minutes without seconds: a timer with an hours format is redrawn once a minute.
    text._formats = {{Resolution::SecondsOnly, "{0} s"},
                     {Resolution::SecondsMinutes, "{1} min"},
                     {Resolution::MinutesHours, "{2} h {1:00} min"}};
}

void GiftMenuTemplate::Build(GameObject& root) {
    W::Screen(root).sharedPrefabsBehind.emplace_back(MenuBackdrop::kName);
    GameObject& panel = ListPanel::Build(root, "Free gift", {540, 420});

    // The offer: the wrapped box, and the button while the gift is ready.
    GameObject& getGift = W::Node("GetGift", panel, W::kTop, {0, -76}, {540, 344});
    GameObject& rays = W::Node("Rays", getGift, W::kTop, {0, 20}, {250, 250});
    W::AddImage(rays, GiftArt::Rays(250), false, Platform::Color::White().WithAlpha(0.7f));
    GameObject& box = W::Node("Box", getGift, W::kTop, {0.5f, 0.1f}, {0, -178}, {150, 150});
    W::AddImage(box, GiftArt::GiftBox(150));

    GameObject& offer = W::Fill("Offer", getGift);
    offer.AddComponent<Product::UI::FreeCoinsUI>().showIfHasFreeCoins = true;
    W::Label("Pitch", offer, W::kBottom, {0, 114}, {480, 36}, "A gift is waiting for you!",
             W::kLabelSize, P::TextDark, TextAnchor::MiddleCenter, true);
    W::TextButton(std::string(Product::UI::GiftMenu::GET_GIFT_BUTTON_NAME), offer, W::kBottom,
                  {0, 22}, {300, 84}, "Open it!", Style::Sun, MenuArt::Icon::None, 34);

    GameObject& waiting = W::Fill("Waiting", getGift);
    waiting.AddComponent<Product::UI::FreeCoinsUI>().showIfHasFreeCoins = false;
    W::Label("Pitch", waiting, W::kBottom, {0, 104}, {480, 36}, "Your next gift is on its way.",
             W::kLabelSize, P::TextDark, TextAnchor::MiddleCenter, true);
    WaitLine(waiting, "WaitTimer", 44);

    // Opened: the gems it held and the wait for the next one.
    GameObject& gotGift = W::Node("GotGift", panel, W::kTop, {0, -76}, {540, 344});
    GameObject& openRays = W::Node("Rays", gotGift, W::kTop, {0, 80}, {300, 300});
    W::AddImage(openRays, GiftArt::Rays(300));
    W::Picture("OpenBox", gotGift, W::kTop, {0, 0}, {140, 140}, GiftArt::OpenGiftBox(140));
    W::Label("YouGot", gotGift, W::kBottom, {0, 168}, {300, 32}, "You got", W::kLabelSize,
             P::TextMuted, TextAnchor::MiddleCenter);
    // The amount centred, between a gem and the word, so any count sits evenly; it pops in
    // about its centre.
    GameObject& won = W::Node("Won", gotGift, W::kBottom, W::kCenter, {0, 131}, {440, 70});
    W::Picture("Gem", won, W::kCenter, {-112, 2}, {56, 56}, MenuArt::Gem(56));
    W::Label(std::string(Product::UI::GiftMenu::AMOUNT_NAME), won, W::kCenter, {0, 0},
             {180, 70}, "0", 60, P::TextDark, TextAnchor::MiddleCenter, true);
    W::Label("Gems", won, W::kCenter, {128, -6}, {90, 50}, "gems", W::kLabelSize, P::TextDark,
             TextAnchor::MiddleCenter, true);
    WaitLine(gotGift, "NextGiftTimer", 34);
    gotGift.SetActive(false);

    AddAnimator(root, box, rays, openRays, won);
    root.AddComponent<Product::UI::GiftMenu>();
}

}  // namespace Content::Menus
