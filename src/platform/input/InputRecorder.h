#pragma once

#include <cstddef>
#include <string>

#include "platform/input/Input.h"

namespace Platform {

// Writes a session's input as an input script (InputScript's format), so that a headless
// run of it with the same seed and clock replays the session frame for frame: pointer
// presses, moves and releases (with their pointer id, at their place in 0..1 of the
// screen; a pointer dragged off the screen is kept at its edge), keys and gamepad buttons
// going down and up, and menus opened by a script. Each line carries the start time of
// the frame its event reached, on the 60-a-second clock of headless runs. The text grows
// only when input comes.
class InputRecorder {
public:
    // The events queued into `input` since it held `pointersBefore` pointer events and
    // `keysBefore` key events, as input of frame `frame` on a screen of the given size.
    void Capture(const Input& input, std::size_t pointersBefore, std::size_t keysBefore,
                 long long frame, int screenWidth, int screenHeight);
    // A menu opened at frame `frame`.
    void CaptureOpen(const std::string& menu, long long frame);

    const std::string& text() const { return text_; }
    std::size_t lines() const { return lines_; }

    // The time a script line needs to reach frame `frame` of a headless run.
    static double FrameTime(long long frame);

private:
    void Line(long long frame, const std::string& rest);

    std::string text_;
    std::size_t lines_ = 0;
};

}  // namespace Platform
