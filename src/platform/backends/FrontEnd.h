#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/time/FrameStats.h"

namespace Platform {

class Runtime;

// How long a front end runs the game and what it feeds it.
struct RunLimits {
    std::optional<long long> frames;   // stop after this many frames
    std::optional<double> seconds;     // stop after this much real (headless: simulated) time
    std::vector<ScriptedInput> input;  // scripted input events, by time
    // Opens a menu named by the script's "open" lines (the game's menu manager).
    std::function<void(const std::string& menu)> openMenu;
    std::string screenshotPath;  // window only: save the frame at screenshotAt
    double screenshotAt = 0;
    std::string screenshotDir;  // window only: where F12 saves numbered screenshots
    // Records the input the front end queues, frame by frame. The window then runs the game
    // on the headless clock (1/60 s a frame, scripts by frame time), so a headless run of
    // the record replays the session frame for frame.
    InputRecorder* recorder = nullptr;
};

// Runs the runtime's frames until a limit is reached or the game asks to quit, feeding
// it input and time. Returns the number of frames run.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    virtual long long Run(Runtime& runtime, const RunLimits& limits) = 0;
    // Real (headless: simulated) seconds the last Run lasted.
    virtual double Seconds() const = 0;
    // The measured frame times of the last Run (real time, also headless).
    const FrameStats& frameStats() const { return frameStats_; }

protected:
    // The menu opener of `limits`, noting each menu opened in its recorder (at the frame
    // `frames` counts) when there is one.
    static std::function<void(const std::string&)> RecordingOpens(const RunLimits& limits,
                                                                  const long long& frames) {
        if (limits.recorder == nullptr || !limits.openMenu) return limits.openMenu;
        return [recorder = limits.recorder, open = limits.openMenu, &frames](
                   const std::string& menu) {
            recorder->CaptureOpen(menu, frames);
            open(menu);
        };
    }

    FrameStats frameStats_;
};

}  // namespace Platform
