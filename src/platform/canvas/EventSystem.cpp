/*
 * Turns the frame's raw pointer events into handler calls for presses, releases, clicks and drags.
 * A hook on the runtime's frame start feeds Process, which keeps one slot per pointer and passes
 * each event to Press, Move or Release; these raycast through CanvasSystem to find the object
 * under the pointer. Handlers may destroy objects, so stored object pointers are checked with
 * Alive before later use. A released slot lasts until the next Process, and its click history
 * outlives it so that multiple clicks can be counted.
 */
#include "platform/canvas/EventSystem.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/ExecuteEvents.h"
#include "platform/canvas/IBeginDragHandler.h"
#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IEndDragHandler.h"
#include "platform/canvas/IPointerClickHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/scene/Runtime.h"

namespace Platform {

EventSystem::EventSystem() {
    if (!Runtime::HasCurrent()) return;
    runtime_ = &Runtime::Current();
    Runtime* runtime = runtime_;
    frameHook_ = runtime_->onFrameStart().Add(
        [this, runtime] { Process(runtime->input().pointerEvents()); });
}

EventSystem::~EventSystem() {
    // The hook captures `this`, so it must be gone before the object is.
    if (runtime_ != nullptr) runtime_->onFrameStart().Remove(frameHook_);
}

EventSystem& EventSystem::Of(Runtime& runtime) {
    return runtime.GetService<EventSystem>();
}

EventSystem& EventSystem::Current() {
    return Of(Runtime::Current());
}

float EventSystem::dragThreshold() const {
    // The threshold grows with the screen: where the default scale factor is 2, the drag distance
    // in pixels is doubled.
    return pixelDragThreshold_ * Canvas::DefaultScaleFactor();
}

bool EventSystem::Alive(const GameObject* object) const {
    return object != nullptr && runtime_ != nullptr && runtime_->IsAlive(object);
}

EventSystem::Slot& EventSystem::SlotFor(int pointerId) {
    Slot& slot = pointers_[pointerId];
    if (!slot.data) {
        slot.data = std::make_unique<PointerEventData>();
        slot.data->pointerId = pointerId;
        auto it = history_.find(pointerId);
        // A returning pointer takes back its last press target and its click time and count. The
        // entry is then erased, as the slot holds them from here on.
        if (it != history_.end()) {
            if (Alive(it->second.lastPress)) slot.data->lastPress = it->second.lastPress;
            slot.data->clickTime = it->second.clickTime;
            slot.data->clickCount = it->second.clickCount;
            history_.erase(it);
        }
    }
    return slot;
}

void EventSystem::DropDeadObjects(PointerEventData& d) const {
    for (GameObject** object :
         {&d.pointerPress, &d.lastPress, &d.rawPointerPress, &d.pointerDrag}) {
        if (*object != nullptr && !Alive(*object)) *object = nullptr;
    }
    // The raycast is cleared as a whole, so its graphic does not outlive the object it belonged
    // to.
    for (RaycastResult* r : {&d.pointerCurrentRaycast, &d.pointerPressRaycast}) {
        if (r->gameObject != nullptr && !Alive(r->gameObject)) r->Clear();
    }
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
    if (runtime_ == nullptr) return {};
    return CanvasSystem::Of(*runtime_).Raycast(screenPoint);
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
    if (runtime_ == nullptr) return;
    // Pointers let go of in an earlier frame are forgotten.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // Released slots are kept until now so that the pointer's data can still be queried during
        // the frame of its release. This runs even while the system is disabled, before the check
        // below.
        if (!it->second.released) {
            ++it;
            continue;
        }
        const PointerEventData& d = *it->second.data;
        history_[it->first] = {d.lastPress, d.clickTime, d.clickCount};
        it = pointers_.erase(it);
    }
    if (!enabled_) return;
    for (const PointerEvent& event : events) {
        // Repeated before each event, because handlers run for the previous one may have destroyed
        // objects that any pointer still refers to.
        for (auto& [id, slot] : pointers_) DropDeadObjects(*slot.data);
        Slot& slot = SlotFor(event.pointerId);
        PointerEventData& data = *slot.data;
        switch (event.phase) {
            case PointerPhase::Down:
                // A press without a release of the same pointer first lets go of it.
                if (data.pressed) Release(data, data.position);
                slot.released = false;
                Press(data, event.position);
                break;
            case PointerPhase::Move:
                Move(data, event.position);
                break;
            case PointerPhase::Up:
                if (data.pressed) {
                    Release(data, event.position);
                } else {
                    // An Up without a press only updates the position and what lies under it; no
                    // handler is called for the release.
                    Move(data, event.position);
                }
                slot.released = true;
                break;
        }
    }
}

void EventSystem::Press(PointerEventData& d, Vector2 position) {
    d.position = position;
    d.delta = {};
    d.pressPosition = position;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressed = true;
    d.pointerCurrentRaycast = Raycast(position);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* over = d.pointerCurrentRaycast.gameObject;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, d, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    // The down handler may have destroyed the object under the pointer, so it is checked again
    // before the searches below start from it.
    if (!Alive(over)) over = nullptr;
    // With no down handler, the nearest click handler becomes the press target, so an object that
    // handles only clicks can still be clicked.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (!Alive(pressed)) pressed = nullptr;

    double now = runtime_->clock().realtimeSinceStartup();
    // Only a press on the same target soon after the previous press raises the count: three quick
    // presses on one object count 1, 2, 3, and a different target starts again at 1. Time is
    // measured from press to press.
    if (pressed != nullptr && pressed == d.lastPress && now - d.clickTime < kMultiClickInterval) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // Looked up separately from the press target, so a button inside a draggable parent can take
    // the press while the parent takes the drag.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
}

void EventSystem::Move(PointerEventData& d, Vector2 position) {
    // The difference must be taken before the stored position is overwritten.
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = Raycast(position);
    if (d.pressed) ProcessDrag(d);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    if (d.pointerDrag == nullptr || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        float threshold = dragThreshold();
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) from the
        // press point gives 100 against 100 and starts the drag, as only shorter distances are
        // held back.
        if (d.useDragThreshold &&
            (d.pressPosition - d.position).sqrMagnitude() < threshold * threshold) {
            return;
        }
        d.dragging = true;
        // Cleared before the handler runs, so that letting go after a drag does not count as a
        // click.
        d.eligibleForClick = false;
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag, d, &IBeginDragHandler::OnBeginDrag,
                                                  "OnBeginDrag");
        if (!Alive(d.pointerDrag)) d.pointerDrag = nullptr;
    }
    // A press target other than the drag target is let go of when the drag begins.
    if (d.pointerPress != nullptr && d.pointerPress != d.pointerDrag) {
        GameObject* press = d.pointerPress;
        // The press is remembered and cleared before the call, so Release finds no press target
        // and does not send a second OnPointerUp.
        d.lastPress = press;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
        ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp,
                                                  "OnPointerUp");
    }
    if (Alive(d.pointerDrag)) {
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag, d, &IDragHandler::OnDrag, "OnDrag");
    }
}

void EventSystem::Release(PointerEventData& d, Vector2 position) {
    // A release elsewhere counts as a last move, which may start a drag and so take away the press
    // and the click. The press target is therefore read only afterwards.
    if (position != d.position) {
        Move(d, position);
    } else {
        d.delta = {};
        d.pointerCurrentRaycast = Raycast(position);
    }
    GameObject* press = Alive(d.pointerPress) ? d.pointerPress : nullptr;
    if (press != nullptr) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp,
                                                  "OnPointerUp");
    }
    GameObject* over = d.pointerCurrentRaycast.gameObject;
    GameObject* upHandler =
        Alive(over) ? ExecuteEvents::GetEventHandler<IPointerClickHandler>(over) : nullptr;
    // A click needs the release to lead to the same object as the press. Letting go over a child
    // without its own click handler still counts, since the search goes up to the parent.
    if (press != nullptr && Alive(press) && press == upHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, d, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    }
    d.eligibleForClick = false;
    // After a drag took the press away there is no target here, and the value set in ProcessDrag
    // stays.
    if (press != nullptr) d.lastPress = press;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // The end of a drag is sent after the up and click calls, and only if the drag really began
    // and its target still exists.
    if (d.dragging && Alive(d.pointerDrag)) {
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag, d, &IEndDragHandler::OnEndDrag,
                                                "OnEndDrag");
    }
    d.dragging = false;
    d.pointerDrag = nullptr;
    d.pressed = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // An unknown pointer gives false, as does one whose object has been destroyed since its last
    // raycast.
    return it != pointers_.end() && Alive(it->second.data->pointerCurrentRaycast.gameObject);
}

bool EventSystem::IsPointerOverGameObject() const {
    for (const auto& [id, slot] : pointers_) {
        if (Alive(slot.data->pointerCurrentRaycast.gameObject)) return true;
    }
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? it->second.data.get() : nullptr;
}

}  // namespace Platform
