/*
 * Plays the demo scene frame by frame and checks what a viewer would notice: the moving sun, the
 * car and its button, sparks under presses, the running skeleton and the final draw list. Each
 * test loads a fresh scene through Demo, feeds keys or pointers into the input queue and then runs
 * frames, since queued input takes effect in a frame. Expected distances follow from the fixed
 * step of 1/60 s.
 */
#include <gtest/gtest.h>

#include "content/demo/DemoCar.h"
#include "content/demo/DemoMover.h"
#include "content/demo/DemoScene.h"
#include "content/demo/DemoSparks.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

using namespace Platform;
using namespace Content;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The scene has to be registered with the runtime before it can be loaded by name.
struct Demo {
    Runtime runtime;
    Demo() {
        DemoScene::Register(runtime);
        runtime.LoadScene(DemoScene::kName);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
    }
    // Down and up go into separate frames, so the scene sees a press that is held for a frame and
    // then released.
    void Press(Vector2 at) {
        runtime.input().Queue(PointerEvent{0, PointerPhase::Down, at});
        Frames(1);
        runtime.input().Queue(PointerEvent{0, PointerPhase::Up, at});
        Frames(1);
    }
};

}  // namespace

TEST(DemoScene, SunTurnsOnGameTimeAndStopsWhilePaused) {
    Demo demo;
    auto* sun = demo.runtime.FindObjectOfType<DemoMover>();
    ASSERT_NE(sun, nullptr);
    float start = sun->transform().localPosition().x;
    demo.Frames(30);
    EXPECT_NEAR(sun->transform().localPosition().x - start, 0.5f, 1e-4f);  // 30 frames at 1 unit/s

    demo.runtime.input().Queue(Key::Escape);
    demo.Frames(1);  // the sun still moves in this frame, then the key pauses
    EXPECT_EQ(Time::timeScale(), 0.0);
    float paused = sun->transform().localPosition().x;
    // Two seconds of real frames, long enough that a sun still on real time would have moved
    // visibly.
    demo.Frames(120);
    EXPECT_FLOAT_EQ(sun->transform().localPosition().x, paused);
    EXPECT_EQ(sun->turns, 0);

    demo.runtime.input().Queue(Key::Escape);
    // 31 frames ran before the pause, so the turn falls roughly 30 frames into these 90.
    demo.Frames(90);
    EXPECT_EQ(Time::timeScale(), 1.0);
    EXPECT_EQ(sun->turns, 1);                               // turned after one game second in all
    EXPECT_LT(sun->transform().localPosition().x, paused);  // ~0.5 s on, then ~1 s back
}

TEST(DemoScene, CarRollsRightOverTheBumpsAndTheButtonBrakesIt) {
    Demo demo;
    auto* car = demo.runtime.FindObjectOfType<DemoCar>();
    ASSERT_NE(car, nullptr);
    demo.Frames(300);  // 5 s: at 2.5 units a second, past the first bumps at x = 6 and 13
    // A steady 2.5 units a second would give 12.5 in 5 s; the bound of 9 leaves room for getting
    // up to speed and for the bumps.
    EXPECT_GT(car->distance(), 9.0f);
    EXPECT_LT(car->transform().position().y, 2.5f);  // still on its wheels
    GameObject* camera = GameObject::Find("Main Camera");
    EXPECT_NEAR(camera->transform().position().x, car->transform().position().x + car->lead, 0.1f);

    // The button sits at the bottom right of the 960 x 540 canvas.
    demo.Press({846, 56});
    EXPECT_FALSE(car->driving());
    // Gives the car two seconds to roll out before its distance is noted. The second after that
    // may add no more than 0.2.
    demo.Frames(120);
    float braked = car->distance();
    demo.Frames(60);
    EXPECT_NEAR(car->distance(), braked, 0.2f);
    auto* caption = GameObject::Find("Caption")->GetComponent<Text>();
    EXPECT_EQ(caption->text(), "Drive");
    EXPECT_EQ(demo.runtime.FindObjectOfType<DemoSparks>()->sparksMade, 0);  // the UI took it
}

TEST(DemoScene, PressesInTheWorldLeaveSparksThatGoAfterARealTimeDelay) {
    Demo demo;
    auto* sparks = demo.runtime.FindObjectOfType<DemoSparks>();
    std::size_t before = demo.runtime.objectCount();
    // Two pointers go down in the same frame, and each must leave its own spark.
    demo.runtime.input().Queue(PointerEvent{0, PointerPhase::Down, {100, 300}});
    demo.runtime.input().Queue(PointerEvent{1, PointerPhase::Down, {300, 360}});
    demo.Frames(1);
    EXPECT_EQ(sparks->sparksMade, 2);
    EXPECT_EQ(demo.runtime.objectCount(), before + 2);
    Time::SetTimeScale(0);  // real-time delays run on while game time stands still
    // 40 frames are about 0.67 s of real time, by which both sparks must be gone.
    demo.Frames(40);
    EXPECT_EQ(demo.runtime.objectCount(), before);
}

TEST(DemoScene, SkeletonRunsAndEverythingDraws) {
    Demo demo;
    auto* runner = demo.runtime.FindObjectOfType<SkeletonAnimation>();
    ASSERT_NE(runner, nullptr);
    demo.Frames(60);
    auto entry = runner->state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "run");
    // Within the one second played, the run has to get through at least one full loop.
    EXPECT_GT(entry->completedLoops(), 0);

    DrawList list;
    demo.runtime.GetService<RenderSystem>().BuildDrawList(list);
    // Counted between the two calls, because the canvas adds its texts to the same list. One world
    // text and two canvas texts make the 3 below.
    std::size_t worldTexts = list.texts.size();
    Canvas::BuildDrawList(list);
    EXPECT_GT(list.vertices.size(), 100u);
    EXPECT_EQ(worldTexts, 1u);         // the title
    EXPECT_EQ(list.texts.size(), 3u);  // plus distance and the button's caption
}
