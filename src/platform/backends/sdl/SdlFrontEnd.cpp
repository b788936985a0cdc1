/*
 * Runs the game in an SDL window: it opens the window and renderer, feeds SDL's events to the
 * runtime as keys and pointers, and presents the frames the runtime draws. The constructor calls
 * Open, which must succeed before anything else is usable; what it started is undone by the
 * destructor of the shared Impl state. Run then loops: it pumps events, refreshes the screen size,
 * feeds the input script, advances the runtime, takes due screenshots, presents and paces. Drawing
 * happens in a render hook that Run installs for its own duration, and the letterbox kept by
 * UpdateScreen serves both that drawing and the mapping of pointers.
 */
#include "platform/backends/sdl/SdlFrontEnd.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/audio/AudioSystem.h"
#include "platform/backends/Letterbox.h"
#include "platform/backends/sdl/FontLocator.h"
#include "platform/backends/sdl/PointerTracker.h"
#include "platform/backends/sdl/SdlMixer.h"
#include "platform/backends/sdl/SdlRasterizer.h"
#include "platform/backends/sdl/SdlScreenshot.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/NamedControls.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/ScriptFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"

namespace Platform {

namespace {

// The limit itself is accepted: a side of 16384 passes the check in Open and 16385 throws.
constexpr int kMaxWindowSide = 16384;

// A variable set to an empty string counts as not set.
bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Removes a runtime hook however Run ends.
struct HookGuard {
    // The event is held by reference, so it must outlive the guard; in Run it belongs to the
    // runtime, which the caller owns.
    Event<>& event;
    EventToken token;
    // The hook's lambda refers to the runtime and the front end by reference, so it must not stay
    // registered once Run has returned or thrown.
    ~HookGuard() { event.Remove(token); }
};

}  // namespace

// Each "started" flag and pointer is set as soon as its step of Open succeeds, so the destructor
// can undo an Open that stopped halfway.
struct SdlFrontEnd::Impl {
    Options options;
    bool videoStarted = false;
    bool ttfStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRasterizer> rasterizer;
    std::string rendererName;
    // What the renderer reports, not what was asked for; Pace relies on it to decide whether
    // presenting may already have waited.
    bool vsync = false;
    bool fullscreen = false;
    // The last windowed geometry, kept while fullscreen.
    WindowGeometry windowed;
    // F12 asks for a picture of the next frame, saved as numbered files in this folder.
    bool shotRequested = false;
    // Raised before each save, so the first picture is number 1 and a failed save uses up its
    // number too.
    int shotsSaved = 0;

    // Measured in output pixels, not window coordinates, so mouse positions are scaled before they
    // are given to it.
    Letterbox letterbox;
    bool screenKnown = false;
    // Output pixels per window coordinate (above 1 on high-density displays).
    float pointScaleX = 1;
    float pointScaleY = 1;
    PointerTracker pointers;
    // Open gamepads by joystick instance id, and whether each one's right trigger is down.
    struct Pad {
        // Owned by this entry: ClosePad or the destructor must close it exactly once.
        SDL_GameController* pad = nullptr;
        bool triggerDown = false;
    };
    std::map<int, Pad> pads;
    bool padsStarted = false;

    // Counted in performance-counter ticks; 0 means that no schedule has begun, and Pace then
    // starts one from the current frame's start.
    Uint64 nextFrame = 0;  // when the next frame is due, without vertical sync

    DrawList drawList;
    // Called in the order they were added, after the world and the canvas have filled the list.
    std::vector<std::function<void(DrawList&)>> sources;
    // Real time of the latest Run, written when its loop ends; 0 before that.
    double seconds = 0;

    // Takes things down in the reverse order of their dependence: gamepads before their subsystem,
    // the rasterizer before the renderer it was built on, the renderer before its window, and the
    // video subsystem last.
    ~Impl() {
        for (auto& [id, pad] : pads) SDL_GameControllerClose(pad.pad);
        if (padsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        rasterizer.reset();
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (ttfStarted) TTF_Quit();
        if (videoStarted) {
            // SDL counts the users of a subsystem, so this gives back one use and leaves video
            // running for others that started it.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            // The last user of SDL also frees its shared state (the D-Bus connection).
            if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        }
    }

    void Open();
    void UpdateScreen(bool force);
    void PumpEvents(Runtime& runtime);
    void HandleWindowEvent(Runtime& runtime, const SDL_WindowEvent& event);
    void HandleKey(Runtime& runtime, const SDL_KeyboardEvent& event);
    void OpenPad(int deviceIndex);
    void ClosePad(Runtime& runtime, int instanceId);
    Vector2 MousePoint(int x, int y) const;
    void QueuePointer(Runtime& runtime, const std::optional<PointerEvent>& event);
    void DrawFrame(Runtime& runtime);
    void Pace(Uint64 frameStart, Uint64 frequency);
    void ApplyFullscreen(bool on);
    // Notes the window's position and size while it is an ordinary window.
    void RememberWindowed();
    static bool OnSomeDisplay(int x, int y);
};

// Starts video, gamepads, fonts, window and renderer in that order and throws at the first
// failure, except for gamepads, which are optional. The constructor calls it once, on a fresh
// Impl.
void SdlFrontEnd::Impl::Open() {
    if (options.width < 1 || options.height < 1 || options.width > kMaxWindowSide ||
        options.height > kMaxWindowSide) {
        throw std::invalid_argument("window size " + SizeText(options.width, options.height) +
                                    " is not valid: each side must be 1.." +
                                    std::to_string(kMaxWindowSide));
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // A chosen video driver (kmsdrm, offscreen, ...) needs neither variable.
    if (!HasEnvironment("SDL_VIDEODRIVER") && !HasEnvironment("DISPLAY") &&
        !HasEnvironment("WAYLAND_DISPLAY")) {
        throw NotSupportedException(
            "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "run with --headless to play without a window");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NotSupportedException(std::string("cannot open the display (") + SDL_GetError() +
                                    "); run with --headless to play without a window");
    }
    videoStarted = true;
    // Gamepads are optional: without the subsystem the game plays with keys and pointers.
    // Those already plugged in arrive as "added" events, like ones plugged in later.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        padsStarted = true;
    } else {
        Log::Warning(std::string("gamepad: not available: ") + SDL_GetError());
    }

    // The fonts are looked up before the window is made, so a missing font throws without a window
    // flashing up first.
    std::vector<std::filesystem::path> folders = FontLocator::DefaultFolders();
    std::filesystem::path regular = FontLocator::Find(FontLocator::kRegular, folders);
    std::filesystem::path bold = FontLocator::Find(FontLocator::kBold, folders);
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    ttfStarted = true;

    // With high-density output allowed, the renderer may have more pixels than the window has
    // coordinates; UpdateScreen works out the ratio.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    // A saved position is used when both coordinates are given and still lie on a display; a
    // monitor unplugged since then leaves the window centred.
    if (options.x && options.y && OnSomeDisplay(*options.x, *options.y)) {
        x = *options.x;
        y = *options.y;
    }
    window = SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags);
    if (window == nullptr) {
        throw std::runtime_error("cannot open a " + SizeText(options.width, options.height) +
                                 " window: " + SDL_GetError());
    }
    fullscreen = options.fullscreen;
    // Seeded from the options because RememberWindowed does nothing in fullscreen: a run that
    // starts and ends in fullscreen still has a windowed size to save.
    windowed.width = options.width;
    windowed.height = options.height;
    if (x != SDL_WINDOWPOS_CENTERED) {
        windowed.x = x;
        windowed.y = y;
    }
    // Replaces the requested geometry with the one the window manager actually granted.
    if (!fullscreen) RememberWindowed();
    // Ten times the aspect on each side, so the smallest window has the shape of the aspect
    // itself.
    SDL_SetWindowMinimumSize(window, Letterbox::kAspectWidth * 10, Letterbox::kAspectHeight * 10);

    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        // Copied at once, because the second attempt would overwrite SDL's error text and the
        // message below reports both.
        std::string accelerated = SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer == nullptr) {
            throw std::runtime_error("cannot make a renderer for the window: " + accelerated +
                                     "; software: " + SDL_GetError());
        }
    }
    SDL_RendererInfo info;
    // A renderer may be made without the vertical sync it was asked for, so its flags are read
    // back. If the query fails, vsync stays false and Pace does the waiting.
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        rendererName = info.name != nullptr ? info.name : "";
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    rasterizer = std::make_unique<SdlRasterizer>(renderer, regular, bold);
    Log::Info("window: " + SizeText(options.width, options.height) + ", renderer " + rendererName +
              (vsync ? ", vsync" : ", no vsync"));
    UpdateScreen(true);
}

// Brings the letterbox, the pointer scale and the sizes in Device and Screen up to date with the
// window. It runs each frame, so an unchanged size returns early; force announces the size again
// even then, which Run uses because Device and Screen keep it outside this object.
void SdlFrontEnd::Impl::UpdateScreen(bool force) {
    int outputWidth = 0;
    int outputHeight = 0;
    // If the pixel size cannot be had, the window size stands in for it, which makes both scales
    // 1.
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0) {
        SDL_GetWindowSize(window, &outputWidth, &outputHeight);
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // Done before the early returns below, because the ratio can matter even when the letterbox
    // does not change. A window 960 wide with 1920 output pixels gives a scale of 2.
    if (windowWidth > 0 && windowHeight > 0 && outputWidth > 0 && outputHeight > 0) {
        pointScaleX = static_cast<float>(outputWidth) / static_cast<float>(windowWidth);
        pointScaleY = static_cast<float>(outputHeight) / static_cast<float>(windowHeight);
    }
    // A minimised window may report no size; the screen keeps its last one then.
    if (outputWidth <= 0 || outputHeight <= 0) return;
    Letterbox box(outputWidth, outputHeight);
    if (!force && screenKnown && box == letterbox) return;
    letterbox = box;
    screenKnown = true;
    Device::SetScreenSize(box.screenWidth(), box.screenHeight());
    Screen::SetSize(box.screenWidth(), box.screenHeight());
}

// With a scale of 2, mouse x 100 becomes (100 + 0.5) * 2 = 201.
Vector2 SdlFrontEnd::Impl::MousePoint(int x, int y) const {
    // The centre of the pixel under the mouse, in output pixels.
    return {(static_cast<float>(x) + 0.5f) * pointScaleX,
            (static_cast<float>(y) + 0.5f) * pointScaleY};
}

// The tracker answers with nothing for a press in a letterbox bar or a release without a press,
// and then nothing is queued.
void SdlFrontEnd::Impl::QueuePointer(Runtime& runtime, const std::optional<PointerEvent>& event) {
    if (event) runtime.input().Queue(*event);
}

// Tests the point 40 to the right of the window's corner, and the corner's y and y + 20. On a
// single 1920 x 1080 display at 0,0 this accepts x from -40 to 1879 and y from 0 to 1059. With no
// display to ask, the answer is false and Open centres the window.
bool SdlFrontEnd::Impl::OnSomeDisplay(int x, int y) {
    // The title bar's left end must be on a display, so the window can be grabbed.
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (x + 40 >= bounds.x && x + 40 < bounds.x + bounds.w && y >= bounds.y &&
            y + 20 < bounds.y + bounds.h) {
            return true;
        }
    }
    return false;
}

// Leaves the last good geometry alone while the window is fullscreen, minimised or maximised, so
// that leaving those states or starting the next run can return to an ordinary size.
void SdlFrontEnd::Impl::RememberWindowed() {
    if (fullscreen || window == nullptr) return;
    if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    // The height limit is the width limit at 16:9, in whole numbers: a kMinSide of 320 would give
    // 320 * 9 / 16 = 180.
    if (width < WindowGeometry::kMinSide || height < WindowGeometry::kMinSide * 9 / 16) return;
    windowed.x = x;
    windowed.y = y;
    windowed.width = width;
    windowed.height = height;
}

// The geometry is noted while the flag still says windowed, since RememberWindowed ignores a
// fullscreen window. The flag changes only after SDL has agreed, so a failed switch leaves it
// telling the truth, and the size events handled later see the new state.
void SdlFrontEnd::Impl::ApplyFullscreen(bool on) {
    if (on) RememberWindowed();
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("window: cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    fullscreen = on;
}

// Losing focus and minimising often come together, so the runtime can be told the same paused
// state twice in a row. A change of size updates the screen first and then the remembered
// geometry.
void SdlFrontEnd::Impl::HandleWindowEvent(Runtime& runtime, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            runtime.SetApplicationPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            runtime.SetApplicationPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            runtime.Quit();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreen(false);
            RememberWindowed();
            break;
        case SDL_WINDOWEVENT_MOVED:
            RememberWindowed();
            break;
        default:
            break;
    }
}

// Works on key codes, which follow the keyboard layout: SDLK_w is the key that types w, wherever
// it sits. Keys without a match give nothing and are not queued.
std::optional<Key> SdlFrontEnd::KeyOf(int sdlKey) {
    switch (sdlKey) {
        case SDLK_ESCAPE:
        // Android's back button arrives as this code and acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_F11:
            return Key::F11;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_w:
            return Key::W;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_f:
            return Key::F;
        case SDLK_p:
            return Key::P;
        default:
            return std::nullopt;
    }
}

// The right trigger is missing here because SDL reports it as an axis; PumpEvents turns it into a
// key itself.
std::optional<Key> SdlFrontEnd::PadButtonOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::PadX;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::PadRight;
        default:
            return std::nullopt;
    }
}

// Automatic repeats are dropped, so holding a key gives one down and one up. F11 toggles
// fullscreen and is also queued for the game, while F12 has no match in KeyOf and just sets the
// request that Run serves after the frame.
void SdlFrontEnd::Impl::HandleKey(Runtime& runtime, const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) return;
    const bool down = event.type == SDL_KEYDOWN;
    if (down && event.keysym.sym == SDLK_F11) ApplyFullscreen(!fullscreen);
    if (down && event.keysym.sym == SDLK_F12) shotRequested = true;
    if (const std::optional<Key> key = KeyOf(event.keysym.sym)) {
        runtime.input().Queue(KeyEvent{*key, down});
    }
}

// SDL's "added" event carries a device index, but its later events carry the joystick instance id,
// so the pad is stored under the latter.
void SdlFrontEnd::Impl::OpenPad(int deviceIndex) {
    if (SDL_IsGameController(deviceIndex) == SDL_FALSE) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        Log::Warning(std::string("gamepad: cannot open it: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL counts how often a controller is opened, so closing here gives back the extra use and
    // the stored pad goes on working.
    if (pads.count(id) != 0) {
        SDL_GameControllerClose(pad);  // already open (added before the loop started)
        return;
    }
    pads[id] = Pad{pad, false};
    const char* name = SDL_GameControllerName(pad);
    Log::Info(std::string("gamepad: ") + (name != nullptr ? name : "unnamed") + " connected");
}

// An id that was never stored is ignored, as for a joystick that is not a game controller. The
// buttons are read before the pad is closed, because the handle is needed for that.
void SdlFrontEnd::Impl::ClosePad(Runtime& runtime, int instanceId) {
    auto it = pads.find(instanceId);
    if (it == pads.end()) return;
    // What it held is let go of, so nothing stays pressed.
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        if (SDL_GameControllerGetButton(it->second.pad, static_cast<SDL_GameControllerButton>(
                                                            button)) == 0) {
            continue;
        }
        // A button without a match never queued a press, so it needs no release.
        if (const std::optional<Key> key = PadButtonOf(button)) {
            runtime.input().Queue(KeyEvent{*key, false});
        }
    }
    // The trigger is not among the buttons, so its release depends on the flag kept by PumpEvents.
    if (it->second.triggerDown) runtime.input().Queue(KeyEvent{Key::PadRightTrigger, false});
    SDL_GameControllerClose(it->second.pad);
    pads.erase(it);
    Log::Info("gamepad: disconnected");
}

// Empties SDL's queue in order, so presses and releases reach the runtime in the sequence they
// happened. A quit does not stop the draining; Run checks for it afterwards.
void SdlFrontEnd::Impl::PumpEvents(Runtime& runtime) {
    using Source = PointerTracker::Source;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                runtime.Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                runtime.SetApplicationPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                runtime.SetApplicationPaused(false);
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(runtime, event.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(runtime, event.key);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                OpenPad(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                ClosePad(runtime, event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (pads.count(event.cbutton.which) == 0) break;
                if (const std::optional<Key> key = PadButtonOf(event.cbutton.button)) {
                    runtime.input().Queue(
                        KeyEvent{*key, event.type == SDL_CONTROLLERBUTTONDOWN});
                }
                break;
            case SDL_CONTROLLERAXISMOTION: {
                if (event.caxis.axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) break;
                auto pad = pads.find(event.caxis.which);
                if (pad == pads.end()) break;
                // Down past half the travel, up below a quarter, so a trigger resting near
                // the middle does not chatter.
                const bool down = pad->second.triggerDown ? event.caxis.value > 8192
                                                          : event.caxis.value > 16384;
                // Only changes are queued, though the axis reports many values. For 20000, 10000,
                // 8192, 10000 the trigger goes down, stays down, goes up and stays up.
                if (down != pad->second.triggerDown) {
                    pad->second.triggerDown = down;
                    runtime.input().Queue(KeyEvent{Key::PadRightTrigger, down});
                }
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Touches arrive as fingers; SDL's mouse copies of them are skipped.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                Vector2 at = MousePoint(event.button.x, event.button.y);
                QueuePointer(
                    runtime,
                    event.type == SDL_MOUSEBUTTONDOWN
                        ? pointers.Press(Source::Mouse, event.button.button, at, letterbox)
                        : pointers.Release(Source::Mouse, event.button.button, at, letterbox));
                break;
            }
            case SDL_MOUSEMOTION: {
                // Motion with no button held has no pointer to move.
                if (event.motion.which == SDL_TOUCH_MOUSEID || event.motion.state == 0) break;
                Vector2 at = MousePoint(event.motion.x, event.motion.y);
                // One motion moves each held button's pointer, as every button has its own id. The
                // tracker drops those whose press it ignored.
                for (int button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
                    if ((event.motion.state & SDL_BUTTON(button)) != 0) {
                        QueuePointer(runtime, pointers.Move(Source::Mouse, button, at, letterbox));
                    }
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only touch screens map fingers to window points (not touch pads).
                if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
                // SDL gives finger positions as fractions from 0 to 1, and the letterbox is
                // already in output pixels, so the mouse scale does not apply: 0.5 on an output
                // 1920 wide is 960.
                Vector2 at{event.tfinger.x * static_cast<float>(letterbox.windowWidth()),
                           event.tfinger.y * static_cast<float>(letterbox.windowHeight())};
                std::int64_t finger = event.tfinger.fingerId;
                if (event.type == SDL_FINGERDOWN) {
                    QueuePointer(runtime, pointers.Press(Source::Finger, finger, at, letterbox));
                } else if (event.type == SDL_FINGERMOTION) {
                    QueuePointer(runtime, pointers.Move(Source::Finger, finger, at, letterbox));
                } else {
                    QueuePointer(runtime, pointers.Release(Source::Finger, finger, at, letterbox));
                }
                break;
            }
            default:
                break;
        }
    }
}

// Runs as the render hook installed by Run. It draws but does not present, which leaves the
// picture readable for a screenshot before Run shows it.
void SdlFrontEnd::Impl::DrawFrame(Runtime& runtime) {
    drawList.Clear();
    Color background = Color::Black();
    // Without a render system or a main camera the background stays black and the remaining parts
    // are still drawn.
    if (RenderSystem* world = runtime.FindService<RenderSystem>()) {
        world->BuildDrawList(runtime, drawList);
        if (const Camera* camera = world->mainCamera()) background = camera->backgroundColor();
    }
    if (CanvasSystem* ui = runtime.FindService<CanvasSystem>()) ui->BuildDrawList(drawList);
    for (const auto& source : sources) source(drawList);
    rasterizer->Draw(drawList, letterbox, background);
    rasterizer->EndFrame();
}

// Waits until the next frame is due. With a counter of 1000000000 ticks a second the period is
// 16666666 ticks, and a synchronised frame that took at least 12499999 of them counts as having
// waited.
void SdlFrontEnd::Impl::Pace(Uint64 frameStart, Uint64 frequency) {
    const auto period = static_cast<Uint64>(static_cast<double>(frequency) * kFrameTime);
    Uint64 now = SDL_GetPerformanceCounter();
    // With vertical sync the present already waited. A frame that came back much sooner
    // (no sync after all, a faster display, a minimised window) waits for its turn in a
    // schedule of 60 a second, so sleeping late now and then does not lower the rate; a
    // loop more than a frame behind starts a new schedule instead of rushing to catch up.
    if (vsync && now - frameStart >= period * 3 / 4) {
        // Keeps the schedule at the present moment, so if the waiting stops, the next frame is
        // planned from here and not from an old due time.
        nextFrame = now;
        return;
    }
    // Counts from the previous due time, not from the wake-up: if a frame due at 100 ms wakes at
    // 101 ms, the next is still due at about 116.7 ms.
    nextFrame = nextFrame == 0 ? frameStart + period : nextFrame + period;
    if (now > nextFrame + period) nextFrame = now;
    // The ticks are unsigned, so this test also keeps the subtraction below from wrapping round to
    // a huge sleep.
    if (now < nextFrame) {
        std::this_thread::sleep_for(std::chrono::duration<double>(
            static_cast<double>(nextFrame - now) / static_cast<double>(frequency)));
    }
}

SdlFrontEnd::SdlFrontEnd() : SdlFrontEnd(Options{}) {}

// The Impl is already owned when Open runs, so if Open throws, the Impl's destructor still
// releases whatever was started.
SdlFrontEnd::SdlFrontEnd(const Options& options) : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    impl_->Open();
}

// Defined here because destroying the owned Impl needs its full definition.
SdlFrontEnd::~SdlFrontEnd() = default;

// Plays until the runtime quits or a limit is reached and returns the number of frames played. A
// screenshot that failed or never came due is thrown as an IOException at the very end, after the
// quit has been delivered and the geometry saved.
long long SdlFrontEnd::Run(Runtime& runtime, const RunLimits& limits) {
    Impl& impl = *impl_;
    impl.UpdateScreen(true);
    // Sound plays through the audio device (silently, with a warning, when there is none).
    AudioSystem& audio = AudioSystem::Of(runtime);
    // A runtime that already has this mixer, as on a second Run, keeps it.
    if (dynamic_cast<SdlMixer*>(&audio.mixer()) == nullptr) {
        // The device opens while the first frames run (it can take a tenth of a second).
        audio.SetMixer(
            std::make_unique<SdlMixer>(Mixer::kDefaultVoices, SdlMixer::Opening::InBackground));
    }
    HookGuard hook{runtime.onRender(),
                   runtime.onRender().Add([&impl, &runtime] { impl.DrawFrame(runtime); })};

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    auto since = [&](Uint64 from, Uint64 to) {
        return static_cast<double>(to - from) / static_cast<double>(frequency);
    };
    bool wantShot = !limits.screenshotPath.empty();
    bool shotTaken = false;
    // Kept and thrown later, so that a failed screenshot still lets the shutdown steps after the
    // loop run.
    std::optional<IOException> failure;
    long long frames = 0;
    ScriptFeed script(
        limits.input,
        [&runtime](const std::string& name) { return NamedControls::Pressable(runtime, name); },
        RecordingOpens(limits, frames));
    // Recording: the game runs on the headless clock, so the record replays frame for frame.
    const bool recording = limits.recorder != nullptr;
    Uint64 previous = start;
    // A due time left from an earlier Run would lie far in the past.
    impl.nextFrame = 0;
    frameStats_ = FrameStats();
    auto micros = [&](Uint64 from, Uint64 to) {
        return static_cast<std::int64_t>(static_cast<double>(to - from) * 1e6 /
                                         static_cast<double>(frequency));
    };
    // Work runs from a frame's start to its present; the whole frame to the next start.
    std::optional<std::pair<Uint64, std::int64_t>> pending;

    while (!runtime.quitRequested()) {
        // Compares finished frames, so a limit of 3 plays frames 0, 1 and 2, and a limit of 0
        // plays none.
        if (limits.frames && frames >= *limits.frames) break;
        Uint64 frameStart = SDL_GetPerformanceCounter();
        double now = since(start, frameStart);
        if (limits.seconds && now >= *limits.seconds) break;
        if (pending) frameStats_.Add(pending->second, micros(pending->first, frameStart));
        // Cleared once counted: if the loop breaks before this frame sets it again, the code after
        // the loop would otherwise add the previous frame a second time.
        pending.reset();

        // Taken before the window's events are pumped, so the recorder can tell what this frame
        // added, by player or script, from what was already queued.
        const std::size_t pointersBefore = runtime.input().queuedPointerCount();
        const std::size_t keysBefore = runtime.input().queuedKeyCount();
        impl.PumpEvents(runtime);
        // A quit among the events ends the run without playing another frame.
        if (runtime.quitRequested()) break;
        impl.UpdateScreen(false);
        // While recording, script events follow the frame number instead of real time, in step
        // with the fixed delta below.
        const double scriptTime = recording ? InputRecorder::FrameTime(frames) : now;
        script.Feed(runtime.input(), scriptTime, impl.letterbox.screenWidth(),
                    impl.letterbox.screenHeight());
        if (recording) {
            limits.recorder->Capture(runtime.input(), pointersBefore, keysBefore, frames,
                                     impl.letterbox.screenWidth(), impl.letterbox.screenHeight());
        }

        // The first frame has no predecessor to measure from, so it gets the nominal length. Later
        // frames get the real gap between starts, 0.02 for 20 ms, unless a recording needs equal
        // steps.
        double delta = frames == 0 || recording ? kFrameTime : since(previous, frameStart);
        previous = frameStart;
        runtime.Frame(delta);
        ++frames;

        // Must come after the frame is drawn and before it is presented, since SDL does not
        // promise what the back buffer holds afterwards. The time compared is the frame's start,
        // so the first frame starting at or after screenshotAt is taken.
        if (wantShot && !shotTaken && now >= limits.screenshotAt) {
            shotTaken = true;
            try {
                SdlScreenshot::Save(impl.renderer, impl.letterbox, limits.screenshotPath);
            } catch (const IOException& e) {
                failure = e;
                break;
            }
        }
        if (impl.shotRequested) {
            impl.shotRequested = false;
            SaveRequestedShot(impl, limits.screenshotDir);
        }
        // Measured before presenting, so waiting for vertical sync counts towards the whole frame
        // but not towards its work.
        pending.emplace(frameStart, micros(frameStart, SDL_GetPerformanceCounter()));
        SDL_RenderPresent(impl.renderer);
        impl.Pace(frameStart, frequency);
    }
    const Uint64 end = SDL_GetPerformanceCounter();
    if (pending) frameStats_.Add(pending->second, micros(pending->first, end));
    // Set before anything below can throw, so Seconds() is right even after a failed Run.
    impl.seconds = since(start, end);
    // The device's opening ends before the window's SDL does (they share SDL's state).
    if (auto* mixer = dynamic_cast<SdlMixer*>(&audio.mixer())) mixer->WaitForDevice();
    runtime.DeliverQuit();
    // Saved while the window still exists, because geometry() asks it for its current position and
    // size.
    if (!impl.options.geometryFile.empty()) {
        WindowGeometry::Save(impl.options.geometryFile, geometry());
    }
    if (failure) throw *failure;
    if (wantShot && !shotTaken) {
        throw IOException("no screenshot saved to \"" + limits.screenshotPath +
                          "\": the run ended after " + std::to_string(impl.seconds) +
                          " s, before the screenshot time of " +
                          std::to_string(limits.screenshotAt) + " s");
    }
    return frames;
}

// Without a folder it warns and saves nothing. An IOException from saving is logged and does not
// reach Run, unlike a failure of the screenshot asked for in the limits.
void SdlFrontEnd::SaveRequestedShot(Impl& impl, const std::string& folder) {
    if (folder.empty()) {
        Log::Warning("screenshot: no folder to save it in");
        return;
    }
    char name[32];
    // Three digits are a minimum, not a maximum: picture 7 ends in -007.png and picture 1000 in
    // -1000.png, which still fits the buffer.
    std::snprintf(name, sizeof name, "mirkzal-%03d.png", ++impl.shotsSaved);
    std::string path = (std::filesystem::path(folder) / name).string();
    try {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        SdlScreenshot::Save(impl.renderer, impl.letterbox, path);
        Log::Info("screenshot: saved " + path);
    } catch (const IOException& e) {
        // A picture the player asked for is not worth the game: say why and go on.
        Log::Warning(std::string("screenshot: ") + e.what());
    }
}

double SdlFrontEnd::Seconds() const {
    return impl_->seconds;
}

// An empty function is dropped here, because calling it in DrawFrame would throw.
void SdlFrontEnd::AddDrawSource(std::function<void(DrawList&)> source) {
    if (source) impl_->sources.push_back(std::move(source));
}

// Refreshes the remembered geometry although the method is const. In fullscreen it returns the
// last windowed size and position with the fullscreen flag set, so both can be restored.
WindowGeometry SdlFrontEnd::geometry() const {
    impl_->RememberWindowed();
    WindowGeometry kept = impl_->windowed;
    kept.fullscreen = impl_->fullscreen;
    return kept;
}

bool SdlFrontEnd::fullscreen() const {
    return impl_->fullscreen;
}

// Asking for the current state does nothing, so SDL is not made to switch needlessly.
void SdlFrontEnd::SetFullscreen(bool fullscreen) {
    if (fullscreen != impl_->fullscreen) impl_->ApplyFullscreen(fullscreen);
}

// Empty if the renderer's details could not be read in Open.
std::string SdlFrontEnd::rendererName() const {
    return impl_->rendererName;
}

bool SdlFrontEnd::vsync() const {
    return impl_->vsync;
}

// The rasterizer can be used without a check, because a constructed front end has been through the
// whole of Open.
std::size_t SdlFrontEnd::pictureTextureCount() const {
    return impl_->rasterizer->pictures().size();
}

std::size_t SdlFrontEnd::textTextureCount() const {
    return impl_->rasterizer->texts().size();
}

}  // namespace Platform
