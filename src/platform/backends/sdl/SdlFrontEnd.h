#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backends/FrontEnd.h"
#include "platform/input/Key.h"
#include "platform/storage/WindowGeometry.h"
#include "platform/render/DrawList.h"

namespace Platform {

// Runs the game in a window: an SDL2 window and renderer, texts with SDL_ttf, mouse,
// touch and keys as the game's input. The window keeps the 16:9 design at any size by
// letterboxing; the game's screen (Device and Screen sizes, pointer positions, drawing)
// is the 16:9 area, in pixels from its bottom left, y up.
//
// Each frame: window events become input (mouse buttons and drags and fingers as
// pointers; the keys and gamepad buttons of KeyBindings as keys, down and up; gamepads
// through SDL's game-controller interface, plugged in or out at any time, the right
// trigger as a button; F11 toggles fullscreen, F12 saves a screenshot into
// RunLimits::screenshotDir; focus loss or minimising
// pauses the application, the close button quits), scripted input is queued at its
// time, the runtime runs the frame with the real time that passed, and at render the
// world (RenderSystem), the UI and the added draw sources are drawn. Frames follow the
// display's vertical sync, at most 60 a second; without it the loop sleeps to 60.
class SdlFrontEnd : public FrontEnd {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    struct Options {
        int width = 1280;  // window size in screen coordinates
        int height = 720;
        bool fullscreen = false;
        // Where to put the window (its top left on the desktop); centred when not given or
        // when that place is on no display.
        std::optional<int> x;
        std::optional<int> y;
        std::string title = "Mirk-Zal";
        // Where the window's geometry is kept at the end of each Run (WindowGeometry);
        // empty: nowhere.
        std::string geometryFile;
    };

    // Opens the window. Throws NotSupportedException naming --headless when there is no
    // display, std::invalid_argument for a window size out of 1..16384, and IOException
    // when the fonts are missing.
    SdlFrontEnd();
    explicit SdlFrontEnd(const Options& options);
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;
    ~SdlFrontEnd() override;

    // Runs frames until a limit of `limits` is reached or the game asks to quit, then
    // delivers the quit. With limits.screenshotPath set, the first frame starting at or
    // after limits.screenshotAt seconds is saved there as PNG; a screenshot that cannot
    // be written, or a run that ends before its time, ends the run with an IOException.
    long long Run(Runtime& runtime, const RunLimits& limits) override;
    double Seconds() const override;

    // Something more to draw each frame, after the world and the UI (tools, checks).
    void AddDrawSource(std::function<void(DrawList&)> source);

    bool fullscreen() const;
    // The window as it would be kept now: its windowed position and size (the ones it had
    // before going fullscreen, while it is) and whether it is fullscreen.
    WindowGeometry geometry() const;
    void SetFullscreen(bool fullscreen);
    // The renderer SDL chose ("opengl", "software", ...) and whether it syncs to the display.
    std::string rendererName() const;
    bool vsync() const;
    // Textures held for pictures (until the picture is gone) and for texts (until they
    // have not been drawn for a few frames).
    std::size_t pictureTextureCount() const;
    std::size_t textTextureCount() const;

    // The game's key for an SDL key code or game-controller button, if it reads that one.
    static std::optional<Key> KeyOf(int sdlKey);
    static std::optional<Key> PadButtonOf(int button);

private:
    struct Impl;
    // Saves the frame as the next numbered PNG in `folder`; a failure is only a warning.
    static void SaveRequestedShot(Impl& impl, const std::string& folder);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
