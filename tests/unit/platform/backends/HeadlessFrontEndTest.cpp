/*
 * Runs the game loop without a window and checks its timing and scripted input. A logging
 * component inside the runtime notes the frame in which each event arrives, and the tests compare
 * those numbers with a clock that advances a sixtieth of a second per frame. Frame n therefore
 * starts at (n - 1) / 60 s, however fast the machine is.
 */
#include <gtest/gtest.h>

#include "platform/backends/headless/HeadlessFrontEnd.h"
#include "platform/device/Device.h"
#include "platform/input/InputScript.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

using namespace Platform;

namespace {

// Records, per frame, the frame's start time and what input arrived.
class InputLog : public Component {
public:
    std::vector<std::pair<long long, PointerEvent>> pointers;
    std::vector<long long> escapes;
    bool quitAt100 = false;
    bool sawQuit = false;
    void Update() override {
        long long frame = Time::frameCount();
        for (const PointerEvent& e : Input::Current().pointerEvents())
            pointers.push_back({frame, e});
        if (Input::Current().GetKeyDown(Key::Escape)) escapes.push_back(frame);
        // Frame 100 starts at 1.65 s, after the last scripted event at 1.01 s, so quitting here
        // cuts off no input.
        if (quitAt100 && frame == 100) Runtime::Current().Quit();
    }
    void OnApplicationQuit() override { sawQuit = true; }
};

}  // namespace

TEST(HeadlessFrontEnd, RunsTheRequestedFramesOnASimulatedClock) {
    Runtime runtime;
    // Create is given no runtime, so one must already exist when the object is made.
    auto& log = GameObject::Create("log")->AddComponent<InputLog>();
    HeadlessFrontEnd frontEnd;
    RunLimits limits;
    limits.frames = 120;
    EXPECT_EQ(frontEnd.Run(runtime, limits), 120);
    EXPECT_DOUBLE_EQ(frontEnd.Seconds(), 2.0);
    EXPECT_NEAR(runtime.clock().realtimeSinceStartup(), 2.0, 1e-9);
    // Nothing called Quit here: reaching the frame limit also delivers the quit message.
    EXPECT_TRUE(log.sawQuit);
    EXPECT_EQ(Device::ScreenWidth(), 960);

    Runtime second;
    // Clearing the frame limit leaves the seconds as the only bound: 0.5 s x 60 = 30 frames.
    limits.frames.reset();
    limits.seconds = 0.5;
    EXPECT_EQ(HeadlessFrontEnd().Run(second, limits), 30);
}

TEST(HeadlessFrontEnd, DeliversScriptedInputAtItsTimeAndStopsOnQuit) {
    Runtime runtime;
    auto& log = GameObject::Create("log")->AddComponent<InputLog>();
    log.quitAt100 = true;
    RunLimits limits;
    limits.input = InputScript::Parse("0 down 0.25 0.5\n0.5 up 0.25 0.5\n1.01 key escape\n", "t");
    HeadlessFrontEnd frontEnd;
    EXPECT_EQ(frontEnd.Run(runtime, limits), 100);  // no limit: ends when the game quits
    ASSERT_EQ(log.pointers.size(), 2u);
    EXPECT_EQ(log.pointers[0].first, 1);   // frame 1 starts at 0 s
    EXPECT_EQ(log.pointers[1].first, 31);  // frame 31 starts at 0.5 s
    EXPECT_EQ(log.pointers[1].second.phase, PointerPhase::Up);
    // Script positions are fractions of the screen: 0.25 x 960 = 240, and 0.5 of the height gives
    // 270.
    EXPECT_FLOAT_EQ(log.pointers[0].second.position.x, 240);
    EXPECT_FLOAT_EQ(log.pointers[0].second.position.y, 270);
    // Frame 61 starts at 1.0 s, too early for 1.01; frame 62 starts at about 1.017 s.
    EXPECT_EQ(log.escapes, (std::vector<long long>{62}));  // first frame starting after 1.01 s
}
