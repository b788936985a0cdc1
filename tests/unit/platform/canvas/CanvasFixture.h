/*
 * Gives canvas tests a ready scene and recorders for pointer events. The fixture sets the screen
 * size, makes a root canvas in its own runtime and offers helpers that place elements under it.
 * Pointer helpers only queue events; the following Frame call delivers them to the handlers, which
 * append to a log owned by the test, so one log shows the order of events across several objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/IBeginDragHandler.h"
#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IEndDragHandler.h"
#include "platform/canvas/IPointerClickHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"

namespace CanvasTesting {

using EventLog = std::vector<std::string>;

// Handlers that write "<object>:<event>" to a shared log, one interface each, so a test can
// give an object exactly the handlers it needs.
class DownRecorder : public Platform::Component, public Platform::IPointerDownHandler {
public:
    explicit DownRecorder(EventLog& log) : log_(log) {}
    void OnPointerDown(Platform::PointerEventData&) override {
        log_.push_back(gameObject().name() + ":down");
    }

private:
    // Held by reference, so the log must exist whenever a handler can run. The other recorders
    // follow the same rule.
    EventLog& log_;
};

class UpRecorder : public Platform::Component, public Platform::IPointerUpHandler {
public:
    explicit UpRecorder(EventLog& log) : log_(log) {}
    void OnPointerUp(Platform::PointerEventData&) override {
        log_.push_back(gameObject().name() + ":up");
    }

private:
    EventLog& log_;
};

class ClickRecorder : public Platform::Component, public Platform::IPointerClickHandler {
public:
    explicit ClickRecorder(EventLog& log) : log_(log) {}
    void OnPointerClick(Platform::PointerEventData& e) override {
        log_.push_back(gameObject().name() + ":click");
        // Each click overwrites this, so it holds the count of the latest click only.
        lastClickCount = e.clickCount;
    }
    int lastClickCount = 0;

private:
    EventLog& log_;
};

class DragRecorder : public Platform::Component,
                     public Platform::IBeginDragHandler,
                     public Platform::IDragHandler,
                     public Platform::IEndDragHandler {
public:
    explicit DragRecorder(EventLog& log) : log_(log) {}
    void OnBeginDrag(Platform::PointerEventData& e) override {
        log_.push_back(gameObject().name() + ":begin");
        // This is where the pointer went down, which can differ from where it was when the drag
        // began.
        beginPressPosition = e.pressPosition;
    }
    void OnDrag(Platform::PointerEventData& e) override {
        log_.push_back(gameObject().name() + ":drag");
        // One entry per drag event, in the order they arrived.
        deltas.push_back(e.delta);
    }
    void OnEndDrag(Platform::PointerEventData& e) override {
        log_.push_back(gameObject().name() + ":end");
        endPosition = e.position;
    }
    Platform::Vector2 beginPressPosition;
    Platform::Vector2 endPosition;
    std::vector<Platform::Vector2> deltas;

private:
    EventLog& log_;
};

// A runtime with a 960 x 540 screen and one root canvas, and helpers to place elements and
// to feed pointers through the runtime's input.
class CanvasFixture : public ::testing::Test {
protected:
    // The runtime member is already built when this body runs, so the canvas object is created
    // while it exists.
    CanvasFixture() {
        Platform::Screen::SetSize(960, 540);
        canvasObject = Platform::GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Platform::Canvas>();
    }
    // The screen size is static and outlives the runtime. Some tests double it, so it is put back
    // for whatever runs next.
    ~CanvasFixture() override { Platform::Screen::SetSize(960, 540); }

    // An element under `parent` (the canvas by default).
    Platform::GameObject* Element(const std::string& name, Platform::Vector2 anchorMin,
                                  Platform::Vector2 anchorMax, Platform::Vector2 pivot,
                                  Platform::Vector2 position, Platform::Vector2 size,
                                  Platform::GameObject* parent = nullptr) {
        // A null parent means the root canvas, so this helper never makes a root object.
        Platform::GameObject* o =
            Platform::GameObject::Create(name, parent != nullptr ? parent : canvasObject);
        auto& rt = Platform::RectTransform::Of(*o);
        rt.SetAnchorMin(anchorMin);
        rt.SetAnchorMax(anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        // With equal anchors, `size` is the element's own size and `position` places its pivot
        // relative to the anchor.
        rt.SetAnchoredPosition(position);
        return o;
    }
    // An element placed by its lower-left corner in the parent's lower-left corner.
    Platform::GameObject* Box(const std::string& name, float x, float y, float w, float h,
                              Platform::GameObject* parent = nullptr) {
        // With anchors and pivot all at zero, offsets of nested boxes simply add up: a box at 150
        // inside one at 100 starts at 250.
        return Element(name, {0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}, parent);
    }

    // The id tells pointers apart, so tests can use several at once; the short forms default to
    // pointer 0.
    void Queue(int id, Platform::PointerPhase phase, Platform::Vector2 p) {
        runtime.input().Queue(Platform::PointerEvent{id, phase, p});
    }
    void Down(Platform::Vector2 p, int id = 0) { Queue(id, Platform::PointerPhase::Down, p); }
    void Move(Platform::Vector2 p, int id = 0) { Queue(id, Platform::PointerPhase::Move, p); }
    void Up(Platform::Vector2 p, int id = 0) { Queue(id, Platform::PointerPhase::Up, p); }
    // The fixed step makes timing repeatable: six frames are a tenth of a second.
    void Frame() { runtime.Frame(1.0 / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Platform::EventSystem& events() { return Platform::EventSystem::Of(runtime); }

    Platform::Runtime runtime;
    // Both pointers are set in the constructor and never deleted by the fixture.
    Platform::GameObject* canvasObject = nullptr;
    Platform::Canvas* canvas = nullptr;
};

}  // namespace CanvasTesting
