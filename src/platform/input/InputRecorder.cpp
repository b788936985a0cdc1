/*
 * Turns freshly queued events into lines of script text by reading the input's queues from the
 * counts taken before queueing. Capture therefore has to run after the events are queued and
 * before Input::BeginFrame empties the queues. Pointer, key and menu lines all pass through Line,
 * which puts the frame's start time in front.
 */
#include "platform/input/InputRecorder.h"

#include <algorithm>
#include <charconv>

#include "platform/input/KeyBindings.h"

namespace Platform {

namespace {

// Shortest text that reads back as the same double.
std::string Number(double value) {
    char text[32];
    // The shortest form of a double needs at most 24 characters, so it fits the buffer.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

double Fraction(float pixels, int side) {
    // Avoids dividing by zero. On a side of 960, 480 pixels give 0.5 and -10 gives 0.
    if (side <= 0) return 0;
    return std::clamp(static_cast<double>(pixels) / side, 0.0, 1.0);
}

}  // namespace

double InputRecorder::FrameTime(long long frame) {
    // As the headless front end counts its frames' start times.
    return static_cast<double>(frame) * (1.0 / 60.0);
}

void InputRecorder::Line(long long frame, const std::string& rest) {
    text_ += Number(FrameTime(frame));
    text_ += ' ';
    text_ += rest;
    text_ += '\n';
    ++lines_;
}

void InputRecorder::Capture(const Input& input, std::size_t pointersBefore,
                            std::size_t keysBefore, long long frame, int screenWidth,
                            int screenHeight) {
    const auto& pointers = input.queuedPointerEvents();
    for (std::size_t i = pointersBefore; i < pointers.size(); ++i) {
        const PointerEvent& e = pointers[i];
        const char* verb = e.phase == PointerPhase::Down ? "down"
                           : e.phase == PointerPhase::Up ? "up"
                                                         : "move";
        std::string rest = std::string(verb) + " " + Number(Fraction(e.position.x, screenWidth)) +
                           " " + Number(Fraction(e.position.y, screenHeight));
        // Id 0 is left out because InputScript::Parse assumes it when no id is given.
        if (e.pointerId != 0) rest += " " + std::to_string(e.pointerId);
        Line(frame, rest);
    }
    const auto& keys = input.queuedKeyEvents();
    for (std::size_t i = keysBefore; i < keys.size(); ++i) {
        Line(frame, std::string(keys[i].down ? "keydown " : "keyup ") +
                        std::string(KeyBindings::Name(keys[i].key)));
    }
}

void InputRecorder::CaptureOpen(const std::string& menu, long long frame) {
    Line(frame, "open " + menu);
}

}  // namespace Platform
