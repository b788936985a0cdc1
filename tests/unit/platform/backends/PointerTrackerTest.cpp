#include <gtest/gtest.h>

#include "platform/backends/sdl/PointerTracker.h"

using namespace Platform;
using Source = PointerTracker::Source;

namespace {

void ExpectEvent(const std::optional<PointerEvent>& event, int id, PointerPhase phase, Vector2 at) {
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->pointerId, id);
    EXPECT_EQ(event->phase, phase);
    EXPECT_FLOAT_EQ(event->position.x, at.x);
    EXPECT_FLOAT_EQ(event->position.y, at.y);
}

}  // namespace

TEST(PointerTracker, APressOnTheScreenIsFollowedByItsMovesAndReleaseAnywhere) {
    Letterbox box(800, 600);  // screen at y 75..525 of the window
    PointerTracker tracker;
    ExpectEvent(tracker.Press(Source::Mouse, 1, {100.5f, 400.5f}, box), 0, PointerPhase::Down,
                {100.5f, 124.5f});
    EXPECT_TRUE(tracker.IsHeld(Source::Mouse, 1));
    ExpectEvent(tracker.Move(Source::Mouse, 1, {120.5f, 380.5f}, box), 0, PointerPhase::Move,
                {120.5f, 144.5f});
    // Dragged into the bar above and released there: still the game's pointer.
    ExpectEvent(tracker.Move(Source::Mouse, 1, {120.5f, 10.5f}, box), 0, PointerPhase::Move,
                {120.5f, 514.5f});
    ExpectEvent(tracker.Release(Source::Mouse, 1, {120.5f, 10.5f}, box), 0, PointerPhase::Up,
                {120.5f, 514.5f});
    EXPECT_EQ(tracker.heldCount(), 0u);
    // Once released, further moves and releases of it are nothing.
    EXPECT_FALSE(tracker.Move(Source::Mouse, 1, {1, 300}, box));
    EXPECT_FALSE(tracker.Release(Source::Mouse, 1, {1, 300}, box));
}

TEST(PointerTracker, PressesInTheBarsAreIgnoredWithTheirMovesAndRelease) {
    Letterbox box(800, 600);
    PointerTracker tracker;
    for (Vector2 bar : {Vector2{400, 30}, Vector2{400, 560}, Vector2{400, 75}, Vector2{-3, 300}}) {
        SCOPED_TRACE(testing::Message() << bar.x << "," << bar.y);
        EXPECT_FALSE(tracker.Press(Source::Mouse, 1, bar, box));
        EXPECT_FALSE(tracker.Move(Source::Mouse, 1, {400, 300}, box));  // dragged onto the screen
        EXPECT_FALSE(tracker.Release(Source::Mouse, 1, {400, 300}, box));
    }
    EXPECT_EQ(tracker.heldCount(), 0u);
}

TEST(PointerTracker, ButtonsAndFingersHaveTheirOwnIds) {
    Letterbox box(1280, 720);
    PointerTracker tracker;
    ExpectEvent(tracker.Press(Source::Mouse, 3, {10, 10}, box), 2, PointerPhase::Down, {10, 710});
    ExpectEvent(tracker.Press(Source::Finger, 555, {20, 20}, box), 10, PointerPhase::Down,
                {20, 700});
    ExpectEvent(tracker.Press(Source::Finger, 42, {30, 30}, box), 11, PointerPhase::Down,
                {30, 690});
    // A second press of a held key is not a new pointer.
    EXPECT_FALSE(tracker.Press(Source::Finger, 42, {35, 35}, box));
    ExpectEvent(tracker.Release(Source::Finger, 555, {20, 20}, box), 10, PointerPhase::Up,
                {20, 700});
    // The freed id is the lowest free one again; the held finger keeps its own.
    ExpectEvent(tracker.Press(Source::Finger, 7, {40, 40}, box), 10, PointerPhase::Down, {40, 680});
    ExpectEvent(tracker.Move(Source::Finger, 42, {31, 31}, box), 11, PointerPhase::Move, {31, 689});
    // A mouse button and a finger with the same key are different pointers.
    ExpectEvent(tracker.Press(Source::Mouse, 7, {50, 50}, box), 6, PointerPhase::Down, {50, 670});
    EXPECT_EQ(tracker.heldCount(), 4u);
}
