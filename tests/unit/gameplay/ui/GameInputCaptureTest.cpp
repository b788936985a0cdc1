/*
 * Sends pointer events at a full-screen touch area and checks which of them GameInputCapture
 * passes on. Swipe queues a press, a move and a release, a frame delivers them through the canvas
 * to the component, and its static events call the writers, which append a line each to `touches`.
 * The tests compare those lines while a run is going on, while something blocks input, and for a
 * component without a canvas group above it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunControlsWorld.h"
#include "gameplay/Engine.h"
#include "gameplay/ui/GameInputCapture.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Input.h"

using Zelkor::Gameplay::Engine;
using Zelkor::Gameplay::UI::GameInputCapture;

namespace {

// The in-run touch surface: a full-screen image under an object with a canvas group,
// with a run going on. Every touch event that reaches a listener is written down as
// "<kind> x,y from x,y" (current and press position).
class GameInputCaptureTest : public RunControlsTest::RunControlsWorld {
protected:
    GameInputCaptureTest() {
        GameObject* hud = GameObject::Create("Hud", canvasObject);
        Stretch(*hud);
        // The group sits on the parent and is in place before the capture component is added; the
        // first test checks that the component has found it there.
        group = &hud->AddComponent<Platform::CanvasGroup>();
        GameObject* area = GameObject::Create("TouchArea", hud);
        Stretch(*area);
        area->AddComponent<Platform::Image>();
        capture = &area->AddComponent<GameInputCapture>();

        tokens = {GameInputCapture::OnTouchDown.Add(Writer("down")),
                  GameInputCapture::OnTouchUp.Add(Writer("up")),
                  GameInputCapture::OnTouchDrag.Add(Writer("drag"))};
        // Touches are passed on only during a run, so one has to be started before any swipe.
        run->StartNewGame();
        Frames(1);
    }
    // The events are static and the writers hold `this`, so a listener left behind would write
    // into a destroyed fixture. The indices follow the order in which `tokens` was filled: down,
    // up, drag.
    ~GameInputCaptureTest() override {
        GameInputCapture::OnTouchDown.Remove(tokens[0]);
        GameInputCapture::OnTouchUp.Remove(tokens[1]);
        GameInputCapture::OnTouchDrag.Remove(tokens[2]);
    }

    static void Stretch(GameObject& object) {
        // Anchors at both corners of the parent and no extra size make the rectangle as large as
        // the parent, so a touch anywhere on the canvas lands on it.
        auto& rect = Platform::RectTransform::Of(object);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
    }
    std::function<void(Platform::PointerEventData&)> Writer(std::string kind) {
        return [this, kind](Platform::PointerEventData& data) {
            touches.push_back(kind + " " + Xy(data.position) + " from " + Xy(data.pressPosition));
        };
    }
    static std::string Xy(Platform::Vector2 v) {
        return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
    }
    // A press at `from`, a drag to `to` and a release there, in one frame.
    void Swipe(Platform::Vector2 from, Platform::Vector2 to) {
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Down, from});
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Move, to});
        runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Up, to});
        Frames(1);
    }

    Platform::CanvasGroup* group = nullptr;
    GameInputCapture* capture = nullptr;
    std::vector<Platform::EventToken> tokens;
    std::vector<std::string> touches;
};

}  // namespace

TEST_F(GameInputCaptureTest, PressDragAndReleaseReachTheListenersWithBothPositions) {
    EXPECT_EQ(capture->canvasGroup, group);
    Swipe({100, 200}, {300, 220});
    // The press position stays at 100,200 for all three events while the current one moves on to
    // 300,220.
    EXPECT_EQ(touches,
              (std::vector<std::string>{"down 100,200 from 100,200", "drag 300,220 from 100,200",
                                        "up 300,220 from 100,200"}));
}

TEST_F(GameInputCaptureTest, TouchesReachNothingWhilePausedBeforeARunOrWithInputOff) {
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    // Each case can be undone, so that a swipe after `unblock` shows the silence came from the
    // block and not from a surface that had stopped working.
    const std::vector<Case> cases = {
        {"paused", [] { Engine::OnGamePaused(); }, [] { Engine::OnGameUnpaused(); }},
        {"no run", [this] { run->ResetGame(); }, [this] { run->StartNewGame(); }},
        {"group not interactable", [this] { group->SetInteractable(false); },
         [this] { group->SetInteractable(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The successful swipe of the previous case left three lines here, which would fail the
        // check for silence.
        touches.clear();
        c.block();
        Swipe({700, 100}, {720, 300});
        EXPECT_TRUE(touches.empty());
        c.unblock();
        Swipe({700, 100}, {720, 300});
        EXPECT_EQ(touches.size(), 3u);
    }
}

TEST_F(GameInputCaptureTest, WithoutAParentGroupInputCountsAsOn) {
    // Neither object has a canvas group. They are also outside the canvas, so the handler is
    // called directly instead of through a swipe; the run from the fixture is still going on.
    GameObject* bare = GameObject::Create("Bare", GameObject::Create("Loose"));
    GameInputCapture& loose = bare->AddComponent<GameInputCapture>();
    EXPECT_EQ(loose.canvasGroup, nullptr);
    Platform::PointerEventData data;
    data.position = {5, 6};
    data.pressPosition = {1, 2};
    loose.OnPointerDown(data);
    EXPECT_EQ(touches, (std::vector<std::string>{"down 5,6 from 1,2"}));
}
