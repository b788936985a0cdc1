/*
 * Steps UIMovable frame by frame to check how it slides a panel in from a screen edge and out to
 * one. A slide blends position, pivot and anchors together from a source to a target placement,
 * along an ease curve and on time that ignores the time scale. The flags isOnScreen, isMovingIn
 * and shouldHide carry the state from one call to the next and decide whether a new move starts,
 * turns back or is ignored. The last two tests add a UIManager, first for its move times and then
 * for the handover from one screen to another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "ui/UIManager.h"
#include "ui/UIMovable.h"
#include "ui/ZelkorMenu.h"
#include "unit/platform/canvas/CanvasFixture.h"
#include "utils/EaseUtils.h"

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using Zelkor::UI::UIMovable;
using Edge = UIMovable::ScreenEdge;

namespace UIMovableTests {

// A 200 x 100 panel centred on the 960 x 540 canvas, 30 right and 40 up, with a movable;
// the run is paused (time scale 0), as menus must move while it is.
class UIMovableTest : public CanvasTesting::CanvasFixture {
protected:
    UIMovableTest() {
        Platform::Time::SetTimeScale(0);
        panel = Element("panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 40}, {200, 100});
        rect = &RectTransform::Of(*panel);
        movable = &panel->AddComponent<UIMovable>();
        // The two edges differ, so a test can tell from pivot and anchors which one a move is
        // using.
        movable->moveInFromEdge = Edge::Left;
        movable->moveOutToEdge = Edge::Right;
    }
    // The time scale is global, so leaving it at 0 would pause the tests that run afterwards.
    ~UIMovableTest() override { Platform::Time::SetTimeScale(1); }

    // The panel's rectangle on screen (pixels, origin bottom left).
    Platform::Rect OnScreen() const {
        // Lays out first, so that a placement set just before, with no frame in between, already
        // shows in the rectangle.
        rect->UpdateLayout();
        return rect->GetWorldRect();
    }
    // Compares exactly, so a finished transition has to put back the original values themselves
    // and not a blend that comes close to them.
    bool AtRest() const {
        return rect->anchoredPosition() == Vector2(30, 40) &&
               rect->pivot() == Vector2(0.5f, 0.5f) && rect->anchorMin() == Vector2(0.5f, 0.5f) &&
               rect->anchorMax() == Vector2(0.5f, 0.5f);
    }
    // Frames until the transition ends (at most `limit`); the number it took.
    int FramesUntilStill(int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (!movable->IsMoving()) return i;
        }
        // -1 means the transition did not end within the limit, which also fails the lower bounds
        // that callers set on the count.
        return -1;
    }

    GameObject* panel = nullptr;
    RectTransform* rect = nullptr;
    UIMovable* movable = nullptr;
};

// The tolerance is for blended values in the middle of a transition; end placements are compared
// exactly.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(UIMovableTest, EdgePlacementChangesOnlyTheAxisThatCrossesTheEdge) {
    struct Case {
        Edge edge;
        Vector2 position, pivot, anchor;
    };
    // Values off the centre and different on each axis, so that a mix-up of x and y, or a reset to
    // the middle, shows.
    const Vector2 p{30, 40}, v{0.3f, 0.6f}, a{0.2f, 0.7f};
    // Pivot and anchor take opposite ends of the crossing axis. For Left, pivot x = 1 and anchor x
    // = 0 put the panel's right side on the canvas's left side, while y keeps 40, 0.6 and 0.7.
    const Case cases[] = {
        {Edge::Left, {0, 40}, {1, 0.6f}, {0, 0.7f}},
        {Edge::Right, {0, 40}, {0, 0.6f}, {1, 0.7f}},
        {Edge::Top, {30, 0}, {0.3f, 0}, {0.2f, 1}},
        {Edge::Bottom, {30, 0}, {0.3f, 1}, {0.2f, 0}},
        {Edge::None, p, v, a},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIMovable::SetPositionToEdge(p, c.edge), c.position) << static_cast<int>(c.edge);
        EXPECT_EQ(UIMovable::SetPivotToEdge(v, c.edge), c.pivot) << static_cast<int>(c.edge);
        EXPECT_EQ(UIMovable::SetAnchorToEdge(a, c.edge), c.anchor) << static_cast<int>(c.edge);
    }
    // The numbers of the edges are fixed, so a new edge must not renumber these.
    EXPECT_EQ(static_cast<int>(Edge::None), 0);
    EXPECT_EQ(static_cast<int>(Edge::Left), 1);
    EXPECT_EQ(static_cast<int>(Edge::Top), 2);
    EXPECT_EQ(static_cast<int>(Edge::Right), 3);
    EXPECT_EQ(static_cast<int>(Edge::Bottom), 4);
}

TEST_F(UIMovableTest, AtAnEdgeThePanelLiesJustOutsideTouchingIt) {
    struct Case {
        Edge edge;
        float left, bottom;  // of the panel's rectangle on screen
    };
    const Case cases[] = {
        {Edge::Left, -200, 260},    // right side on x = 0, y unchanged (270 + 40 - 50)
        {Edge::Right, 960, 260},    // left side on x = 960
        {Edge::Top, 410, 540},      // bottom side on y = 540, x unchanged (480 + 30 - 100)
        {Edge::Bottom, 410, -100},  // top side on y = 0
    };
    for (const Case& c : cases) {
        movable->MoveInFrom(c.edge);  // placed at the source at once
        const Platform::Rect r = OnScreen();
        EXPECT_FLOAT_EQ(r.x, c.left) << static_cast<int>(c.edge);
        EXPECT_FLOAT_EQ(r.y, c.bottom) << static_cast<int>(c.edge);
        // Both anchors move together, so the rectangle keeps the 200 x 100 of its size delta at
        // whichever edge it lies.
        EXPECT_FLOAT_EQ(r.width, 200);
        EXPECT_FLOAT_EQ(r.height, 100);
        // A move-in is ignored while another one runs and starts nothing while isOnScreen is set,
        // so both have to be over before the next edge is tried.
        FramesUntilStill();
        movable->isOnScreen = false;  // ready for the next edge
    }
}

TEST_F(UIMovableTest, MovesInWithEaseOutOnRealTimeWhilePaused) {
    EXPECT_FALSE(movable->IsMoving());
    EXPECT_TRUE(movable->shouldHide);
    EXPECT_EQ(movable->originalPosition, Vector2(30, 40));
    EXPECT_EQ(movable->originalPivot, Vector2(0.5f, 0.5f));

    movable->MoveIn();
    EXPECT_TRUE(movable->IsMoving());
    EXPECT_TRUE(movable->isMovingIn);
    EXPECT_FALSE(movable->shouldHide);
    // No UIManager exists in this test, so the default time applies.
    EXPECT_FLOAT_EQ(movable->transitionTime, Zelkor::UI::UIManager::DEFAULT_MOVE_IN_TIME);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 40));
    EXPECT_EQ(rect->pivot(), Vector2(1, 0.5f));
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0.5f));

    for (int i = 0; i < 12; ++i) Frame();  // 0.2 s of 0.4: e = sin(pi/4)
    const float e = Zelkor::Utils::EaseUtils::EaseOut(0.5f);
    // With e about 0.707, x is about 21.2, pivot x about 0.646 and anchor x about 0.354. The y
    // values stay, as the left edge is crossed along x.
    ExpectNear(rect->anchoredPosition(), {30 * e, 40}, "position");
    ExpectNear(rect->pivot(), {1 - 0.5f * e, 0.5f}, "pivot");
    ExpectNear(rect->anchorMin(), {0.5f * e, 0.5f}, "anchor min");
    ExpectNear(rect->anchorMax(), {0.5f * e, 0.5f}, "anchor max");
    EXPECT_FALSE(movable->isOnScreen);

    const int rest = FramesUntilStill();
    // The remaining 0.2 s is 12 frames of 1/60 s; one more is allowed because the summed frame
    // times can fall just short of the end.
    EXPECT_GE(rest, 12);
    EXPECT_LE(rest, 13);  // 0.4 s in all
    EXPECT_TRUE(movable->isOnScreen);
    EXPECT_TRUE(AtRest());
    EXPECT_TRUE(panel->activeSelf());

    // Already on screen: only the pending hide is cleared.
    movable->shouldHide = true;
    movable->MoveIn();
    EXPECT_FALSE(movable->shouldHide);
    EXPECT_FALSE(movable->IsMoving());
}

TEST_F(UIMovableTest, MovesOutWithEaseInAndHidesWhenTold) {
    movable->MoveIn();
    FramesUntilStill();
    movable->MoveOut(true);
    EXPECT_TRUE(movable->shouldHide);
    // Cleared when the move-out starts, not when it ends, whereas a move-in sets it only at its
    // end.
    EXPECT_FALSE(movable->isOnScreen);
    EXPECT_FLOAT_EQ(movable->transitionTime, Zelkor::UI::UIManager::DEFAULT_MOVE_OUT_TIME);
    EXPECT_TRUE(AtRest());  // a move-out starts at the resting placement

    for (int i = 0; i < 6; ++i) Frame();  // 0.1 s of 0.25
    // 0.1 s of 0.25 s is a progress of 0.4. Towards the right edge position x goes from 30 to 0,
    // pivot x from 0.5 to 0 and anchor x from 0.5 to 1.
    const float e = Zelkor::Utils::EaseUtils::EaseIn2(0.4f);
    ExpectNear(rect->anchoredPosition(), {30 - 30 * e, 40}, "position");
    ExpectNear(rect->pivot(), {0.5f - 0.5f * e, 0.5f}, "pivot");
    ExpectNear(rect->anchorMin(), {0.5f + 0.5f * e, 0.5f}, "anchor");

    const int rest = FramesUntilStill();
    EXPECT_GE(rest, 9);
    EXPECT_LE(rest, 10);  // 0.25 s in all
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(AtRest());  // put back for the next time it is shown
    EXPECT_FALSE(movable->isOnScreen);
}

TEST_F(UIMovableTest, AMoveOutNotToldToHideReappearsInPlace) {
    movable->MoveOutTo(Edge::Bottom, false);  // never moved in: starts from its placement
    EXPECT_TRUE(AtRest());
    Frame();
    EXPECT_LT(rect->anchoredPosition().y, 40);
    FramesUntilStill();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(AtRest());
    // The panel is visible at its resting placement, yet isOnScreen stays false: the flag follows
    // the moves, not what can be seen.
    EXPECT_FALSE(movable->isOnScreen);
}

TEST_F(UIMovableTest, InterruptedMovesStartFromWhereThePanelIs) {
    movable->MoveIn();
    for (int i = 0; i < 6; ++i) Frame();
    const Vector2 midway = rect->anchoredPosition();
    EXPECT_GT(midway.x, 0);
    EXPECT_LT(midway.x, 30);

    movable->MoveIn();  // a move-in while moving in is ignored
    EXPECT_EQ(rect->anchoredPosition(), midway);
    const float started = movable->transitionStartTime;

    movable->MoveOut(true);  // turns back from midway
    EXPECT_FALSE(movable->isMovingIn);
    // Starting at the resting placement, as an uninterrupted move-out does, would make the panel
    // jump.
    EXPECT_EQ(movable->sourcePosition, midway);
    EXPECT_EQ(rect->anchoredPosition(), midway);
    // Position x is 0 at the left and at the right edge alike; pivot and anchors tell the two
    // apart.
    EXPECT_EQ(movable->targetPosition, Vector2(0, 40));
    EXPECT_EQ(movable->targetPivot, Vector2(0, 0.5f));  // to the right edge
    // Turning back restarts the clock rather than using up the rest of the move-in.
    EXPECT_GT(movable->transitionStartTime, started);
    Frame();
    const Vector2 outward = rect->anchoredPosition();
    const float restarted = movable->transitionStartTime;
    movable->MoveOut(false);  // a move-out while moving out is ignored (but not hiding now)
    EXPECT_EQ(movable->transitionStartTime, restarted);
    // Although the move itself goes on unchanged, the ignored call still replaces the choice of
    // hiding at the end.
    EXPECT_FALSE(movable->shouldHide);
    EXPECT_EQ(rect->anchoredPosition(), outward);

    movable->MoveIn();  // reverses again, from where it is
    EXPECT_TRUE(movable->isMovingIn);
    EXPECT_EQ(movable->sourcePosition, outward);
    EXPECT_EQ(movable->sourcePivot, rect->pivot());
    FramesUntilStill();
    EXPECT_TRUE(movable->isOnScreen);
    EXPECT_TRUE(AtRest());
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(UIMovableTest, WithNoEdgeTheTransitionStillTakesItsTime) {
    movable->MoveInFrom(Edge::None);
    EXPECT_TRUE(AtRest());
    const int frames = FramesUntilStill();
    // Source and target are the same placement, but the move still runs for 0.4 s, or 24 frames,
    // and the one below for 0.25 s, or 15. Hiding and isOnScreen thus keep their usual timing.
    EXPECT_GE(frames, 24);
    EXPECT_LE(frames, 25);
    EXPECT_TRUE(movable->isOnScreen);
    movable->MoveOutTo(Edge::None, true);
    EXPECT_TRUE(AtRest());
    const int out = FramesUntilStill();
    EXPECT_GE(out, 15);
    EXPECT_LE(out, 16);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(UIMovableTest, StoppingAMoveOutKeepsThePanelShownWhereItIs) {
    movable->MoveIn();
    FramesUntilStill();
    movable->MoveOut(true);
    for (int i = 0; i < 5; ++i) Frame();
    const Vector2 frozen = rect->anchoredPosition();
    movable->StopMovingOut();
    EXPECT_FALSE(movable->IsMoving());
    EXPECT_TRUE(movable->isOnScreen);
    EXPECT_FALSE(movable->shouldHide);
    // 30 frames are twice the length of a whole move-out, so one that was still running would have
    // ended and hidden the panel.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(rect->anchoredPosition(), frozen);
    EXPECT_TRUE(panel->activeSelf());
    movable->MoveIn();  // counts as on screen: nothing moves
    EXPECT_FALSE(movable->IsMoving());
    EXPECT_EQ(rect->anchoredPosition(), frozen);

    // During a move-in it only cancels the pending hide.
    GameObject* other = Element("other", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    auto& second = other->AddComponent<UIMovable>();
    second.MoveInFrom(Edge::Top);
    // Set by hand, because starting the move-in has already cleared it.
    second.shouldHide = true;
    second.StopMovingOut();
    EXPECT_FALSE(second.shouldHide);
    EXPECT_TRUE(second.IsMoving());
    EXPECT_FALSE(second.isOnScreen);
}

TEST_F(UIMovableTest, HidingAndShowingAgain) {
    // Hide(false) acts only if shouldHide is set, while Hide(true) acts regardless. A move-in
    // clears the flag, so the same call further down leaves the panel active.
    movable->Hide(false);  // shouldHide starts true
    EXPECT_FALSE(panel->activeSelf());
    panel->SetActive(true);
    movable->MoveIn();
    FramesUntilStill();
    movable->Hide(false);  // moved in: not told to hide
    EXPECT_TRUE(panel->activeSelf());
    movable->Hide(true);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(movable->isOnScreen);
    panel->SetActive(true);  // shown again: no longer counted as on screen
    // If the flag outlived the hiding, the MoveIn below would take the panel for already in place
    // and start nothing.
    EXPECT_FALSE(movable->isOnScreen);
    movable->MoveIn();
    EXPECT_TRUE(movable->IsMoving());
}

TEST_F(UIMovableTest, TheMenuManagersTimesAreUsed) {
    GameObject* managerObject = GameObject::Create("UIManager");
    // Kept inactive while its fields are filled in, so that the manager is created with its canvas
    // and times already set.
    managerObject->SetActive(false);
    auto& manager = managerObject->AddComponent<Zelkor::UI::UIManager>();
    manager.canvas = canvas;
    manager.MOVE_IN_TIME = 1;
    manager.MOVE_OUT_TIME = 0.5f;
    managerObject->SetActive(true);
    ASSERT_EQ(Zelkor::UI::UIManager::instance, &manager);

    movable->MoveIn();
    EXPECT_FLOAT_EQ(movable->transitionTime, 1);
    const int in = FramesUntilStill();
    EXPECT_GE(in, 60);
    EXPECT_LE(in, 61);
    movable->MoveOut(true);
    EXPECT_FLOAT_EQ(movable->transitionTime, 0.5f);
    const int out = FramesUntilStill();
    EXPECT_GE(out, 30);
    EXPECT_LE(out, 31);
    // UIManager::instance is static and the other tests count on the default times, so this
    // manager must not outlive the test.
    GameObject::DestroyImmediate(managerObject);
}

TEST_F(UIMovableTest, MenusSlideOutAndInThroughTheMenuManagerWhilePaused) {
    using Zelkor::UI::Menu;
    // Two screens, each a panel that comes in from the left and leaves to the right.
    for (const char* path : {"Menus/MainMenu", "Menus/WeaponsMenu"}) {
        runtime.RegisterTemplate(path, [](GameObject& root) {
            root.AddComponent<Zelkor::UI::ZelkorMenu>();
            GameObject* content = GameObject::Create("content", &root);
            auto& r = RectTransform::Of(*content);
            r.SetSizeDelta({300, 200});
            r.SetAnchoredPosition({0, 0});
            auto& m = content->AddComponent<UIMovable>();
            m.moveInFromEdge = Edge::Left;
            m.moveOutToEdge = Edge::Right;
        });
    }
    GameObject* managerObject = GameObject::Create("UIManager");
    managerObject->SetActive(false);
    auto& manager = managerObject->AddComponent<Zelkor::UI::UIManager>();
    manager.canvas = canvas;
    managerObject->SetActive(true);
    // Finds the panel by the child name given in the template and dereferences each step
    // unchecked, so the menu must already be loaded.
    auto content = [&](Menu menu) -> UIMovable& {
        return *manager.GetMenu(menu, false)
                    ->gameObject()
                    .FindChild("content")
                    ->GetComponent<UIMovable>();
    };

    manager.MoveMenuIn(Menu::MainMenu);
    UIMovable& main = content(Menu::MainMenu);
    EXPECT_TRUE(main.isMovingIn);
    EXPECT_EQ(RectTransform::Of(main.gameObject()).anchorMin(), Vector2(0, 0.5f));  // at the left
    // The move-in takes 24 frames (0.4 s), with one to spare.
    Frames(25);
    EXPECT_TRUE(main.isOnScreen);

    manager.ToggleMenu(Menu::WeaponsMenu);
    EXPECT_FALSE(main.isMovingIn);
    EXPECT_TRUE(main.IsMoving());
    UIMovable& weapons = content(Menu::WeaponsMenu);  // loaded at once, held back
    EXPECT_FALSE(weapons.IsMoving());
    // 8 of the 15 frames of the move-out, so the anchor is between the middle (0.5) and the right
    // edge (1).
    Frames(8);
    EXPECT_GT(RectTransform::Of(main.gameObject()).anchorMin().x, 0.5f);  // on its way right
    Frames(9);  // past MOVE_OUT_TIME: the old screen is gone, the new one comes in
    EXPECT_FALSE(manager.GetMenu(Menu::MainMenu, false)->gameObject().activeSelf());
    EXPECT_TRUE(weapons.isMovingIn);
    // The new screen starts from the left edge, where anchor x is 0, and has not yet reached the
    // middle.
    EXPECT_LT(RectTransform::Of(weapons.gameObject()).anchorMin().x, 0.5f);
    Frames(25);
    EXPECT_TRUE(weapons.isOnScreen);
    EXPECT_EQ(RectTransform::Of(weapons.gameObject()).anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(manager.currentMenu, Menu::WeaponsMenu);
    GameObject::DestroyImmediate(managerObject);
}

}  // namespace UIMovableTests
