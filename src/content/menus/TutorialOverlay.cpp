/*
 * Lays out the first-run tutorial: a banner for the introduction and two hints, one for each half
 * of the screen. Build hands the timing to the tutorial component on the root and adds an animator
 * state that drives only the banner's opacity. Both take their length from the same constant, so
 * the banner has faded out when the tutorial's delay is over.
 */
#include "content/menus/TutorialOverlay.h"

#include <algorithm>

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "gameplay/ui/product/TutorialUI.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using W = MenuWidgets;
using P = MenuPalette;

namespace {

// One hint: a plate over its half, above the runner, with an icon, the action and the way.
GameObject& Hint(GameObject& root, const char* name, float anchorX, MenuArt::Icon icon,
                 const char* action, const char* how) {
    // The children are stacked down this height: the icon takes 12 to 72, the action 76 to 126 and
    // the way 130 to 160 of the 176 units. Making one taller means moving those below it.
    const Platform::Vector2 size{300, 176};
    GameObject& hint = W::Node(name, root, {anchorX, 0.56f}, {0.5f, 0.5f}, {0, 0}, size);
    W::AddImage(hint, MenuArt::Plate(size));
    W::Picture("Icon", hint, W::kTop, {0, -12}, {60, 60},
               MenuArt::IconSprite(icon, 60, P::Accent, P::Plate));
    W::Label("Text", hint, W::kTop, {0, -76}, {size.x - 20, 50}, action, 44, P::TextLight,
             TextAnchor::MiddleCenter, true);
    W::Label("How", hint, W::kTop, {0, -130}, {size.x - 20, 30}, how, W::kSmallSize,
             P::TextLightMuted, TextAnchor::MiddleCenter);
    return hint;
}

// Opacity of the introduction banner over the introduction: fades in, holds, fades out.
float BannerAlpha(float t) {
    // Takes t as a fraction from 0 to 1. The opacity is 0.5 at t = 0.075, 1 from 0.15 to 0.7, and
    // 0.5 again at 0.85. The max keeps a t past 1 from giving a negative opacity.
    if (t < 0.15f) return t / 0.15f;
    if (t > 0.7f) return std::max(0.0f, (1.0f - t) / 0.3f);
    return 1;
}

}  // namespace

void TutorialOverlay::Build(GameObject& root) {
    W::MakeFill(root);
    auto& tutorial = root.AddComponent<Product::UI::TutorialUI>();
    tutorial.GAMES_TO_SHOW_TUTORIAL = kGamesToShowTutorial;
    tutorial.delay = kIntroSeconds;

    GameObject& divider = W::Node("Divider", root, W::kCenter, {0, -80}, {4, 300});
    W::AddImage(divider, MenuArt::Bar({4, 300}, P::TextLight.WithAlpha(0.3f),
                                      P::TextLight.WithAlpha(0.05f)));

    GameObject& banner = W::Node("GetReady", root, {0.5f, 0.72f}, {0.5f, 0.5f}, {0, 0}, {420, 80});
    W::AddImage(banner, MenuArt::Plate({420, 80}));
    W::Label("Text", banner, W::kCenter, {0, 0}, {400, 70}, "Get ready!", 44, P::Accent,
             TextAnchor::MiddleCenter, true);
    auto& bannerAlpha = banner.AddComponent<Platform::CanvasGroup>();
    // Starts invisible, so the banner does not flash at full opacity before the animator's first
    // update.
    bannerAlpha.SetAlpha(0);
    bannerAlpha.SetBlocksRaycasts(false);

    // The hint names come from TutorialUI's own constants, which keeps the objects built here and
    // the component on the same strings.
    Hint(root, Product::UI::TutorialUI::JUMP_HINT_NAME, 0.25f, MenuArt::Icon::Jump, "Jump",
         "Tap the left half");
    Hint(root, Product::UI::TutorialUI::SHOOT_HINT_NAME, 0.75f, MenuArt::Icon::Shoot, "Shoot",
         "Tap the right half");

    // The introduction: the banner fades in and out over the tutorial's delay.
    auto& animator = root.AddComponent<Platform::Animator>();
    Platform::Animator::State intro;
    intro.name = "Intro";
    intro.duration = kIntroSeconds;
    // Holds a reference to the banner's CanvasGroup, so that component must live for as long as
    // this state can play.
    intro.onUpdate = [&bannerAlpha](float t) { bannerAlpha.SetAlpha(BannerAlpha(t)); };
    animator.AddState(std::move(intro));
}

}  // namespace Content::Menus
