/*
 * Turns arrow and confirm presses into a focused control and queued pointer events, once per
 * render event. Step drives it: it finishes an earlier tap, drops the focus where needed, rebuilds
 * targets_ from the live hierarchy, lets Move choose among them and stores the chosen rectangle.
 * Draw shows that stored rectangle, so the outline is as fresh as the last Step that collected
 * targets. focus_ is a bare pointer kept between frames, so it is read through focused(), which
 * checks that the object still lives.
 */
#include "platform/canvas/MenuFocus.h"

#include <cmath>
#include <limits>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/NamedControls.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Platform {

namespace {

// The pointer id of the focus's taps: apart from mouse buttons (0..) and fingers (10..).
constexpr int kFocusPointer = 9;

// Climbs the parents from `object`, so a hit on a control's label or icon counts as the control. A
// null object, as from a raycast that hit nothing, gives false.
bool IsAtOrUnder(const GameObject* object, const GameObject* control) {
    for (; object != nullptr; object = object->parent()) {
        if (object == control) return true;
    }
    return false;
}

// The two triangles share the diagonal from (x0, y0) to (x1, y1).
void AddQuad(DrawList& out, float x0, float y0, float x1, float y1, Color color) {
    const DrawVertex a{{x0, y0}, color, {}}, b{{x1, y0}, color, {}}, c{{x1, y1}, color, {}},
        d{{x0, y1}, color, {}};
    const DrawVertex triangles[6] = {a, b, c, a, c, d};
    out.AddTriangles(triangles, 6);
}

}  // namespace

// Without a current runtime nothing is hooked and runtime_ stays null, which focused() and Step
// test for.
MenuFocus::MenuFocus() {
    if (!Runtime::HasCurrent()) return;
    runtime_ = &Runtime::Current();
    hook_ = runtime_->onRender().Add([this] { Step(); });
}

MenuFocus::~MenuFocus() {
    if (runtime_ != nullptr) runtime_->onRender().Remove(hook_);
}

MenuFocus& MenuFocus::Of(Runtime& runtime) {
    return runtime.GetService<MenuFocus>();
}

// The object may have been destroyed since it took the focus, so the runtime is asked before the
// pointer is handed out.
GameObject* MenuFocus::focused() const {
    return focus_ != nullptr && runtime_ != nullptr && runtime_->IsAlive(focus_) ? focus_
                                                                                 : nullptr;
}

// focusRect_ can outlast the focus, because Step may clear focus_ and return early; testing
// focused() first hides such a leftover.
std::optional<Rect> MenuFocus::focusedRect() const {
    return focused() != nullptr ? focusRect_ : std::nullopt;
}

// Needs a non-null runtime_, which Step has checked. Layout comes first because the rectangles and
// raycasts below depend on it.
void MenuFocus::CollectTargets() {
    targets_.clear();
    CanvasSystem& canvases = CanvasSystem::Of(*runtime_);
    canvases.UpdateLayout();
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    std::vector<GameObject*>& stack = walk_;
    stack.clear();
    for (Canvas* canvas : canvases.RootCanvases()) stack.push_back(&canvas->gameObject());
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        // Skipping here, before the children are pushed, drops the whole inactive branch.
        if (!object->activeInHierarchy()) continue;
        // Pushed last to first, so the first child is popped first. A control's children are
        // pushed as well, so controls nested in it are found.
        for (std::size_t i = object->childCount(); i-- > 0;) stack.push_back(object->GetChild(i));
        if (!NamedControls::IsControl(*object) || !NamedControls::IsInteractable(*object)) {
            continue;
        }
        const auto* layout = dynamic_cast<const RectTransform*>(&object->transform());
        if (layout == nullptr) continue;
        const Rect rect = layout->GetWorldRect();
        // Both sides must reach 95%: on a 960 x 540 screen, 912 by 513 or more is left out, while
        // a 960 x 80 banner stays.
        if (rect.width >= width * 0.95f && rect.height >= height * 0.95f) continue;
        const Vector2 center = rect.center();
        if (!(center.x >= 0 && center.y >= 0 && center.x < width && center.y < height)) continue;
        if (!IsAtOrUnder(canvases.Raycast(center).gameObject, object)) continue;
        targets_.push_back({object, rect});
    }
}

const MenuFocus::Target* MenuFocus::Find(const GameObject* object) const {
    for (const Target& target : targets_) {
        if (target.object == object) return &target;
    }
    return nullptr;
}

// Chooses from targets_ as last collected. With no focus it picks a starting control and ignores
// `direction`; with one, the focus stays put when nothing lies that way.
void MenuFocus::Move(Vector2 direction) {
    const Target* from = Find(focused());
    if (from == nullptr) {
        // The largest control first (a screen's main action), the first in reading order
        // among equals; a strip across the whole screen (a banner) only when there is
        // nothing else.
        const float strip = static_cast<float>(Screen::width()) * 0.9f;
        const Target* first = nullptr;
        for (const Target& target : targets_) {
            if (first == nullptr) {
                first = &target;
                continue;
            }
            const bool isStrip = target.rect.width >= strip;
            const bool firstIsStrip = first->rect.width >= strip;
            // A strip and a non-strip are never compared by area: the non-strip wins however small
            // it is.
            if (isStrip != firstIsStrip) {
                if (firstIsStrip) first = &target;
                continue;
            }
            const float area = target.rect.width * target.rect.height;
            const float firstArea = first->rect.width * first->rect.height;
            const Vector2 c = target.center();
            const Vector2 f = first->center();
            // Areas within about 1% count as equal, so rounding in the layout does not decide.
            // Against 10000, an area of 10050 is a tie: the higher centre wins (y grows upwards),
            // then the one further left.
            if (area > firstArea * 1.01f ||
                (area >= firstArea * 0.99f && (c.y > f.y || (c.y == f.y && c.x < f.x)))) {
                first = &target;
            }
        }
        if (first != nullptr) focus_ = first->object;
        return;
    }
    // The nearest control ahead (within 45 degrees of the way), counting a step aside
    // twice as far as one straight on.
    const Vector2 origin = from->center();
    const Target* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& target : targets_) {
        if (&target == from) continue;
        const Vector2 offset = target.center() - origin;
        // `direction` is a unit vector along an axis, so the dot product is the distance straight
        // on and the cross product the distance sideways.
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
        // The minimum of 1 pixel drops controls behind or level with the origin.
        if (ahead < 1 || aside > ahead) continue;
        // Going right, an offset of (100, 0) scores 100, while (60, 30) scores 60 + 2 * 30 = 120,
        // so the aligned control wins though it is further away. On equal scores the first
        // collected stays.
        const float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = &target;
        }
    }
    if (best != nullptr) focus_ = best->object;
}

void MenuFocus::Step() {
    if (runtime_ == nullptr) return;
    Input& input = runtime_->input();
    // Comes before every early return, so a press sent by an earlier Step gets its release even if
    // the keys are now claimed or the focus is gone.
    if (releaseAt_) {
        input.Queue(PointerEvent{kFocusPointer, PointerPhase::Up, *releaseAt_});
        releaseAt_.reset();
    }
    for (const PointerEvent& event : input.pointerEvents()) {
        // The focus's own taps are left out, or confirming would clear the focus.
        if (event.phase == PointerPhase::Down && event.pointerId != kFocusPointer) {
            focus_ = nullptr;
        }
    }
    if (input.keysClaimed()) {
        focus_ = nullptr;
        return;
    }
    struct Way {
        Action action;
        Vector2 direction;
    };
    static constexpr Way kWays[] = {{Action::Up, {0, 1}},
                                    {Action::Down, {0, -1}},
                                    {Action::Left, {-1, 0}},
                                    {Action::Right, {1, 0}}};
    const bool confirm = input.GetActionDown(Action::Confirm);
    bool moved = false;
    for (const Way& way : kWays) moved = moved || input.GetActionDown(way.action);
    // Spares the layout and raycasts when there is nothing to do. While a control is focused they
    // run each time, so the outline follows it and a control that got covered is noticed.
    if (!moved && !confirm && focused() == nullptr) return;

    CollectTargets();
    // Done before moving, so an arrow pressed after the focused control was lost picks a starting
    // control afresh. It also clears a pointer to a destroyed object.
    if (Find(focused()) == nullptr) focus_ = nullptr;
    // Several arrows in one frame act in the order of kWays, each from where the previous one left
    // the focus.
    for (const Way& way : kWays) {
        if (input.GetActionDown(way.action)) Move(way.direction);
    }
    const Target* target = Find(focused());
    focusRect_ = target != nullptr ? std::optional<Rect>(target->rect) : std::nullopt;
    // A confirm in the same frame as an arrow is ignored, so a control that has just gained the
    // focus is not tapped at once.
    if (confirm && target != nullptr && !moved) {
        const Vector2 at = target->center();
        input.Queue(PointerEvent{kFocusPointer, PointerPhase::Down, at});
        // The position is kept rather than the control, so the release lands where the press did
        // even if the control moves or goes.
        releaseAt_ = at;
    }
}

void MenuFocus::Draw(DrawList& out) const {
    const std::optional<Rect> rect = focusedRect();
    if (!rect) return;
    // A light ring in a dark one, seen on light and dark buttons alike.
    const float scale = Canvas::DefaultScaleFactor();
    const float light = kOutline * scale;
    const float dark = light * 0.6f;
    const Color darkColor(0.12f, 0.08f, 0.1f, 0.9f);
    const Color lightColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Draws a frame `width` thick, starting `inset` outside the rectangle. The side strips stop
    // short of the other two, so the translucent dark colour is not laid twice at the corners.
    auto ring = [&](float inset, float width, Color color) {
        const float x0 = rect->x - inset - width, y0 = rect->y - inset - width;
        const float x1 = rect->xMax() + inset + width, y1 = rect->yMax() + inset + width;
        AddQuad(out, x0, y0, x1, y0 + width, color);
        AddQuad(out, x0, y1 - width, x1, y1, color);
        AddQuad(out, x0, y0 + width, x0 + width, y1 - width, color);
        AddQuad(out, x1 - width, y0 + width, x1, y1 - width, color);
    };
    // At scale 1 the light ring covers 0 to 3 pixels outside the control and the dark one 3 to
    // 4.8.
    ring(light, dark, darkColor);
    ring(0, light, lightColor);
}

}  // namespace Platform
