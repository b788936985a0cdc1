/*
 * Turns the screen size and a reference resolution into one scale factor and writes it, with a
 * matching size and centre, into the root canvas's rectangle. Scale and size are worked out afresh
 * on each call from Screen and the outermost enabled canvas, so a resize or a canvas switched on
 * or off shows at the next call. Enabling links the canvas to its rectangle and registers it with
 * CanvasSystem, which drives each root before walking its elements; disabling undoes both.
 */
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"

namespace Platform {

void Canvas::SetReferenceResolution(Vector2 resolution) {
    if (resolution.x > 0 && resolution.y > 0) referenceResolution_ = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // Written as a negated test so that NaN fails it too; the fallback of 1 lets callers divide by
    // the result.
    if (!(screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0)) return 1;
    match = std::clamp(match, 0.0f, 1.0f);
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    // Blending logarithms makes doubling and halving cancel out. A 1920 x 540 screen with a 960 x
    // 540 reference gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41, where a plain average
    // would give 1.5.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::DefaultScaleFactor() {
    return ScaleFactorFor(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
        {kReferenceWidth, kReferenceHeight}, 0.5f);
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    return ScaleFactorFor(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
        root.referenceResolution_, root.matchWidthOrHeight_);
}

Vector2 Canvas::size() const {
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return screen / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p != nullptr; p = p->parent()) {
        // A disabled canvas above does not count, so this one acts as a root for as long as the
        // upper one is off.
        if (Canvas* c = p->GetComponent<Canvas>(); c != nullptr && c->enabled()) return false;
    }
    return true;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p != nullptr; p = p->parent()) {
        // Overwritten at each match instead of stopping at the first, so the last one kept is the
        // outermost.
        if (Canvas* c = p->GetComponent<Canvas>(); c != nullptr && c->enabled()) root = c;
    }
    return *root;
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Canvas::DriveRootTransform() const {
    if (!isRootCanvas()) return;
    auto* rt = gameObject().transform().As<RectTransform>(kRectTransform);
    if (rt == nullptr) return;
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    float scale = scaleFactor();
    Vector2 center = screen / 2;
    // With a 1920 x 1080 screen and the default reference the scale is 2: the size becomes 960 x
    // 540 units and the centre (960, 540) pixels.
    rt->sizeDelta_ = screen / scale;
    rt->pivot_ = {0.5f, 0.5f};
    rt->anchoredPosition_ = center;
    Vector3 local = rt->localPosition();
    // The setters here run only when a value differs, and z is carried over, so an unchanged
    // screen causes no transform writes.
    if (local.x != center.x || local.y != center.y)
        rt->SetLocalPosition({center.x, center.y, local.z});
    // Set even when the position already matched, so it agrees with the local x and y on every
    // path.
    rt->written_ = center;
    Vector3 s = rt->localScale();
    if (s.x != scale || s.y != scale) rt->SetLocalScale({scale, scale, s.z});
    if (rt->localRotation() != 0) rt->SetLocalRotation(0);
}

void Canvas::BuildDrawList(DrawList& out) {
    CanvasSystem::Current().BuildDrawList(out);
}

void Canvas::ForceUpdateCanvases() {
    CanvasSystem::Current().UpdateLayout();
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    RectTransform::Of(gameObject()).drivingCanvas_ = this;
    Runtime& runtime = Runtime::Current();
    runtime.GetService<CanvasSystem>().Register(this);
    // Pointers reach canvases through the event system, so it exists from the first canvas.
    runtime.GetService<EventSystem>();
}

void Canvas::OnDisable() {
    if (auto* rt = gameObject().transform().As<RectTransform>(kRectTransform)) {
        // Another canvas on the same object may have taken the link since, and its claim must
        // stay.
        if (rt->drivingCanvas_ == this) rt->drivingCanvas_ = nullptr;
    }
    if (auto* system = Runtime::Current().FindService<CanvasSystem>()) system->Unregister(this);
}

}  // namespace Platform
