/*
 * Finds controls by their object's name and tells where they can be pressed. ControlsCalled walks
 * the active objects under the root canvases and keeps those that IsControl accepts; Pressable
 * then narrows them by interactability and position and returns their centres in reading order,
 * while Shown asks just whether there are any. Nothing is cached, so each call reflects the
 * hierarchy at that moment.
 */
#include "platform/canvas/NamedControls.h"

#include <algorithm>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/IPointerClickHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

// The height is kept to judge which controls share a row.
struct Found {
    Vector2 center;
    float height = 0;
};

// Every active control called `name` at or under `object`, depth first.
void Collect(const GameObject& object, const std::string& name,
             std::vector<const GameObject*>& out) {
    // Ends the walk for the whole branch, not just this object.
    if (!object.activeInHierarchy()) return;
    if (object.name() == name && NamedControls::IsControl(object)) out.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), name, out);
}

// Names need not be unique: every match is returned, in canvas order and then hierarchy order.
std::vector<const GameObject*> ControlsCalled(Runtime& runtime, const std::string& name) {
    std::vector<const GameObject*> found;
    for (const Canvas* canvas : CanvasSystem::Of(runtime).RootCanvases()) {
        Collect(canvas->gameObject(), name, found);
    }
    return found;
}

}  // namespace

// One enabled component that handles a pointer down or a click is enough; whether the object is
// active is left to the caller.
bool NamedControls::IsControl(const GameObject& object) {
    for (std::size_t i = 0, n = object.componentCount(); i < n; ++i) {
        const Component* component = object.GetComponentAt(i);
        if (!component->enabled()) continue;
        if (dynamic_cast<const IPointerDownHandler*>(component) != nullptr ||
            dynamic_cast<const IPointerClickHandler*>(component) != nullptr) {
            return true;
        }
    }
    return false;
}

bool NamedControls::IsInteractable(const GameObject& object) {
    // A button answers for itself; other controls depend on their canvas groups alone.
    if (const Button* button = object.GetComponent<Button>()) return button->IsInteractable();
    return CanvasGroup::AllowsInteraction(object);
}

std::vector<Vector2> NamedControls::Pressable(Runtime& runtime, const std::string& name) {
    // The rectangles read below come from the layout, so it is brought up to date first.
    CanvasSystem::Of(runtime).UpdateLayout();
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    std::vector<Found> found;
    for (const GameObject* object : ControlsCalled(runtime, name)) {
        if (!IsInteractable(*object)) continue;
        const auto* layout = dynamic_cast<const RectTransform*>(&object->transform());
        if (layout == nullptr) continue;
        // A root canvas's world space is screen pixels.
        const Rect rect = layout->GetWorldRect();
        const Vector2 center{rect.x + rect.width / 2, rect.y + rect.height / 2};
        // The far edges are excluded: on a 960 pixel wide screen a centre at x = 960 is out.
        if (!(center.x >= 0 && center.y >= 0 && center.x < width && center.y < height)) continue;
        found.push_back({center, rect.height});
    }
    // Top rows first; then each row, as gathered around its first control, left to right.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.center.y > b.center.y; });
    std::vector<Vector2> ordered;
    for (std::size_t row = 0; row < found.size();) {
        const float top = found[row].center.y;
        // Half the first control's height, measured from that control and not from its neighbour,
        // so a slanting line of controls cannot chain into one row. With a first centre at y = 500
        // and height 40, one at 490 joins the row and one at 450 starts the next.
        const float reach = found[row].height / 2;
        // Starting one past `row` means each pass takes at least one control, so the loop ends
        // even with zero heights.
        std::size_t end = row + 1;
        while (end < found.size() && top - found[end].center.y <= reach) ++end;
        std::stable_sort(found.begin() + static_cast<std::ptrdiff_t>(row),
                         found.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Found& a, const Found& b) { return a.center.x < b.center.x; });
        for (std::size_t i = row; i < end; ++i) ordered.push_back(found[i].center);
        row = end;
    }
    return ordered;
}

// Needs no layout: a control that is off the screen or not interactable still counts.
bool NamedControls::Shown(Runtime& runtime, const std::string& name) {
    return !ControlsCalled(runtime, name).empty();
}

}  // namespace Platform
