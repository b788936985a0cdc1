/*
 * Queues pointer and key events, has a recorder turn the new ones into script text, then parses
 * that text back to show it survives the round trip. Frame numbers become seconds at 60 frames
 * each, so 181 gives 3.01666….
 */
#include "platform/input/InputRecorder.h"

#include <gtest/gtest.h>

#include "platform/input/InputScript.h"

using namespace Platform;

TEST(InputRecorder, WritesOnlyTheNewEventsAsScriptLinesThatReadBack) {
    Input input;
    input.Queue(PointerEvent{0, PointerPhase::Down, {1, 1}});  // queued before: not this frame's
    InputRecorder recorder;
    // The counts mark where this frame's events start, so the press queued above stays out of the
    // text.
    const std::size_t pointers = input.queuedPointerCount();
    const std::size_t keys = input.queuedKeyCount();
    input.Queue(PointerEvent{0, PointerPhase::Down, {240, 135}});
    input.Queue(PointerEvent{12, PointerPhase::Move, {-30, 600}});  // dragged off the screen
    input.Queue(KeyEvent{Key::PadRightTrigger, true});
    recorder.Capture(input, pointers, keys, 181, 960, 540);
    recorder.CaptureOpen("StoreMenu", 200);
    input.Queue(KeyEvent{Key::PadRightTrigger, false});
    // Passing the full pointer count adds no pointers, and keys + 1 skips the trigger press
    // already written.
    recorder.Capture(input, input.queuedPointerCount(), keys + 1, 240, 960, 540);

    EXPECT_EQ(recorder.lines(), 5u);
    // 240/960 and 135/540 give 0.25, while -30 and 600 are clamped to 0 and 1.
    EXPECT_EQ(recorder.text(),
              "3.0166666666666666 down 0.25 0.25\n"
              "3.0166666666666666 move 0 1 12\n"
              "3.0166666666666666 keydown pad_rt\n"
              "3.3333333333333335 open StoreMenu\n"
              "4 keyup pad_rt\n");
    const auto events = InputScript::Parse(recorder.text(), "record");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].time, 181 * (1.0 / 60.0));  // the frame's start, to the bit
    EXPECT_EQ(events[1].pointer, 12);
    EXPECT_EQ(events[2].kind, ScriptedInput::Kind::KeyDown);
    EXPECT_EQ(events[3].kind, ScriptedInput::Kind::Open);
    EXPECT_EQ(events[4].kind, ScriptedInput::Kind::KeyUp);
}
