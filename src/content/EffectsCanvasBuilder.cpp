/*
 * Builds a canvas holding two effects that start hidden, and gives a CanvasEffects component a
 * pointer to each. Each effect function lays out its nodes under a CanvasGroup and passes Animate
 * a function of the progress t, from 0 to 1. That function works out scale, position and alpha
 * from t alone, so a replay needs nothing reset first.
 */
#include "content/EffectsCanvasBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "content/menus/GiftArt.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/CanvasEffects.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

namespace Content {

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;
using W = Menus::MenuWidgets;
using P = Menus::MenuPalette;

namespace {

// Fast at first, then slowing: 0 gives 0, 0.5 gives 0.75 and 1 gives 1.
float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

// An effect: hidden, on real time, playing `onUpdate` over `seconds` whenever it is shown
// and hiding itself at the end.
void Animate(GameObject& effect, float seconds, std::function<void(float)> onUpdate) {
    auto& animator = effect.AddComponent<Platform::Animator>();
    animator.SetUseUnscaledTime(true);
    Platform::Animator::State state;
    state.name = "Play";
    state.duration = seconds;
    state.onUpdate = std::move(onUpdate);
    // Time 1 is the end of the state, so hiding comes after the full play. The effect is captured
    // by reference, which holds because the animator is a component of that same object.
    state.events.push_back({1.0f, "Over", [&effect] { effect.SetActive(false); }});
    animator.AddState(std::move(state));
    effect.SetActive(false);
}

// Sunstones flying out of a flash where gems were spent.
GameObject& PurchaseEffect(GameObject& canvas) {
    GameObject& effect = W::Node("PurchaseEffect", canvas, W::kBottomLeft, W::kCenter, {0, 0},
                                 {200, 200});
    auto& group = effect.AddComponent<Platform::CanvasGroup>();
    // The effect is drawn in front of the menus, so its group must let pointers through to the
    // buttons underneath while it plays.
    group.SetBlocksRaycasts(false);
    GameObject& flash = W::Node("Flash", effect, W::kCenter, {0, 0}, {200, 200});
    W::AddImage(flash, Menus::MenuArt::Glow(200, P::SunGlow));
    constexpr int kGems = 8;
    std::vector<GameObject*> gems;
    for (int i = 0; i < kGems; ++i) {
        GameObject& gem = W::Node("Gem" + std::to_string(i), effect, W::kCenter, {0, 0}, {30, 30});
        W::AddImage(gem, i % 2 == 0 ? Menus::MenuArt::Gem(30) : Menus::GiftArt::Sparkle(30));
        gems.push_back(&gem);
    }
    // The vector of gems is copied into the function because the local one is gone once this call
    // returns, while group and flash refer to parts of the effect itself.
    Animate(effect, EffectsCanvasBuilder::kPurchaseSeconds,
            [&group, &flash, gems](float t) {
                const float out = EaseOut(t);
                flash.transform().SetLocalScale(
                    Vector3{0.3f + 0.9f * out, 0.3f + 0.9f * out, 1});
                // Opaque until 0.6, then a straight fade to nothing at the end: t = 0.8 gives 0.5.
                group.SetAlpha(t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f);
                for (std::size_t i = 0; i < gems.size(); ++i) {
                    // Spreads the gems evenly, 45 degrees apart for eight, with the ring turned by
                    // 0.3 radians. At t = 0.5 the eased progress is 0.75, so each gem is 71.25
                    // from the centre and the ring is lifted by 15.
                    const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> /
                                            static_cast<float>(gems.size()) +
                                        0.3f;
                    const float r = 95 * out;
                    Platform::RectTransform::Of(*gems[i]).SetAnchoredPosition(
                        {r * std::cos(angle), r * std::sin(angle) + 20 * out});
                }
            });
    return effect;
}

// A "x2" badge that pops up where doubled gems were paid, rises and fades.
GameObject& DoubleCoinsEffect(GameObject& canvas) {
    GameObject& effect = W::Node("DoubleCoinsEffect", canvas, W::kBottomLeft, W::kCenter, {0, 0},
                                 {120, 120});
    auto& group = effect.AddComponent<Platform::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    GameObject& badge = W::Node("Badge", effect, W::kCenter, {0, 0}, {92, 92});
    W::AddImage(badge, Menus::MenuArt::Burst(92));
    W::Label("Text", badge, W::kCenter, {0, 2}, {84, 50}, "x2", 38, P::TextDark,
             Platform::TextAnchor::MiddleCenter, true);
    Animate(effect, EffectsCanvasBuilder::kDoubleCoinsSeconds, [&group, &badge](float t) {
        // Pops past its size, settles, then rises and fades over the last third.
        float scale = 1;
        // Grows from 0 to 1.25 at t = 0.15, then shrinks back to 1 at t = 0.3; at 0.225 it is
        // 1.125.
        if (t < 0.15f) {
            scale = 1.25f * EaseOut(t / 0.15f);
        } else if (t < 0.3f) {
            scale = 1.25f - 0.25f * (t - 0.15f) / 0.15f;
        }
        badge.transform().SetLocalScale(Vector3{scale, scale, 1});
        // Held at 0 until t = 0.66 so the badge stays put and opaque; at 0.83 it is 0.5, which
        // puts the badge 25 up and half faded.
        const float late = std::max(0.0f, (t - 0.66f) / 0.34f);
        Platform::RectTransform::Of(badge).SetAnchoredPosition({0, 50 * late});
        group.SetAlpha(1 - late);
    });
    return effect;
}

}  // namespace

// The pointers stored in CanvasEffects are to children of the returned canvas, so they are good
// only as long as that canvas lives.
GameObject& EffectsCanvasBuilder::Build() {
    GameObject* canvasObject = GameObject::Create(kName);
    Platform::RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<Platform::Canvas>().SetSortingOrder(kSortingOrder);
    auto& effects = canvasObject->AddComponent<Product::UI::CanvasEffects>();
    effects.purchaseEffect = &PurchaseEffect(*canvasObject);
    effects.doublePointsEfect = &DoubleCoinsEffect(*canvasObject);
    return *canvasObject;
}

}  // namespace Content
