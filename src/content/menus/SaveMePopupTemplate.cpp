/*
 * Builds the offer to continue a run for gems, with a countdown that closes it. It sets up its own
 * screen and panel instead of using PopupParts::Frame, whose shade closes the popup on a tap. The
 * root's PopupDismisser is made first because the countdown's last event calls it. One animator
 * state drives both the bar and the number, so the two can't drift apart.
 */
#include "content/menus/SaveMePopupTemplate.h"

#include <cmath>
#include <string>

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/CoinsCounter.h"
#include "gameplay/ui/product/SaveMeButton.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "ui/DismissPopupButton.h"
#include "ui/PopupDismisser.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

void SaveMePopupTemplate::Build(GameObject& root) {
    W::Screen(root);
    auto& dismisser = root.AddComponent<Zelkor::UI::PopupDismisser>();
    // A stray tap beside the panel must not throw the offer away: the shade only blocks.
    W::Dimmer(root, P::Dim, false);
    GameObject& panel =
        W::TitledPanel("Panel", root, W::kCenter, {0, 0}, {540, 440}, "Keep running?");
    W::Slide(panel, Edge::Top, Edge::Top);
    W::Label("Pitch", panel, W::kTop, {0, -92}, {470, 34}, "Spend gems to run on from here.", 22,
             P::TextDark, TextAnchor::MiddleCenter);

    // What the player has to pay with: "You have" and the wallet beside a sunstone.
    GameObject& wallet = W::Node("Wallet", panel, W::kTop, {0, -128}, {300, 34});
    // The row is filled from the left: caption 0 to 120, gem 130 to 160, number 168 to 300, the
    // row's full width.
    W::Label("Caption", wallet, W::kLeft, {0, 0}, {120, 34}, "You have", 22, P::TextMuted,
             TextAnchor::MiddleRight);
    W::Picture("Gem", wallet, W::kLeft, {130, 0}, {30, 30}, MenuArt::Gem(30));
    GameObject& walletValue = W::Node("WalletValue", wallet, W::kLeft, {168, 0}, {132, 34});
    W::AddText(walletValue, "0", 24, P::TextDark, TextAnchor::MiddleLeft, true);
    walletValue.AddComponent<Product::UI::CoinsCounter>().format = "#,0";

    // The countdown: a draining bar and the seconds left.
    GameObject& countdown = W::Node("CountdownEffect", panel, W::kTop, {0, -174}, {420, 40});
    W::Picture("Track", countdown, W::kLeft, {0, 0}, {350, 24},
               MenuArt::Bar({350, 24}, P::PanelRim.WithAlpha(0.55f), P::PanelRim.WithAlpha(0.35f)));
    // 344 by 18 inside a track of 350 by 24, so 3 of the track shows on each side. The horizontal
    // fill type is what lets SetFillAmount shorten the bar without resizing it.
    auto& fill = W::Picture("Fill", countdown, W::kLeft, {3, 0}, {344, 18},
                            MenuArt::Bar({344, 18}, P::SunButtonTop, P::SunButtonLow));
    fill.SetType(Platform::Image::Type::Filled);
    fill.SetFillMethod(Platform::Image::FillMethod::Horizontal);
    // "5" matches kCountdownSeconds and stands until the first update writes the number; change
    // the two together.
    auto& seconds = W::Label("Seconds", countdown, W::kRight, {0, 0}, {56, 40}, "5", 34,
                             P::TextDark, TextAnchor::MiddleRight, true);
    auto& animator = countdown.AddComponent<Platform::Animator>();
    // Counts real time, so a slowed or stopped game clock doesn't stretch the offer.
    animator.SetUseUnscaledTime(true);
    Platform::Animator::State state;
    state.name = "Countdown";
    state.duration = kCountdownSeconds;
    // `fill` and `seconds` are themselves references, so the lambda reaches the components and not
    // locals of Build. Those components must live as long as the animator can call it.
    state.onUpdate = [&fill, &seconds](float t) {
        fill.SetFillAmount(1 - t);
        // Rounds up, so a second shows until it is fully used: at t = 0.1, 4.5 s are left and "5"
        // shows. The small 1e-4 keeps a product a hair above 4 from showing as 5. At t = 1 the
        // result is 0, and the check below stops a negative number should t pass 1.
        const int left = static_cast<int>(std::ceil(kCountdownSeconds * (1 - t) - 1e-4f));
        seconds.SetText(std::to_string(left < 0 ? 0 : left));
    };
    // Fires at the end of the state, where t is 1 and the bar is empty.
    state.events.push_back({1.0f, "CountdownOver", [&dismisser] { dismisser.Dismiss(); }});
    animator.AddState(std::move(state));

    // "Save me", then the price beside a sunstone.
    GameObject& save = W::Node("SaveMeButton", panel, W::kTop, {0, -236}, {400, 92});
    auto& face = W::AddImage(save, MenuArt::ButtonFace({400, 92}, Style::Sun), true);
    W::Label("Caption", save, W::kLeft, {24, 3}, {150, 60}, "Save me", 32, P::TextDark,
             TextAnchor::MiddleLeft, true);
    W::Picture("Gem", save, W::kRight, {-156, 3}, {46, 46}, MenuArt::Gem(46));
    // The label's object takes its name from SaveMeButton's own constant, so the name can't come
    // apart from the one that component declares.
    W::Label(std::string(Product::UI::SaveMeButton::PRICE_TEXT_NAME), save, W::kRight, {-22, 3},
             {140, 56}, "1,000", 34, P::TextDark, TextAnchor::MiddleRight, true);
    W::MakeButton(save, face);
    // Unlike the "No thanks" button, this one gets no DismissPopupButton: a click is left to
    // SaveMeButton alone.
    save.AddComponent<Product::UI::SaveMeButton>();

    GameObject& no = W::TextButton("NoThanksButton", panel, W::kBottom, {0, 28}, {240, 68},
                                   "No thanks", Style::Teal, MenuArt::Icon::None, 28);
    no.AddComponent<Zelkor::UI::DismissPopupButton>();
}

}  // namespace Content::Menus
