#include <gtest/gtest.h>

#include "content/DemoScene.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

using namespace Platform;
using Content::DemoMover;
using Content::DemoScene;
using Content::DemoSparks;

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

TEST(DemoScene, MoverTurnsOnGameTimeAndStopsWhilePaused) {
    Runtime runtime;
    DemoScene::Register(runtime);
    runtime.LoadScene(DemoScene::kName);
    auto* mover = runtime.FindObjectOfType<DemoMover>();
    ASSERT_NE(mover, nullptr);
    for (int i = 0; i < 30; ++i) runtime.Frame(kFrame);
    EXPECT_NEAR(mover->transform().position().x, 1.0f, 1e-4f);  // 30 frames at 2 units a second

    runtime.input().Queue(Key::Escape);
    runtime.Frame(kFrame);  // the mover still moves in this frame, then the key pauses
    EXPECT_EQ(Time::timeScale(), 0.0);
    float paused = mover->transform().position().x;
    for (int i = 0; i < 120; ++i) runtime.Frame(kFrame);
    EXPECT_FLOAT_EQ(mover->transform().position().x, paused);
    EXPECT_EQ(mover->turns, 0);

    runtime.input().Queue(Key::Escape);
    for (int i = 0; i < 90; ++i) runtime.Frame(kFrame);
    EXPECT_EQ(Time::timeScale(), 1.0);
    EXPECT_EQ(mover->turns, 1);                          // turned after one game second in all
    EXPECT_LT(mover->transform().position().x, paused);  // ~0.5 s right, then ~1 s back left
}

TEST(DemoScene, PressesLeaveSparksThatGoAfterARealTimeDelay) {
    Runtime runtime;
    DemoScene::Register(runtime);
    runtime.LoadScene(DemoScene::kName);
    auto* sparks = runtime.FindObjectOfType<DemoSparks>();
    ASSERT_NE(sparks, nullptr);
    std::size_t before = runtime.objectCount();
    runtime.input().Queue(PointerEvent{0, PointerPhase::Down, {100, 50}});
    runtime.input().Queue(PointerEvent{1, PointerPhase::Down, {300, 60}});
    runtime.Frame(kFrame);
    EXPECT_EQ(sparks->sparksMade, 2);
    EXPECT_EQ(runtime.objectCount(), before + 2);
    Time::SetTimeScale(0);  // real-time delays run on while game time stands still
    for (int i = 0; i < 40; ++i) runtime.Frame(kFrame);
    EXPECT_EQ(runtime.objectCount(), before);
}
