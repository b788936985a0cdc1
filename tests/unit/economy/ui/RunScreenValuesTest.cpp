/*
 * Checks the text that the run screens' number widgets show, from the player state and the running
 * game. Cases builds one widget per number, and two tests walk that list: one with filled values,
 * one with neither state nor run. The others cover counts too large for an int, counters that
 * animate while the run goes on, and fixed numbers that are read when their object is shown.
 * Values are normally set before a widget is built, because activation is when it first reads
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RunScreenWorld.h"
#include "economy/ui/CoinsCounter.h"
#include "economy/ui/GameCoinsCounter.h"
#include "economy/ui/GameOverScoreText.h"
#include "economy/ui/GameScoreCounter.h"
#include "economy/ui/HighScoreText.h"
#include "economy/ui/MaxCoinsInGame.h"
#include "economy/ui/MaxGameTime.h"
#include "economy/ui/TotalCoinsEarned.h"
#include "economy/ui/TotalGamesPlayed.h"

namespace RunScreenTests {

// Declared ahead because ValueCase names it in a function type, while the class itself returns a
// list of ValueCase.
class RunScreenValues;

// A number of the run screens, made by `make` in a world, which returns the text shown.
struct ValueCase {
    const char* what;
    std::function<std::string(RunScreenValues&)> make;
};

class RunScreenValues : public RunScreenWorld {
protected:
    using Resolution = Zelkor::UI::TimeText::TimeResolution;

    // The values all differ, so a widget that reads the wrong field shows a wrong text.
    void FillState() {
        state->Highscore = 12840;
        state->Coins = 2375;
        state->Games = 37;
        state->MaxSecondsInGame = 251;
        state->MaxCoinsInGame = 96;
        state->TotalCoinsEarned = 4310;
    }

    // The widgets, each shown once in this world.
    std::vector<ValueCase> Cases() {
        using namespace Product::UI;
        // Widget and TextOf are protected in the base fixture, so the lambdas that call them are
        // made inside a member function. The order of the list matters: the expected texts are
        // matched to it by position.
        auto text = [](auto& widget) { return TextOf(widget); };
        return {
            {"run score", [=](RunScreenValues& w) { return text(w.Widget<GameScoreCounter>()); }},
            {"run gems", [=](RunScreenValues& w) { return text(w.Widget<GameCoinsCounter>()); }},
            {"wallet", [=](RunScreenValues& w) { return text(w.Widget<CoinsCounter>()); }},
            {"wallet with the run's gems",
             [=](RunScreenValues& w) {
                 return text(
                     w.Widget<CoinsCounter>([](auto& c) { c.withCurrentGameCoins = true; }));
             }},
            {"game-over score",
             [=](RunScreenValues& w) { return text(w.Widget<GameOverScoreText>()); }},
            {"best score", [=](RunScreenValues& w) { return text(w.Widget<HighScoreText>()); }},
            {"best score grouped",
             [=](RunScreenValues& w) {
                 // Groups the thousands: 12840 becomes 12,840.
                 return text(w.Widget<HighScoreText>([](auto& t) { t.format = "#,0"; }));
             }},
            {"most gems in a run",
             [=](RunScreenValues& w) { return text(w.Widget<MaxCoinsInGame>()); }},
            {"longest run",
             [=](RunScreenValues& w) {
                 return text(w.Widget<MaxGameTime>([](auto& t) {
                     // {1} takes the minutes and {0:00} the seconds in two digits, so 251 seconds
                     // give 4:11 and 0 gives 0:00.
                     t._formats = {{Resolution::SecondsMinutes, "{1}:{0:00}"}};
                 }));
             }},
            {"gems earned", [=](RunScreenValues& w) { return text(w.Widget<TotalCoinsEarned>()); }},
            {"runs played", [=](RunScreenValues& w) { return text(w.Widget<TotalGamesPlayed>()); }},
        };
    }
};

}  // namespace RunScreenTests

using RunScreenTests::RunScreenValues;
using RunScreenTests::ValueCase;

TEST_F(RunScreenValues, EveryNumberShowsItsValueFromTheStateAndTheRun) {
    FillState();
    Levels();
    // The levels come first so that the run's score starts at 300. The gems are set after Run has
    // reset the controller, since a reset clears them.
    Run().coinsEarnedInGame = 42;
    // In the order of Cases. 2417 is the wallet's 2375 plus the run's 42 gems.
    const std::vector<std::string> expected = {"300",    "42", "2375", "2417", "300", "12840",
                                               "12,840", "96", "4:11", "4310", "37"};
    const std::vector<ValueCase> cases = Cases();
    // Fatal, because the loop below indexes both lists with one counter.
    ASSERT_EQ(cases.size(), expected.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(cases[i].make(*this), expected[i]);
    }
}

TEST_F(RunScreenValues, WithoutAStateOrARunControllerEveryNumberIsZero) {
    // The fixture still holds its state object, but the widgets look it up through this pointer.
    // Run is not called, so there is no controller either.
    Zelkor::GameState::instance = nullptr;
    const std::vector<ValueCase> cases = Cases();
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = c.make(*this);
        // The longest run is the one shown as a time, hence the second form of zero.
        EXPECT_TRUE(shown == "0" || shown == "0:00") << shown;
    }
}

TEST_F(RunScreenValues, CountsTooLargeForAnIntShowTheLargestInt) {
    // The largest int is 2,147,483,647; the game count below is just one above it. Adding the
    // run's 500 gems to the capped wallet must leave it at the cap and not wrap to a negative
    // number.
    state->Coins = 4'000'000'000u;
    state->Highscore = 3'000'000'000u;
    state->Games = 2'147'483'648u;
    Run().coinsEarnedInGame = 500;
    EXPECT_EQ(TextOf(Widget<Product::UI::CoinsCounter>()), "2147483647");
    EXPECT_EQ(
        TextOf(Widget<Product::UI::CoinsCounter>([](auto& c) { c.withCurrentGameCoins = true; })),
        "2147483647");
    EXPECT_EQ(TextOf(Widget<Product::UI::HighScoreText>()), "2147483647");
    EXPECT_EQ(TextOf(Widget<Product::UI::TotalGamesPlayed>()), "2147483647");
}

TEST_F(RunScreenValues, RunCountersFollowTheRunAsItGoes) {
    Product::GameImpl& game = Run();
    auto& gems = Widget<Product::UI::GameCoinsCounter>();
    auto& wallet =
        Widget<Product::UI::CoinsCounter>([](auto& c) { c.withCurrentGameCoins = true; });
    state->Coins = 100;
    // Skips the count-up, so the wallet starts the comparison at 100 and not somewhere on the way.
    wallet.JumpToTargetValue();
    EXPECT_EQ(TextOf(gems), "0");
    EXPECT_EQ(TextOf(wallet), "100");

    // Gems picked up: both count up towards the new totals (60 a second by default).
    game.coinsEarnedInGame = 30;
    // 15 frames are a quarter of a second, about 15 of the 30 gems at 60 a second. The bounds are
    // loose so that rounding of the step does not matter; 30 more frames are ample for the rest.
    Frames(15);
    EXPECT_GT(gems.GetCurrentValue(), 0);
    EXPECT_LT(gems.GetCurrentValue(), 30);
    Frames(30);
    EXPECT_EQ(TextOf(gems), "30");
    EXPECT_EQ(TextOf(wallet), "130");

    // A new run clears the run's gems: the counters drop at once.
    game.ResetGame();
    // One frame at 60 a second would count down by about 1, so reaching 0 from 30 here shows that
    // a falling value is not animated.
    Frames(1);
    EXPECT_EQ(TextOf(gems), "0");
    EXPECT_EQ(TextOf(wallet), "100");
}

TEST_F(RunScreenValues, FixedNumbersReadTheirValueEachTimeTheyAreShown) {
    state->Highscore = 500;
    auto& best = Widget<Product::UI::HighScoreText>();
    EXPECT_EQ(TextOf(best), "500");
    state->Highscore = 800;
    // Frames alone do not refresh the text; hiding and showing the object does, because the value
    // is read on activation.
    Frames(2);
    EXPECT_EQ(TextOf(best), "500");
    best.gameObject().SetActive(false);
    best.gameObject().SetActive(true);
    EXPECT_EQ(TextOf(best), "800");
}
