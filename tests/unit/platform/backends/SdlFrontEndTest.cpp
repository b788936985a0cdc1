// The window front end on a real X server. Without a display, each test runs itself again
// inside a fresh Xvfb server (xvfb-run), and is skipped where Xvfb is not installed.
// Pointer and key input comes from xdotool on that server.
//
// These tests need the SDL front end linked in (MIRKZAL_WITH_WINDOW).
#ifdef MIRKZAL_WITH_WINDOW

#include <SDL.h>
#include <dlfcn.h>
#include <glob.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/backends/sdl/SdlFrontEnd.h"
#include "platform/backends/sdl/SdlMixer.h"
#include "platform/core/Exceptions.h"
#include "platform/device/Device.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyBindings.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Storage.h"
#include "platform/storage/WindowGeometry.h"
#include "platform/time/Time.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* kChildVariable = "MIRKZAL_WINDOW_TEST_CHILD";

bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The program's full path from PATH, or "" when it is not installed.
std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return "";
}

// SDL loads the GL libraries with its first window and unloads them with its last. Mesa's
// software driver (what Xvfb offers) keeps memory it allocates once per process in its
// globals, and the GL libraries use thread-local storage: once they are unloaded,
// LeakSanitizer reports that memory as lost, or trips over the stale thread-local blocks
// while it scans. Holding the libraries loaded for the whole process avoids both.
void KeepGlLibrariesLoaded() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* library :
         {"libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libGLdispatch.so.0", "libglapi.so.0",
          "libEGL.so.1", "libEGL_mesa.so.0", "libgbm.so.1"}) {
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
    glob_t found;
    if (glob("/usr/lib/*/dri/swrast_dri.so", 0, nullptr, &found) == 0) {
        for (std::size_t i = 0; i < found.gl_pathc; ++i) {
            dlopen(found.gl_pathv[i], RTLD_NOW | RTLD_NODELETE);
        }
    }
    globfree(&found);
}

// Runs the current test again in a child process inside a new Xvfb server. Returns true
// when the caller should go on in this process (a display is here).
bool NeedDisplay() {
    if (HasEnvironment("DISPLAY") || HasEnvironment("WAYLAND_DISPLAY")) {
        if (HasEnvironment(kChildVariable)) KeepGlLibrariesLoaded();
        return true;
    }
    if (HasEnvironment(kChildVariable)) {
        ADD_FAILURE() << "xvfb-run gave the test no DISPLAY";
        return false;
    }
    std::string xvfb = FindProgram("xvfb-run");
    if (xvfb.empty()) {
        [] { GTEST_SKIP() << "no display and no xvfb-run"; }();
        return false;
    }
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    setenv(kChildVariable, "1", 1);
    // No sound card is needed: SDL's dummy audio device stands in.
    bool audioChosen = HasEnvironment("SDL_AUDIODRIVER");
    if (!audioChosen) setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software GL renderer draws on the calling thread: without its worker threads
    // the leak checker has fewer threads to stop at exit (its tracer crashed once doing so).
    bool glThreadsChosen = HasEnvironment("LP_NUM_THREADS");
    if (!glThreadsChosen) setenv("LP_NUM_THREADS", "0", 1);
    // Leaks inside the X, GL and font libraries are theirs, not ours.
    std::string suppressions =
        std::string(MIRKZAL_SOURCE_DIR) + "/tests/unit/platform/backends/window.lsan.supp";
    setenv("LSAN_OPTIONS", ("suppressions=" + suppressions + ":print_suppressions=0").c_str(), 1);
    TestSupport::ProgramResult run = TestSupport::RunProgram(
        xvfb, {"-a", "-s", "-screen 0 1600x1200x24", fs::read_symlink("/proc/self/exe").string(),
               "--gtest_filter=" + filter});
    unsetenv(kChildVariable);
    if (!audioChosen) unsetenv("SDL_AUDIODRIVER");
    if (!glThreadsChosen) unsetenv("LP_NUM_THREADS");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out << run.err;
    return false;
}

// Starts xdotool with these arguments on the test's display and waits for it.
void XdoTool(const std::vector<std::string>& args) {
    std::string xdotool = FindProgram("xdotool");
    ASSERT_FALSE(xdotool.empty()) << "xdotool is not installed";
    TestSupport::ProgramResult run = TestSupport::RunProgram(xdotool, args);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
}

// Records what input reached the game, with the frame it arrived in.
class InputWatcher : public Component {
public:
    struct Arrival {
        PointerEvent event;
        double realtime;
    };
    std::vector<Arrival> pointers;
    std::vector<double> escapes;
    std::vector<KeyEvent> keys;
    std::vector<bool> pauses;
    std::vector<std::pair<int, int>> screens;
    std::function<void(InputWatcher&)> onFrame;
    bool quitDelivered = false;

    void Update() override {
        for (const PointerEvent& e : Input::Current().pointerEvents()) {
            pointers.push_back({e, Time::realtimeSinceStartup()});
        }
        if (Input::Current().GetKeyDown(Key::Escape))
            escapes.push_back(Time::realtimeSinceStartup());
        for (std::size_t k = 0; k < kKeyCount; ++k) {
            const auto key = static_cast<Key>(k);
            if (Input::Current().GetKeyDown(key)) keys.push_back({key, true});
            if (Input::Current().GetKeyUp(key)) keys.push_back({key, false});
        }
        if (screens.empty() ||
            screens.back() != std::pair{Device::ScreenWidth(), Device::ScreenHeight()}) {
            screens.emplace_back(Device::ScreenWidth(), Device::ScreenHeight());
        }
        if (onFrame) onFrame(*this);
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { quitDelivered = true; }
};

// The keys that arrived, as "space down, space up, ...".
std::string KeysText(const std::vector<KeyEvent>& keys) {
    std::string text;
    for (const KeyEvent& k : keys) {
        text += std::string(KeyBindings::Name(k.key)) + (k.down ? " down, " : " up, ");
    }
    return text;
}

SdlFrontEnd::Options WindowOf(int width, int height, const std::string& title) {
    SdlFrontEnd::Options options;
    options.width = width;
    options.height = height;
    options.title = title;
    return options;
}

void Quad(DrawList& list, float x0, float y0, float x1, float y1, Color color,
          std::uint32_t picture = 0) {
    DrawVertex a{{x0, y0}, color, {0, 1}};
    DrawVertex b{{x1, y0}, color, {1, 1}};
    DrawVertex c{{x1, y1}, color, {1, 0}};
    DrawVertex d{{x0, y1}, color, {0, 0}};
    DrawVertex v[] = {a, b, c, a, c, d};
    list.AddTriangles(v, 6, picture);
}

// The colour of the saved screen at a screen point (pixels from the bottom left).
Color At(const Picture& shot, int x, int y) {
    return shot.GetPixel(x, shot.height() - 1 - y);
}

void ExpectColor(const Picture& shot, int x, int y, Color expected, float tolerance = 0.02f) {
    Color c = At(shot, x, y);
    EXPECT_NEAR(c.r, expected.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, tolerance) << "at " << x << "," << y;
}

}  // namespace

TEST(SdlFrontEnd, WithoutADisplayTheErrorSaysSoAndNamesHeadless) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : names) {
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv(name);
    }
    try {
        SdlFrontEnd frontEnd;
        ADD_FAILURE() << "opened a window without a display";
    } catch (const NotSupportedException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("display"), std::string::npos) << message;
        EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    }
    // A bad window size is named before anything is opened.
    try {
        SdlFrontEnd frontEnd(WindowOf(0, 720, "bad"));
        ADD_FAILURE() << "accepted a 0x720 window";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("0x720"), std::string::npos) << e.what();
    }
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

TEST(SdlFrontEnd, DrawsTheFrameLetterboxedAndSavesTheScreen) {
    if (!NeedDisplay()) return;
    TestSupport::TempDir dir;
    Runtime runtime;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>().SetBackgroundColor(Color::Hex(0x203040));

    // A 2 x 2 picture: blue, yellow on the top row; magenta, cyan below.
    std::shared_ptr<Picture> picture = Picture::FromPixels(2, 2,
                                                           {0, 0, 255, 255, 255, 255, 0, 255,  //
                                                            255, 0, 255, 255, 0, 255, 255, 255});

    SdlFrontEnd frontEnd(WindowOf(800, 600, "draw check"));
    frontEnd.AddDrawSource([&](DrawList& list) {
        Quad(list, 50, 50, 250, 150, Color(1, 0, 0));
        Quad(list, 150, 50, 250, 150, Color(0, 0, 1, 0.5f));  // half over the red
        Quad(list, 300, 50, 400, 150, Color(0, 1, 0));
        Quad(list, 500, 50, 700, 250, Color::White(), picture->id());
        list.SetClip({100, 300, 100, 50});
        Quad(list, 50, 250, 350, 400, Color::White());
        list.SetClip({600, 300, 0, 50});  // an empty clip shows nothing
        Quad(list, 450, 250, 790, 440, Color(1, 0, 0));
        list.ClearClip();
        TextRun text;
        text.text = "Mirk-Zal";
        text.position = {400, 440};
        text.fontSize = 48;
        text.bold = true;
        text.color = Color(1, 1, 0);
        text.align = TextAlign::Center;
        list.AddText(text);
    });
    RunLimits limits;
    limits.seconds = 0.5;
    limits.screenshotPath = (dir / "shot.png").string();
    limits.screenshotAt = 0.2;
    EXPECT_GT(frontEnd.Run(runtime, limits), 5);

    // The screen is the 16:9 area of the 800 x 600 window.
    EXPECT_EQ(Device::ScreenWidth(), 800);
    EXPECT_EQ(Device::ScreenHeight(), 450);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 450);

    std::shared_ptr<Picture> shot = Picture::FromBytes(Storage::ReadAllText(dir / "shot.png"));
    ASSERT_EQ(shot->width(), 800);
    ASSERT_EQ(shot->height(), 450);
    Color background = Color::Hex(0x203040);
    ExpectColor(*shot, 10, 10, background);
    ExpectColor(*shot, 790, 440, background);
    ExpectColor(*shot, 100, 100, Color(1, 0, 0));
    ExpectColor(*shot, 200, 100, Color(0.5f, 0, 0.5f));  // blended
    ExpectColor(*shot, 350, 100, Color(0, 1, 0));
    // The picture's corners, the right way up.
    ExpectColor(*shot, 510, 240, Color(0, 0, 1));
    ExpectColor(*shot, 690, 240, Color(1, 1, 0));
    ExpectColor(*shot, 510, 60, Color(1, 0, 1));
    ExpectColor(*shot, 690, 60, Color(0, 1, 1));
    // The clipped quad shows only inside its clip.
    ExpectColor(*shot, 150, 325, Color::White());
    ExpectColor(*shot, 101, 301, Color::White());
    ExpectColor(*shot, 75, 275, background);
    ExpectColor(*shot, 250, 380, background);
    ExpectColor(*shot, 620, 320, background);
    // The text: yellow pixels centred under the top middle, none far from it.
    int yellow = 0;
    int left = 800;
    int right = 0;
    for (int y = 380; y < 450; ++y) {
        for (int x = 0; x < 800; ++x) {
            Color c = At(*shot, x, y);
            if (c.r > 0.9f && c.g > 0.9f && c.b < 0.3f) {
                ++yellow;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GT(yellow, 300);
    EXPECT_NEAR((left + right) / 2.0, 400, 6);
    EXPECT_GT(right - left, 150);  // eight bold letters at 48 px
    EXPECT_LT(right - left, 320);
}

TEST(SdlFrontEnd, PicturesAndTextsAreUploadedAgainWhenTheyChangeAndFreedWhenGone) {
    if (!NeedDisplay()) return;
    TestSupport::TempDir dir;
    Runtime runtime;
    InputWatcher& recorder = GameObject::Create("recorder")->AddComponent<InputWatcher>();
    std::shared_ptr<Picture> picture = Picture::Filled(4, 4, Color(1, 0, 0));
    std::uint32_t id = picture->id();
    SdlFrontEnd frontEnd(WindowOf(640, 360, "cache check"));
    bool drawText = true;
    std::size_t picturesHeld = 0;
    std::size_t textsHeld = 0;
    frontEnd.AddDrawSource([&](DrawList& list) {
        // The id stays in the list after the picture is gone, as a stale draw list would.
        Quad(list, 100, 100, 200, 200, Color::White(), id);
        if (drawText) {
            TextRun text;
            text.text = "for a while";
            text.position = {300, 300};
            list.AddText(text);
        }
    });
    recorder.onFrame = [&](InputWatcher&) {
        long long frame = Time::frameCount();
        // Frame 1 uploads the red picture; the screenshot is never of frame 1 (it is the
        // first frame starting at 0.1 s or later), so however slow the machine, it shows
        // the pixels changed in frame 2.
        if (frame == 2) {
            std::vector<std::uint8_t> green(4 * 4 * 4, 0);
            for (std::size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
            picture->SetPixels(green);
        }
        if (frame == 10) {
            picturesHeld = frontEnd.pictureTextureCount();
            textsHeld = frontEnd.textTextureCount();
            drawText = false;
        }
        if (frame == 20) picture.reset();
    };
    RunLimits limits;
    limits.frames = 40;
    limits.screenshotPath = (dir / "shot.png").string();
    limits.screenshotAt = 0.1;  // after the pixels changed
    EXPECT_EQ(frontEnd.Run(runtime, limits), 40);

    EXPECT_EQ(picturesHeld, 1u);
    EXPECT_EQ(textsHeld, 1u);
    EXPECT_EQ(frontEnd.pictureTextureCount(), 0u);  // the picture went
    EXPECT_EQ(frontEnd.textTextureCount(), 0u);     // the text was no longer drawn
    std::shared_ptr<Picture> shot = Picture::FromBytes(Storage::ReadAllText(dir / "shot.png"));
    ExpectColor(*shot, 150, 150, Color(0, 1, 0));  // uploaded again with its new pixels
}

TEST(SdlFrontEnd, MouseInputArrivesOnTheScreenAndPressesInTheBarsDoNot) {
    if (!NeedDisplay()) return;
    Runtime runtime;
    InputWatcher& recorder = GameObject::Create("recorder")->AddComponent<InputWatcher>();
    const std::string title = "pointer check";
    bool sent = false;
    recorder.onFrame = [&](InputWatcher& r) {
        if (!sent && Time::frameCount() >= 3) {
            sent = true;
            // Window 800 x 600: the screen is y 75..525 of it.
            XdoTool({"search",    "--name",   title,  //
                     "mousemove", "--window", "%1",        "100",      "200",
                     "click",     "1",  // on the screen
                     "mousemove", "--window", "%1",        "100",      "20",
                     "click",     "1",  // bar above
                     "mousemove", "--window", "%1",        "300",      "590",
                     "click",     "3",  // bar below
                     "mousemove", "--window", "%1",        "700",      "500",
                     "mousedown", "1",        "mousemove", "--window", "%1",
                     "710",       "560",      "mouseup",   "1",        "windowfocus",
                     "--sync",    "%1",       "key",       "Escape"});
        }
        if (r.pointers.size() >= 5 && !r.escapes.empty()) Runtime::Current().Quit();
    };
    SdlFrontEnd frontEnd(WindowOf(800, 600, title));
    RunLimits limits;
    limits.seconds = 20;  // a bound in case input never comes
    frontEnd.Run(runtime, limits);
    EXPECT_TRUE(recorder.quitDelivered);

    struct Expected {
        int id;
        PointerPhase phase;
        Vector2 at;
    };
    const Expected expected[] = {
        {0, PointerPhase::Down, {100.5f, 324.5f}},
        {0, PointerPhase::Up, {100.5f, 324.5f}},
        {0, PointerPhase::Down, {700.5f, 24.5f}},
        {0, PointerPhase::Move, {710.5f, -35.5f}},  // dragged into the bar below
        {0, PointerPhase::Up, {710.5f, -35.5f}},    // and released there
    };
    ASSERT_EQ(recorder.pointers.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const PointerEvent& got = recorder.pointers[i].event;
        EXPECT_EQ(got.pointerId, expected[i].id);
        EXPECT_EQ(got.phase, expected[i].phase);
        EXPECT_FLOAT_EQ(got.position.x, expected[i].at.x);
        EXPECT_FLOAT_EQ(got.position.y, expected[i].at.y);
    }
    EXPECT_EQ(recorder.escapes.size(), 1u);
}

TEST(SdlFrontEnd, ResizingKeepsTheScreen16By9AndFocusPausesTheGame) {
    if (!NeedDisplay()) return;
    Runtime runtime;
    InputWatcher& recorder = GameObject::Create("recorder")->AddComponent<InputWatcher>();
    const std::string title = "resize check";
    int step = 0;
    recorder.onFrame = [&](InputWatcher& r) {
        if (step == 0 && Time::frameCount() >= 3) {
            step = 1;
            XdoTool({"search", "--name", title, "windowsize", "--sync", "%1", "1000", "1000",
                     "windowfocus", "--sync", "%1"});
        } else if (step == 1 && r.screens.back() == std::pair{1000, 563}) {
            step = 2;
            // Focus away to the root window (no window manager here), then back.
            XdoTool({"search", "--maxdepth", "0", "--name", "", "windowfocus", "--sync", "%1"});
        } else if (step == 2 && !r.pauses.empty()) {
            step = 3;
            XdoTool({"search", "--name", title, "windowfocus", "--sync", "%1"});
        } else if (step == 3 && r.pauses.size() >= 2) {
            Runtime::Current().Quit();
        }
    };
    SdlFrontEnd frontEnd(WindowOf(800, 600, title));
    RunLimits limits;
    limits.seconds = 20;
    frontEnd.Run(runtime, limits);

    EXPECT_EQ(recorder.screens.front(), (std::pair{800, 450}));
    EXPECT_EQ(recorder.screens.back(), (std::pair{1000, 563}));
    EXPECT_EQ(Screen::height(), 563);
    // Paused when the focus went, resumed when it came back (the game starts unpaused).
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));
}

TEST(SdlFrontEnd, KeysArriveAsTheGamesKeysGoingDownAndUp) {
    if (!NeedDisplay()) return;
    Runtime runtime;
    InputWatcher& recorder = GameObject::Create("recorder")->AddComponent<InputWatcher>();
    const std::string title = "key check";
    struct Case {
        const char* xKey;
        Key key;
    };
    const std::vector<Case> cases = {
        {"space", Key::Space},     {"Up", Key::Up},   {"w", Key::W},          {"Return", Key::Enter},
        {"Control_R", Key::RightCtrl},                {"f", Key::F},
        {"p", Key::P},             {"Escape", Key::Escape},                    {"Down", Key::Down},
        {"Left", Key::Left},       {"Right", Key::Right},
    };
    bool sent = false;
    recorder.onFrame = [&](InputWatcher& r) {
        if (!sent && Time::frameCount() >= 3) {
            sent = true;
            std::vector<std::string> args = {"search", "--name", title, "windowfocus", "--sync",
                                             "%1", "key", "--delay", "40", "a", "Control_L"};
            for (const Case& c : cases) args.push_back(c.xKey);
            XdoTool(args);
        }
        if (r.keys.size() >= cases.size() * 2) Runtime::Current().Quit();
    };
    SdlFrontEnd frontEnd(WindowOf(640, 360, title));
    RunLimits limits;
    limits.seconds = 20;
    frontEnd.Run(runtime, limits);
    // Each key once down and once up; keys the game does not read ("a", the left Ctrl)
    // bring nothing.
    const std::string got = KeysText(recorder.keys);
    ASSERT_EQ(recorder.keys.size(), cases.size() * 2) << got;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xKey);
        const auto downs = std::count_if(recorder.keys.begin(), recorder.keys.end(),
                                         [&](const KeyEvent& k) { return k.key == c.key && k.down; });
        const auto ups = std::count_if(recorder.keys.begin(), recorder.keys.end(),
                                       [&](const KeyEvent& k) { return k.key == c.key && !k.down; });
        EXPECT_EQ(downs, 1) << got;
        EXPECT_EQ(ups, 1) << got;
    }
}

TEST(SdlFrontEnd, AGamepadPluggedInPlaysAndUnpluggedLetsGoOfWhatItHeld) {
    if (!NeedDisplay()) return;
    Runtime runtime;
    InputWatcher& watcher = GameObject::Create("watcher")->AddComponent<InputWatcher>();
    int device = -1;
    SDL_Joystick* pad = nullptr;
    watcher.onFrame = [&](InputWatcher&) {
        const long long frame = Time::frameCount();
        if (frame == 3) {
            // A virtual game controller, as if one was plugged in now.
            device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                               SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
            ASSERT_GE(device, 0) << SDL_GetError();
            pad = SDL_JoystickOpen(device);
            ASSERT_NE(pad, nullptr) << SDL_GetError();
        } else if (frame == 8) {
            SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
        } else if (frame == 12) {
            SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
            SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);  // not the game's
            SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000);  // not yet
        } else if (frame == 16) {
            SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
            SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 1);
        } else if (frame == 20) {
            // Pulled out with X and the trigger held.
            SDL_JoystickClose(pad);
            SDL_JoystickDetachVirtual(device);
        } else if (frame == 26) {
            Runtime::Current().Quit();
        }
    };
    SdlFrontEnd frontEnd(WindowOf(320, 180, "pad check"));
    RunLimits limits;
    limits.seconds = 20;
    frontEnd.Run(runtime, limits);
    const std::string got = KeysText(watcher.keys);
    // The trigger past half its travel is a button; the unplugged pad lets go of both.
    EXPECT_EQ(got, "pad_a down, pad_a up, pad_rt down, pad_x down, pad_x up, pad_rt up, ");
}

TEST(SdlFrontEnd, GamepadButtonsAreTheGamesPadKeys) {
    struct Case {
        int button;
        std::optional<Key> key;
    };
    const std::vector<Case> cases = {
        {SDL_CONTROLLER_BUTTON_A, Key::PadA},
        {SDL_CONTROLLER_BUTTON_B, Key::PadB},
        {SDL_CONTROLLER_BUTTON_X, Key::PadX},
        {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
        {SDL_CONTROLLER_BUTTON_Y, std::nullopt},
        {SDL_CONTROLLER_BUTTON_BACK, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlFrontEnd::PadButtonOf(c.button), c.key) << c.button;
}

TEST(SdlFrontEnd, TheWindowsGeometryIsKeptAtTheEndOfARunAndFullscreenKeepsTheWindowedSize) {
    if (!NeedDisplay()) return;
    TestSupport::TempDir dir;
    const fs::path file = dir / WindowGeometry::kFileName;
    SdlFrontEnd::Options options = WindowOf(800, 450, "geometry check");
    options.x = 120;
    options.y = 90;
    options.geometryFile = file.string();
    {
        Runtime runtime;
        SdlFrontEnd frontEnd(options);
        RunLimits limits;
        limits.frames = 3;
        frontEnd.Run(runtime, limits);
    }
    std::optional<WindowGeometry> kept = WindowGeometry::Load(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width, 800);
    EXPECT_EQ(kept->height, 450);
    EXPECT_EQ(kept->x, 120);
    EXPECT_EQ(kept->y, 90);
    EXPECT_FALSE(kept->fullscreen);
    {
        Runtime runtime;
        SdlFrontEnd frontEnd(options);
        frontEnd.SetFullscreen(true);
        RunLimits limits;
        limits.frames = 3;
        frontEnd.Run(runtime, limits);
    }
    kept = WindowGeometry::Load(file);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->fullscreen);
    EXPECT_EQ(kept->width, 800);  // the windowed size, to come back to
    EXPECT_EQ(kept->height, 450);
    // A place on no display is not used: the window is centred instead.
    options.x = -50000;
    options.y = 40000;
    {
        Runtime runtime;
        SdlFrontEnd frontEnd(options);
        const WindowGeometry now = frontEnd.geometry();
        ASSERT_TRUE(now.x && now.y);
        EXPECT_GE(*now.x, 0);
        EXPECT_LT(*now.x, 1600);
        EXPECT_GE(*now.y, 0);
        EXPECT_LT(*now.y, 1200);
    }
}

TEST(SdlFrontEnd, ScriptedInputArrivesAtItsTimeOnTheScreen) {
    if (!NeedDisplay()) return;
    Runtime runtime;
    InputWatcher& recorder = GameObject::Create("recorder")->AddComponent<InputWatcher>();
    SdlFrontEnd frontEnd(WindowOf(800, 600, "script check"));
    RunLimits limits;
    limits.seconds = 0.6;
    limits.input = InputScript::Parse("0.1 down 0.25 0.5\n0.2 up 1 1\n0.3 key escape\n", "test");
    frontEnd.Run(runtime, limits);

    ASSERT_EQ(recorder.pointers.size(), 2u);
    EXPECT_EQ(recorder.pointers[0].event.phase, PointerPhase::Down);
    EXPECT_EQ(recorder.pointers[0].event.position, (Vector2{200, 225}));  // of 800 x 450
    EXPECT_GE(recorder.pointers[0].realtime, 0.1);
    EXPECT_EQ(recorder.pointers[1].event.phase, PointerPhase::Up);
    EXPECT_EQ(recorder.pointers[1].event.position, (Vector2{800, 450}));
    EXPECT_GE(recorder.pointers[1].realtime, 0.2);
    ASSERT_EQ(recorder.escapes.size(), 1u);
    EXPECT_GE(recorder.escapes[0], 0.3);
    EXPECT_GE(frontEnd.Seconds(), 0.6);
}

TEST(SdlFrontEnd, StopsAtItsLimitsOrWhenTheGameQuitsAndPlaysThroughTheDevice) {
    if (!NeedDisplay()) return;
    SdlFrontEnd frontEnd(WindowOf(640, 360, "limits check"));
    {
        Runtime runtime;
        InputWatcher& recorder = GameObject::Create("recorder")->AddComponent<InputWatcher>();
        RunLimits limits;
        limits.frames = 5;
        EXPECT_EQ(frontEnd.Run(runtime, limits), 5);
        EXPECT_TRUE(recorder.quitDelivered);
        EXPECT_GT(frontEnd.Seconds(), 0);
        EXPECT_NE(dynamic_cast<SdlMixer*>(&AudioSystem::Of(runtime).mixer()), nullptr);
    }
    {
        Runtime runtime;
        InputWatcher& recorder = GameObject::Create("recorder")->AddComponent<InputWatcher>();
        recorder.onFrame = [](InputWatcher&) {
            if (Time::frameCount() == 3) Runtime::Current().Quit();
        };
        EXPECT_EQ(frontEnd.Run(runtime, RunLimits{}), 3);
        EXPECT_TRUE(recorder.quitDelivered);
        EXPECT_EQ(recorder.screens, (std::vector<std::pair<int, int>>{{640, 360}}));
    }
}

TEST(SdlFrontEnd, AScreenshotThatCannotBeSavedEndsTheRunWithAClearError) {
    if (!NeedDisplay()) return;
    TestSupport::TempDir dir;
    SdlFrontEnd frontEnd(WindowOf(640, 360, "screenshot check"));
    struct Case {
        std::string path;
        double at;
        std::string says;
    };
    const Case cases[] = {
        {(dir / "missing/shot.png").string(), 0, "missing/shot.png"},
        {(dir / "late.png").string(), 30, "before the screenshot time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Runtime runtime;
        InputWatcher& recorder = GameObject::Create("recorder")->AddComponent<InputWatcher>();
        RunLimits limits;
        limits.frames = 10;
        limits.screenshotPath = c.path;
        limits.screenshotAt = c.at;
        try {
            frontEnd.Run(runtime, limits);
            ADD_FAILURE() << "no error";
        } catch (const IOException& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("screenshot"), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
        EXPECT_TRUE(recorder.quitDelivered);
        EXPECT_FALSE(fs::exists(c.path));
    }
}

#endif  // MIRKZAL_WITH_WINDOW
