#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "CanvasFixture.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

using namespace Platform;
using CanvasTesting::CanvasFixture;
using CanvasTesting::ClickRecorder;
using CanvasTesting::DownRecorder;
using CanvasTesting::DragRecorder;
using CanvasTesting::EventLog;
using CanvasTesting::UpRecorder;

namespace {

class EventSystemTest : public CanvasFixture {
protected:
    // A box with an image (a raycast target).
    GameObject* Target(const std::string& name, float x, float y, float w, float h,
                       GameObject* parent = nullptr) {
        GameObject* o = Box(name, x, y, w, h, parent);
        o->AddComponent<Image>();
        return o;
    }
    void AllHandlers(GameObject* o) {
        o->AddComponent<DownRecorder>(log);
        o->AddComponent<UpRecorder>(log);
        o->AddComponent<ClickRecorder>(log);
    }
    std::string HitName(Vector2 p) {
        RaycastResult hit = events().Raycast(p);
        return hit.isValid() ? hit.gameObject->name() : "";
    }
    void Tap(Vector2 p, int id = 0) {
        Down(p, id);
        Frame();
        Up(p, id);
        Frame();
    }

    EventLog log;
};

TEST_F(EventSystemTest, HitTestingTakesTheFrontmostEligibleGraphic) {
    GameObject* back = Target("back", 0, 0, 400, 400);
    GameObject* middle = Target("middle", 50, 50, 200, 200);
    GameObject* front = Target("front", 50, 50, 50, 50, middle);  // a child draws over its parent
    GameObject* top = GameObject::Create("Top");
    Canvas& topCanvas = top->AddComponent<Canvas>();
    GameObject* overlay = Target("overlay", 300, 300, 50, 50, top);
    const Vector2 inFront{120, 120}, inMiddle{60, 60}, inOverlay{310, 310};

    struct Step {
        const char* what;
        std::function<void()> change;
        std::string atFront, atMiddle, atOverlay;
    };
    const Step steps[] = {
        {"as built", [] {}, "front", "middle", "overlay"},
        {"front not a raycast target",
         [&] { front->GetComponent<Image>()->SetRaycastTarget(false); }, "middle", "middle",
         "overlay"},
        {"middle's image disabled", [&] { middle->GetComponent<Image>()->SetEnabled(false); },
         "back", "back", "overlay"},
        {"both back on",
         [&] {
             front->GetComponent<Image>()->SetRaycastTarget(true);
             middle->GetComponent<Image>()->SetEnabled(true);
         },
         "front", "middle", "overlay"},
        {"group lets pointers through",
         [&] { middle->AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, "back", "back",
         "overlay"},
        {"a child group cannot block again",
         [&] { front->AddComponent<CanvasGroup>().SetBlocksRaycasts(true); }, "back", "back",
         "overlay"},
        {"unless it ignores its parents",
         [&] { front->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true); }, "front", "back",
         "overlay"},
        {"a group that is not interactable still blocks",
         [&] {
             middle->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
             middle->GetComponent<CanvasGroup>()->SetInteractable(false);
         },
         "front", "middle", "overlay"},
        {"middle inactive (and its child)", [&] { middle->SetActive(false); }, "back", "back",
         "overlay"},
        {"the other canvas behind", [&] { topCanvas.SetSortingOrder(-1); }, "back", "back", "back"},
        {"the other canvas in front again", [&] { canvas->SetSortingOrder(-2); }, "back", "back",
         "overlay"},
        {"back inactive", [&] { back->SetActive(false); }, "", "", "overlay"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(HitName(inFront), step.atFront) << step.what;
        EXPECT_EQ(HitName(inMiddle), step.atMiddle) << step.what;
        EXPECT_EQ(HitName(inOverlay), step.atOverlay) << step.what;
    }
    (void)overlay;
}

TEST_F(EventSystemTest, MasksHideWhatLiesOutsideThemFromPointers) {
    GameObject* window = Box("window", 100, 100, 100, 100);
    window->AddComponent<RectMask>();
    GameObject* inner = Box("inner", 50, 50, 100, 100, window);
    inner->AddComponent<RectMask>();
    Target("content", -100, -100, 400, 400, inner);
    EXPECT_EQ(HitName({160, 160}), "content");  // inside both masks
    EXPECT_EQ(HitName({120, 120}), "");         // inside the outer mask only
    EXPECT_EQ(HitName({220, 220}), "");         // inside the inner mask only
    EXPECT_EQ(HitName({50, 50}), "");           // inside the content only

    // Every graphic under a point, front to back: "cover" is a later sibling of the window,
    // so it draws (and is hit) in front of the window's content.
    Target("cover", 0, 0, 960, 540);
    std::vector<RaycastResult> all;
    CanvasSystem::Of(runtime).RaycastAll({160, 160}, all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject->name(), "cover");
    EXPECT_EQ(all[1].gameObject->name(), "content");
    EXPECT_GT(all[0].depth, all[1].depth);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerOfTheirKind) {
    GameObject* panel = Box("panel", 0, 0, 500, 500);
    AllHandlers(panel);
    GameObject* row = Box("row", 0, 0, 300, 300, panel);
    row->AddComponent<ClickRecorder>(log);
    GameObject* icon = Target("icon", 10, 10, 50, 50, row);
    Target("bare", 400, 400, 50, 50, panel);

    // The icon has no handlers: the down goes up to the panel, which takes the press; the
    // row is the nearest click handler but did not take the press, so nothing clicks.
    Tap({20, 20});
    EXPECT_EQ(log, (EventLog{"panel:down", "panel:up"}));

    // Without the panel's down handler the row (nearest click handler) takes the press.
    log.clear();
    panel->GetComponent<DownRecorder>()->SetEnabled(false);
    Tap({20, 20});
    // Up goes to the press target only, and the row has no up handler.
    EXPECT_EQ(log, (EventLog{"row:click"}));

    // A graphic straight under the panel bubbles to it for every kind.
    log.clear();
    panel->GetComponent<DownRecorder>()->SetEnabled(true);
    Tap({410, 410});
    EXPECT_EQ(log, (EventLog{"panel:down", "panel:up", "panel:click"}));

    // Handlers on an inactive object or disabled ones do not count; the hit falls through.
    log.clear();
    row->GetComponent<ClickRecorder>()->SetEnabled(false);
    Tap({20, 20});
    EXPECT_EQ(log, (EventLog{"panel:down", "panel:up", "panel:click"}));
    (void)icon;
}

TEST_F(EventSystemTest, AShortMoveStaysAClickAndALongOneBecomesADrag) {
    GameObject* list = Box("list", 0, 0, 960, 300);
    auto& dragger = list->AddComponent<DragRecorder>(log);
    GameObject* item = Target("item", 100, 100, 100, 100, list);
    AllHandlers(item);

    // 5 px is below the 10 px threshold: a click, no drag.
    Down({150, 150});
    Frame();
    Move({155, 150});
    Frame();
    Up({155, 150});
    Frame();
    EXPECT_EQ(log, (EventLog{"item:down", "item:up", "item:click"}));

    // 30 px: the list's drag begins (and the item is let go of), drags follow, no click.
    log.clear();
    Down({150, 150});
    Frame();
    Move({170, 150});
    Move({180, 150});
    Frame();
    Up({180, 150});
    Frame();
    EXPECT_EQ(log, (EventLog{"item:down", "list:begin", "item:up", "list:drag", "list:drag",
                             "list:end"}));
    ASSERT_EQ(dragger.deltas.size(), 2u);
    EXPECT_EQ(dragger.deltas[0], Vector2(20, 0));
    EXPECT_EQ(dragger.deltas[1], Vector2(10, 0));
    EXPECT_EQ(dragger.beginPressPosition, Vector2(150, 150));
    EXPECT_EQ(dragger.endPosition, Vector2(180, 150));

    // Exactly the threshold starts a drag.
    log.clear();
    Down({150, 150});
    Move({150, 140});
    Up({150, 140});
    Frame();
    EXPECT_EQ(log, (EventLog{"item:down", "list:begin", "item:up", "list:drag", "list:end"}));
}

TEST_F(EventSystemTest, ADragOnThePressedObjectItselfEndsWithoutAClick) {
    GameObject* capture = Target("capture", 0, 0, 960, 540);
    AllHandlers(capture);
    capture->AddComponent<DragRecorder>(log);
    Down({100, 100});
    Move({100, 200});
    Frame();
    Up({100, 200});
    Frame();
    EXPECT_EQ(log, (EventLog{"capture:down", "capture:begin", "capture:drag", "capture:up",
                             "capture:end"}));
}

TEST_F(EventSystemTest, WithoutADragHandlerAPressStaysAClickWhileOverItsTarget) {
    GameObject* button = Target("button", 100, 100, 200, 100);
    AllHandlers(button);
    Down({110, 110});
    Move({250, 180});
    Up({250, 180});
    Frame();
    EXPECT_EQ(log, (EventLog{"button:down", "button:up", "button:click"}));
    // Released away from it: up, but no click.
    log.clear();
    Down({110, 110});
    Move({500, 400});
    Up({500, 400});
    Frame();
    EXPECT_EQ(log, (EventLog{"button:down", "button:up"}));
}

TEST_F(EventSystemTest, TheDragThresholdGrowsWithTheCanvasScale) {
    Screen::SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(events().dragThreshold(), 20);
    GameObject* area = Target("area", 0, 0, 960, 540);
    area->AddComponent<DragRecorder>(log);
    Down({100, 100});
    Move({115, 100});
    Frame();
    EXPECT_TRUE(log.empty());
    Move({121, 100});
    Frame();
    EXPECT_EQ(log, (EventLog{"area:begin", "area:drag"}));
    events().SetPixelDragThreshold(-3);
    EXPECT_FLOAT_EQ(events().pixelDragThreshold(), 0);
}

TEST_F(EventSystemTest, EachPointerHasItsOwnPressAndDrag) {
    GameObject* left = Target("left", 0, 0, 480, 540);
    AllHandlers(left);
    left->AddComponent<DragRecorder>(log);
    GameObject* right = Target("right", 480, 0, 480, 540);
    AllHandlers(right);

    Down({100, 100}, 1);
    Down({700, 100}, 2);
    Frame();
    EXPECT_EQ(log, (EventLog{"left:down", "right:down"}));
    // Finger 1 drags while finger 2 holds; finger 2 lifts first and clicks.
    log.clear();
    Move({160, 100}, 1);
    Up({700, 100}, 2);
    Frame();
    EXPECT_EQ(log, (EventLog{"left:begin", "left:drag", "right:up", "right:click"}));
    EXPECT_TRUE(events().GetPointerData(1)->dragging);
    EXPECT_EQ(events().GetPointerData(1)->pointerPress, left);
    log.clear();
    Up({160, 100}, 1);
    Frame();
    EXPECT_EQ(log, (EventLog{"left:up", "left:end"}));
}

TEST_F(EventSystemTest, RepeatedPressesOnTheSameObjectCountClicks) {
    GameObject* target = Target("target", 0, 0, 100, 100);
    auto& clicks = target->AddComponent<ClickRecorder>(log);
    Tap({50, 50});
    EXPECT_EQ(clicks.lastClickCount, 1);
    Tap({50, 50});
    EXPECT_EQ(clicks.lastClickCount, 2);
    Frames(30);  // half a second
    Tap({50, 50});
    EXPECT_EQ(clicks.lastClickCount, 1);
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractable) {
    GameObject* panel = Box("panel", 0, 0, 960, 540);
    auto& group = panel->AddComponent<CanvasGroup>();
    GameObject* b = Target("button", 100, 100, 200, 80, panel);
    Button& button = b->AddComponent<Button>();
    b->AddComponent<ClickRecorder>(log);
    int clicks = 0;
    button.onClick().Add([&] { ++clicks; });

    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    button.Click();
    EXPECT_EQ(clicks, 1);
    // The pointer events themselves still arrive: handlers decide with the group's switch.
    EXPECT_EQ(log, (EventLog{"button:click", "button:click", "button:click"}));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*b));
    // A group that ignores its parents decides alone.
    b->AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, TheGameCanAskWhetherAPointerIsOverTheUi) {
    Target("panel", 0, 0, 200, 200);
    Down({100, 100}, 3);
    Down({500, 300}, 4);
    Frame();
    EXPECT_TRUE(events().IsPointerOverGameObject(3));
    EXPECT_FALSE(events().IsPointerOverGameObject(4));
    EXPECT_FALSE(events().IsPointerOverGameObject(5));
    EXPECT_TRUE(events().IsPointerOverGameObject());
    ASSERT_NE(events().GetPointerData(3), nullptr);
    EXPECT_EQ(events().GetPointerData(3)->pointerPressRaycast.gameObject->name(), "panel");
    EXPECT_EQ(events().GetPointerData(4)->pointerPressRaycast.gameObject, nullptr);
    // A released pointer still answers in the frame it was let go of, then is forgotten.
    Up({100, 100}, 3);
    Up({500, 300}, 4);
    Frame();
    EXPECT_TRUE(events().IsPointerOverGameObject(3));
    Frame();
    EXPECT_FALSE(events().IsPointerOverGameObject(3));
    EXPECT_EQ(events().GetPointerData(3), nullptr);
    EXPECT_FALSE(events().IsPointerOverGameObject());

    // A hovering mouse (moves without a press) is tracked but sends nothing.
    GameObject* button = Target("button", 300, 300, 50, 50);
    AllHandlers(button);
    button->AddComponent<DragRecorder>(log);
    Move({310, 310}, 7);
    Move({340, 340}, 7);
    Frame();
    EXPECT_TRUE(events().IsPointerOverGameObject(7));
    EXPECT_FALSE(events().GetPointerData(7)->pressed);
    EXPECT_TRUE(log.empty());
}

// A handler that fails, to show a failure is reported and the other handlers still run.
class FailingDown : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

// A handler that destroys its own object when pressed.
class SelfDestroyingDown : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { GameObject::Destroy(&gameObject()); }
};

TEST_F(EventSystemTest, FailingHandlersAndDestroyedTargetsDoNotStopTheEvents) {
    GameObject* a = Target("a", 0, 0, 100, 100);
    a->AddComponent<FailingDown>();
    AllHandlers(a);
    std::vector<LogMessage> messages;
    EventToken token =
        Platform::Log::Subscribe([&](const LogMessage& m) { messages.push_back(m); });
    bool echo = Platform::Log::Echo();
    Platform::Log::SetEcho(false);
    Tap({50, 50});
    Platform::Log::SetEcho(echo);
    Platform::Log::Unsubscribe(token);
    EXPECT_EQ(log, (EventLog{"a:down", "a:up", "a:click"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, LogKind::UncaughtFailure);
    EXPECT_EQ(messages[0].where, "a/FailingDown.OnPointerDown");

    // The press target is gone (destroyed at the end of the press frame) by the release.
    log.clear();
    GameObject* b = Target("b", 200, 0, 100, 100);
    b->AddComponent<SelfDestroyingDown>();
    b->AddComponent<DragRecorder>(log);
    Down({250, 50});
    Frame();
    EXPECT_FALSE(runtime.IsAlive(b));
    Move({290, 50});
    Up({290, 50});
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(events().GetPointerData(0)->pointerPress, nullptr);
}

TEST_F(EventSystemTest, ADisabledEventSystemIgnoresPointers) {
    GameObject* a = Target("a", 0, 0, 100, 100);
    AllHandlers(a);
    events().SetEnabled(false);
    Tap({50, 50});
    EXPECT_TRUE(log.empty());
    events().SetEnabled(true);
    Tap({50, 50});
    EXPECT_EQ(log, (EventLog{"a:down", "a:up", "a:click"}));
}

}  // namespace
