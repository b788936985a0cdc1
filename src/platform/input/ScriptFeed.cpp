/*
 * Replays a time-sorted script into an Input with a cursor that moves past events as they fall
 * due. Each Feed call first queues the releases owed by taps of the previous call, then handles
 * what is due now, and new taps leave their release for the next call. Press and release thus land
 * in different frames as long as Feed runs once a frame, before Input::BeginFrame.
 */
#include "platform/input/ScriptFeed.h"

#include <sstream>
#include <utility>

#include "platform/core/Log.h"

namespace Platform {

namespace {

std::string SecondsText(double seconds) {
    std::ostringstream text;
    // Stream formatting drops trailing zeros, so 1.5 reads "1.5" where std::to_string would give
    // "1.500000".
    text << seconds;
    return text.str();
}

}  // namespace

ScriptFeed::ScriptFeed(std::vector<ScriptedInput> events, FindControls find, OpenMenu open)
    : events_(std::move(events)), find_(std::move(find)), open_(std::move(open)) {}

void ScriptFeed::Feed(Input& input, double now, int screenWidth, int screenHeight) {
    if (releaseAt_) {
        input.Queue(PointerEvent{kPressPointer, PointerPhase::Up, *releaseAt_});
        releaseAt_.reset();
    }
    for (Key key : tapped_) input.Queue(KeyEvent{key, false});
    tapped_.clear();
    // The small tolerance keeps an event from slipping a frame when its time and the frame's
    // differ only by rounding. After a long frame, every overdue event is queued in this one call.
    while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
        const ScriptedInput& event = events_[next_++];
        switch (event.kind) {
            case ScriptedInput::Kind::Key:
                input.Queue(KeyEvent{event.key, true});
                tapped_.push_back(event.key);
                break;
            case ScriptedInput::Kind::KeyDown:
            case ScriptedInput::Kind::KeyUp:
                input.Queue(KeyEvent{event.key, event.kind == ScriptedInput::Kind::KeyDown});
                break;
            case ScriptedInput::Kind::PointerDown:
            case ScriptedInput::Kind::PointerMove:
            case ScriptedInput::Kind::PointerUp:
                input.Queue(InputScript::ToPointerEvent(event, screenWidth, screenHeight));
                break;
            case ScriptedInput::Kind::Press:
                Press(input, event);
                break;
            case ScriptedInput::Kind::Open:
                if (open_) {
                    open_(event.name);
                } else {
                    Log::Warning("input script line " + std::to_string(event.line) + ": at " +
                                 SecondsText(event.time) + " s there is no menu manager to open " +
                                 event.name);
                }
                break;
        }
    }
}

void ScriptFeed::Press(Input& input, const ScriptedInput& event) {
    // A tap still held from an earlier line of this frame lets go first.
    if (releaseAt_) {
        // Taps share one pointer id, so a second press in the same frame queues down, up, down
        // instead of two downs in a row.
        input.Queue(PointerEvent{kPressPointer, PointerPhase::Up, *releaseAt_});
        releaseAt_.reset();
    }
    // Looked up when the press is due, so it uses the positions of that moment. Without a lookup
    // function nothing is found and the press counts as missed.
    std::vector<Vector2> found = find_ ? find_(event.name) : std::vector<Vector2>{};
    if (found.size() < static_cast<std::size_t>(event.index)) {
        ++missed_;
        std::string which = event.index > 1 ? " number " + std::to_string(event.index) : "";
        Log::Warning("input script line " + std::to_string(event.line) + ": at " +
                     SecondsText(event.time) + " s no control \"" + event.name + "\"" + which +
                     " can be pressed on screen (" + std::to_string(found.size()) +
                     " found); the press is skipped");
        return;
    }
    // Scripts count from 1: with three controls found, index 2 takes found[1].
    const Vector2 at = found[static_cast<std::size_t>(event.index - 1)];
    input.Queue(PointerEvent{kPressPointer, PointerPhase::Down, at});
    releaseAt_ = at;
}

}  // namespace Platform
