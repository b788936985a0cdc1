/*
 * Checks how dragging scrolls a point, largely by calling the capture's handlers and FixedUpdate
 * directly and reading its fields. Pointer events record positions: lastPosition starts at the
 * press and currentPosition follows the pointer. A physics step turns their difference into a
 * velocity, weighs it against damped inertia, the edge springs or a snap target, and moves the
 * point. StepFrom isolates one such step, while the last test sends pointer input through whole
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/ScrollingDragInputCapture.h"
#include "unit/platform/canvas/CanvasFixture.h"

using Platform::GameObject;
using Platform::PointerEventData;
using Platform::RectTransform;
using Platform::Vector2;
using Zelkor::UI::ScrollingDragInputCapture;

namespace ScrollingDragInputCaptureTests {

// A full-screen drag area with the capture, scrolling a point; one physics step a frame.
class ScrollingDragInputCaptureTest : public CanvasTesting::CanvasFixture {
protected:
    ScrollingDragInputCaptureTest() {
        runtime.clock().SetFixedDeltaTime(1.0 / 60);
        point = &RectTransform::Of(
            *Element("point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}));
        area = Box("area", 0, 0, 960, 540);
        area->AddComponent<Platform::Image>();
        // The capture is added while its object is inactive so that the point and the range are in
        // place before the first enabling, which already moves the point.
        area->SetActive(false);
        capture = &area->AddComponent<ScrollingDragInputCapture>();
        capture->scrollingPoint = point;
        capture->minX = -1000;
        capture->maxX = 0;
        area->SetActive(true);
    }
    float X() const { return point->anchoredPosition().x; }
    // The physics step alone, from a given place and speed.
    void StepFrom(float x, float velocity) {
        // The step also reads lastPosition and currentPosition, which are left alone here: a
        // caller that wants no drag must make them equal first.
        capture->SetScrollingPoint(x);
        capture->velocity = velocity;
        capture->FixedUpdate();
    }
    PointerEventData Pointer(int id, Vector2 position, Vector2 delta = {}) {
        PointerEventData data;
        data.pointerId = id;
        data.position = position;
        // The event describes a pointer that covered delta since its press: position 520 with
        // delta 40 means a press at 480.
        data.pressPosition = position - delta;
        data.delta = delta;
        // Starts as true so that a test can see the capture withdraw the click.
        data.eligibleForClick = true;
        return data;
    }

    RectTransform* point = nullptr;
    GameObject* area = nullptr;
    ScrollingDragInputCapture* capture = nullptr;
};

TEST_F(ScrollingDragInputCaptureTest, DefaultsAndEnabling) {
    EXPECT_FLOAT_EQ(capture->dragSpeedFactor, 1);
    EXPECT_FLOAT_EQ(capture->damping, 0.5f);
    EXPECT_FLOAT_EQ(capture->edgeBumpDamping, 0.5f);
    EXPECT_FLOAT_EQ(capture->edgeFixVelocityFactor, 0.2f);
    EXPECT_FLOAT_EQ(capture->snapForce, 0.1f);
    EXPECT_FLOAT_EQ(capture->clickDeltaSqr, 4);
    // Negative infinity stands for "no snap target", since every finite value is a possible place
    // for the point.
    EXPECT_TRUE(std::isinf(capture->snapTo) && capture->snapTo < 0);
    EXPECT_FALSE(capture->isSnapped());
    EXPECT_FLOAT_EQ(capture->positionScalingFactor, 1);  // 960 pixels wide

    // Thirty frames bring the fixed time to about 0.5 s, so the interaction time checked below
    // cannot be the one left by the first enabling.
    Frames(30);
    capture->SetScrollingPoint(-300);
    EXPECT_FLOAT_EQ(X(), -300);
    area->SetActive(false);
    area->SetActive(true);  // enabling puts the point back at 0 and counts as interaction
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(capture->lastInteractionTime, static_cast<float>(Platform::Time::fixedTime()));
    EXPECT_GT(capture->lastInteractionTime, 0.4f);
}

TEST_F(ScrollingDragInputCaptureTest, PointerPixelsAreScaledToCanvasUnits) {
    // The screen is resized before the new capture is enabled, so its factor is 960 / 1920 = 0.5.
    // The press at 1000 - 40 = 960 pixels becomes 480 units, and the pointer at 1000 becomes 500.
    Platform::Screen::SetSize(1920, 1080);
    GameObject* other = GameObject::Create("other", canvasObject);
    other->SetActive(false);
    auto& wide = other->AddComponent<ScrollingDragInputCapture>();
    other->SetActive(true);
    EXPECT_FLOAT_EQ(wide.positionScalingFactor, 0.5f);
    PointerEventData begin = Pointer(0, {1000, 10}, {40, 0});
    wide.OnBeginDrag(begin);
    EXPECT_FLOAT_EQ(wide.lastPosition, 480);  // the press, 960 pixels
    wide.OnDrag(begin);
    EXPECT_FLOAT_EQ(wide.currentPosition, 500);
}

TEST_F(ScrollingDragInputCaptureTest, InertiaDecaysAndAFasterDragTakesOver) {
    struct Case {
        const char* what;
        float velocity, drag, expected;
    };
    // The old velocity is halved first and then compared with the drag. From 10 the inertia is 5:
    // a drag of 8 exceeds it and wins, a drag of 3 does not, and a drag of -2 wins despite its
    // size because it points the other way.
    const Case cases[] = {
        {"coasting halves the speed", 10, 0, 5},
        {"a faster drag takes over", 10, 8, 8},
        {"a slower drag leaves the inertia", 10, 3, 5},
        {"leftwards the same", -10, -8, -8},
        {"a slow leftward drag", -10, -3, -5},
        {"a drag against the inertia takes over", 10, -2, -2},
        {"at rest a drag sets the speed", 0, 6, 6},
    };
    for (const Case& c : cases) {
        capture->lastPosition = 100;
        capture->currentPosition = 100 + c.drag;
        StepFrom(-500, c.velocity);
        EXPECT_FLOAT_EQ(capture->velocity, c.expected) << c.what;
        EXPECT_FLOAT_EQ(X(), -500 + c.expected) << c.what;
        // The step uses up the drag by moving lastPosition to currentPosition; otherwise the same
        // finger movement would be applied again in the next step.
        EXPECT_FLOAT_EQ(capture->lastPosition, capture->currentPosition) << c.what;
    }
    // The factor scales the drag before it becomes a velocity: 5 units x 2 = 10.
    capture->dragSpeedFactor = 2;
    capture->lastPosition = 0;
    capture->currentPosition = 5;
    StepFrom(-500, 0);
    EXPECT_FLOAT_EQ(capture->velocity, 10);
}

TEST_F(ScrollingDragInputCaptureTest, SpringsPullBackInsideTheRangeAndBouncesKeepHalfTheirSpeed) {
    struct Case {
        const char* what;
        float x, velocity, expected;
    };
    // Outside the range the speed is the larger of two values, directed back inside: a fifth of
    // the distance outside, or half the damped speed. At -1010 with velocity -100, the spring
    // gives 10 x 0.2 = 2 and the bounce 50 x 0.5 = 25, so the point moves to -985.
    const Case cases[] = {
        // Beyond minX (-1000): the spring pulls back at a fifth of the distance outside.
        {"resting below the range", -1100, 0, 20},
        {"drifting further out", -1100, -20, 20},      // damped to -10, bounce 5 < spring 20
        {"a fast bounce", -1010, -100, 25},            // damped to -50, keeps half: 25 > 2
        {"already coming back fast", -1100, 100, 25},  // |50| x 0.5 = 25 > 20
        // Beyond maxX (0), mirrored.
        {"resting above the range", 100, 0, -20},
        {"a fast bounce off the top", 10, 100, -25},
        // Inside the range nothing pulls.
        {"inside", -500, 0, 0},
        {"on the edge", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Equal positions mean no drag, so only inertia and the springs act.
        capture->lastPosition = capture->currentPosition = 0;
        StepFrom(c.x, c.velocity);
        EXPECT_FLOAT_EQ(capture->velocity, c.expected) << c.what;
        EXPECT_FLOAT_EQ(X(), c.x + c.expected) << c.what;
    }
}

TEST_F(ScrollingDragInputCaptureTest, ASnapTargetGlidesATenthOfTheWayPerStepUntilADragClearsIt) {
    capture->snapTo = -400;
    EXPECT_TRUE(capture->isSnapped());
    // Each step covers a tenth of what is left: 0 to -40, then 360 x 0.1 = 36 to -76, then 324 x
    // 0.1 = 32.4 to -108.4.
    StepFrom(0, 0);
    EXPECT_FLOAT_EQ(X(), -40);
    capture->FixedUpdate();
    EXPECT_FLOAT_EQ(X(), -76);
    capture->velocity = 500;  // inertia does not matter while snapping
    capture->FixedUpdate();
    EXPECT_FLOAT_EQ(X(), -108.4f);
    // The distance shrinks by a factor of 0.9 per step and never jumps to zero, hence the check
    // with a tolerance.
    for (int i = 0; i < 200; ++i) capture->FixedUpdate();
    EXPECT_NEAR(X(), -400, 0.01f);

    PointerEventData event = Pointer(0, {500, 100}, {20, 0});
    capture->OnBeginDrag(event);
    EXPECT_FALSE(capture->isSnapped());
    // OnBeginDrag has already cleared the target, so it is set again to show that OnDrag clears it
    // by itself.
    capture->snapTo = -100;
    capture->OnDrag(event);
    EXPECT_FALSE(capture->isSnapped());
}

TEST_F(ScrollingDragInputCaptureTest, DragEventsTrackTheirPointerAndCancelClicks) {
    PointerEventData begin = Pointer(3, {520, 100}, {40, 0});
    // Lets the fixed time move on, so the interaction time must come from the drag and not from
    // enabling the area.
    Frames(3);
    capture->OnBeginDrag(begin);
    EXPECT_TRUE(capture->isDragging);
    EXPECT_EQ(capture->touchId, 3);
    EXPECT_FLOAT_EQ(capture->lastPosition, 480);
    EXPECT_FLOAT_EQ(capture->lastInteractionTime, static_cast<float>(Platform::Time::fixedTime()));

    struct Move {
        int pointer;
        Vector2 position, delta;
        bool stillClick;
        float current;
    };
    // The click limit applies to the squared length of the move: (2, 0) gives 4 and keeps the
    // click, (2, 1) gives 5 and cancels it. The row for pointer 4 keeps its click despite a long
    // move, and currentPosition stays at 524.
    const Move moves[] = {
        {3, {522, 100}, {2, 0}, true, 522},   // 4: not above clickDeltaSqr
        {3, {524, 101}, {2, 1}, false, 524},  // 5: above
        {4, {900, 100}, {50, 0}, true, 524},  // another finger: ignored
        {3, {500, 100}, {-24, 0}, false, 500},
    };
    for (const Move& m : moves) {
        // A fresh event per row starts eligible again, so each result depends on that move alone.
        PointerEventData e = Pointer(m.pointer, m.position, m.delta);
        capture->OnDrag(e);
        EXPECT_EQ(e.eligibleForClick, m.stillClick) << m.position.x;
        EXPECT_FLOAT_EQ(capture->currentPosition, m.current) << m.position.x;
    }
    Frames(2);
    capture->OnEndDrag(begin);
    EXPECT_FALSE(capture->isDragging);
    EXPECT_FLOAT_EQ(capture->lastInteractionTime, static_cast<float>(Platform::Time::fixedTime()));
}

TEST_F(ScrollingDragInputCaptureTest, ARealDragScrollsWithInertiaOnPhysicsStepsOnly) {
    // A button under the finger must not fire when the finger scrolls.
    GameObject* buttonObject = Box("button", 400, 200, 200, 100, area);
    buttonObject->AddComponent<Platform::Image>();
    auto& button = buttonObject->AddComponent<Platform::Button>();
    int clicks = 0;
    button.onClick().Add([&] { ++clicks; });

    Down({450, 250});
    Frame();
    Move({420, 250});  // past the drag threshold: the drag begins at the press (450)
    Frame();
    EXPECT_TRUE(capture->isDragging);
    EXPECT_FLOAT_EQ(X(), -30);
    Move({400, 250});
    Frame();
    // The last step left a velocity of -30, which damps to -15; the finger moved 420 to 400, so
    // -20 wins and -30 - 20 = -50.
    EXPECT_FLOAT_EQ(X(), -50);  // drag -20 beats the damped -15
    Up({400, 250});
    Frame();
    EXPECT_FALSE(capture->isDragging);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(X(), -60);  // coasting: -10
    Frame();
    EXPECT_FLOAT_EQ(X(), -65);

    // Paused: no physics steps, so the row rests where it is.
    Platform::Time::SetTimeScale(0);
    Frames(10);
    EXPECT_FLOAT_EQ(X(), -65);
    Platform::Time::SetTimeScale(1);
    Frame();
    // The velocity of -5 survives the pause and is halved by the first step after it: -65 - 2.5 =
    // -67.5.
    EXPECT_FLOAT_EQ(X(), -67.5f);
}

}  // namespace ScrollingDragInputCaptureTests
