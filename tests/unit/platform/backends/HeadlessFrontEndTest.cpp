/*
 * Runs a Runtime through HeadlessFrontEnd and checks when it stops and what input the game sees.
 * RunLimits carries the frame or time limit and the script; the front end feeds the scripted
 * events to Input, and an InputLog component notes them frame by frame for the test to compare
 * after Run returns. Frames count from 1 and last 1/60 s, so frame n starts at (n - 1) / 60 s. The
 * screen size is shared by all runtimes, so a test that changes it must put it back.
 */
#include <gtest/gtest.h>

#include "platform/backends/headless/HeadlessFrontEnd.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/device/Device.h"
#include "platform/input/InputScript.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

using namespace Platform;

namespace {

// Records, per frame, the frame's start time and what input arrived.
class InputLog : public Component {
public:
    // The number is the frame count, which the tests turn into a start time.
    std::vector<std::pair<long long, PointerEvent>> pointers;
    std::vector<long long> escapes;
    bool quitAt100 = false;
    bool sawQuit = false;
    void Update() override {
        long long frame = Time::frameCount();
        for (const PointerEvent& e : Input::Current().pointerEvents())
            pointers.push_back({frame, e});
        if (Input::Current().GetKeyDown(Key::Escape)) escapes.push_back(frame);
        if (quitAt100 && frame == 100) Runtime::Current().Quit();
    }
    void OnApplicationQuit() override { sawQuit = true; }
};

}  // namespace

TEST(HeadlessFrontEnd, RunsTheRequestedFramesOnASimulatedClock) {
    Runtime runtime;
    auto& log = GameObject::Create("log")->AddComponent<InputLog>();
    HeadlessFrontEnd frontEnd;
    RunLimits limits;
    limits.frames = 120;
    EXPECT_EQ(frontEnd.Run(runtime, limits), 120);
    EXPECT_DOUBLE_EQ(frontEnd.Seconds(), 2.0);
    EXPECT_NEAR(runtime.clock().realtimeSinceStartup(), 2.0, 1e-9);
    // Reaching the frame limit also tells the game that it is quitting, not just a call to Quit.
    EXPECT_TRUE(log.sawQuit);
    EXPECT_EQ(Device::ScreenWidth(), 960);

    Runtime second;
    // Clears the old limit of 120 frames, so that only the time decides: 0.5 s x 60 = 30 frames.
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
    // The frame that calls Quit is counted. It starts at 1.65 s, after the last scripted event.
    EXPECT_EQ(frontEnd.Run(runtime, limits), 100);  // no limit: ends when the game quits
    ASSERT_EQ(log.pointers.size(), 2u);
    EXPECT_EQ(log.pointers[0].first, 1);   // frame 1 starts at 0 s
    EXPECT_EQ(log.pointers[1].first, 31);  // frame 31 starts at 0.5 s
    EXPECT_EQ(log.pointers[1].second.phase, PointerPhase::Up);
    // Scripted positions are fractions of the screen: 0.25 of 960 is 240.
    EXPECT_FLOAT_EQ(log.pointers[0].second.position.x, 240);
    EXPECT_FLOAT_EQ(log.pointers[0].second.position.y, 270);
    // Frame 61 starts at 1.0 s, too early for 1.01; frame 62 starts at about 1.017 s.
    EXPECT_EQ(log.escapes, (std::vector<long long>{62}));  // first frame starting after 1.01 s
}

TEST(HeadlessFrontEnd, AGivenScreenSizeIsTheGamesAndScriptsPressControlsDrawnOnIt) {
    Runtime runtime;
    auto& log = GameObject::Create("log")->AddComponent<InputLog>();
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("GoButton", canvasObject);
    auto& rect = RectTransform::Of(*go);
    // With anchors and pivot all at zero, the anchored position below is that of the button's own
    // corner, not its centre.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({120, 60});
    rect.SetAnchoredPosition({600, 300});  // canvas units: 4/3 of a pixel on this screen
    go->AddComponent<Image>();
    int clicks = 0;
    go->AddComponent<Button>().onClick().Add([&clicks] { ++clicks; });
    std::vector<std::string> opened;
    RunLimits limits;
    limits.frames = 30;
    limits.input = InputScript::Parse("0.1 press GoButton\n0.2 down 0.5 0.5\n0.3 open X\n", "t");
    limits.openMenu = [&opened](const std::string& menu) { opened.push_back(menu); };

    HeadlessFrontEnd frontEnd(1280, 720);
    frontEnd.Run(runtime, limits);
    EXPECT_EQ(Device::ScreenWidth(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    // Only the press by name clicks. The later touch at the middle of the screen, (640, 360),
    // misses the button, which covers 800..960 by 400..480 pixels.
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(log.pointers.size(), 3u);
    // The press lands on the button's centre: 600 + 120 / 2 = 660 canvas units, or 880 pixels.
    EXPECT_NEAR(log.pointers[0].second.position.x, 660 * 4.0f / 3, 0.01f);
    EXPECT_NEAR(log.pointers[0].second.position.y, 330 * 4.0f / 3, 0.01f);
    EXPECT_EQ(log.pointers[1].second.phase, PointerPhase::Up);
    // One press line becomes two events, with the release a frame after the touch.
    EXPECT_EQ(log.pointers[1].first, log.pointers[0].first + 1);
    EXPECT_EQ(log.pointers[2].second.position, (Vector2{640, 360}));
    EXPECT_EQ(opened, (std::vector<std::string>{"X"}));
    // These sizes outlive the runtime, so the defaults go back for tests that run later in this
    // process.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Device::SetScreenSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
