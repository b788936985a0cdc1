#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"

namespace Platform {

// Feeds an input script to the game frame by frame, as a person at the screen would act:
// pointer presses and releases at their points of the current screen, keys (a tapped key
// is released at the next frame), taps on named controls (a press at the control's
// centre, its release at the next frame), and
// menus opened through the game's hook. A front end calls Feed at the start of every
// frame, before the frame runs.
class ScriptFeed {
public:
    // The screen centres of the controls called `name` that can be pressed now, in the
    // order a script counts them (NamedControls::Pressable).
    using FindControls = std::function<std::vector<Vector2>(const std::string& name)>;
    // Opens the menu of that name (checked when the script was read).
    using OpenMenu = std::function<void(const std::string& menu)>;

    // The pointer id of taps on named controls.
    static constexpr int kPressPointer = 0;

    ScriptFeed(std::vector<ScriptedInput> events, FindControls find, OpenMenu open);

    // Queues into `input` the release of a tap made by the last call, then every event
    // due at `now` seconds (within a nanosecond), on a screen of the given size. A tap on
    // a control that is not on screen is skipped with one warning naming it and its time.
    void Feed(Input& input, double now, int screenWidth, int screenHeight);

    // Taps skipped because their control was not on screen.
    std::size_t missedPresses() const { return missed_; }

private:
    void Press(Input& input, const ScriptedInput& event);

    std::vector<ScriptedInput> events_;
    FindControls find_;
    OpenMenu open_;
    std::size_t next_ = 0;
    std::optional<Vector2> releaseAt_;
    std::vector<Key> tapped_;  // keys tapped last frame, released at the next
    std::size_t missed_ = 0;
};

}  // namespace Platform
