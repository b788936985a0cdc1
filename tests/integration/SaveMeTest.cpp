// The save-me offer in whole runs of the real program, headless: a returning player who
// does nothing is caught by the sun some seconds into a run (about 20 s after launch with
// seed 7); with gems enough the run is held under the save-me popup until the player
// pays, declines or lets its countdown run out. Whatever the answer, the run is paid,
// stored and reported once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramScript.h"
#include "ProgramSession.h"

namespace {

// The wall clock's start: events are stamped with whole seconds from here.
constexpr long kNow = 1800000000;
constexpr int kPrice = 1000;
// Gems that stay short of the price with the few the idle runner takes on the way.
constexpr unsigned kShort = kPrice - 100;

class SaveMe : public testing::Test {
protected:
    struct Outcome {
        nlohmann::json summary;
        nlohmann::json state;
        std::vector<nlohmann::json> events;

        std::vector<nlohmann::json> Named(const std::string& name) const {
            return ::Named(events, name);
        }
        // Seconds since launch at which the one event called `name` was queued.
        long At(const std::string& name) const {
            std::vector<nlohmann::json> found = Named(name);
            EXPECT_EQ(found.size(), 1u) << name;
            return found.empty() ? -1 : found[0]["curTime"].get<long>() - kNow;
        }
    };

    // A player on level 1 with `coins` gems who presses Play and then, every quarter of a
    // second from 4 s on, `control` (none when empty), for `seconds`.
    Outcome Play(unsigned coins, const std::string& control, double seconds) {
        ProgramSession game;
        game.WriteState(nlohmann::json{{"Version", "1.1.06"},
                                       {"Visits", 3},
                                       {"Games", 5},
                                       {"CurrentLevel", 1},
                                       {"LastLevel", 1},
                                       {"Coins", coins}});

        std::vector<std::string> input{Press(3, "PlayButton")};
        for (int quarter = 16; !control.empty() && quarter < seconds * 4; ++quarter) {
            input.push_back(Press(quarter * 0.25, control));
        }

        Outcome outcome;
        outcome.summary = game.Run(seconds, input, {"--now", std::to_string(kNow)});
        if (outcome.summary.is_null()) return outcome;
        outcome.state = game.Saved();
        outcome.events = ReadEvents(game.events);
        return outcome;
    }

    // The run ended once, and the save holds that one run: one more game, its score as
    // the best and as the XP, its time and its gems, `coins` in the wallet.
    static void EndedOnce(const Outcome& o, unsigned coins) {
        std::vector<nlohmann::json> over = o.Named("GameOver");
        ASSERT_EQ(over.size(), 1u);
        EXPECT_EQ(over[0]["success"], false);
        EXPECT_EQ(o.summary["menu"], "GameOverMenu");
        EXPECT_EQ(o.summary["popup"], nullptr);
        const int score = over[0]["score"].get<int>();
        EXPECT_GT(score, 0);
        EXPECT_EQ(o.state["Games"], 6);
        EXPECT_EQ(o.state["Highscore"], score);
        EXPECT_EQ(o.state["Xp"], score);
        EXPECT_EQ(o.state["MaxSecondsInGame"], over[0]["time"]);
        EXPECT_EQ(o.state["MaxCoinsInGame"], over[0]["coins"]);
        EXPECT_EQ(o.state["Coins"], coins + over[0]["coins"].get<unsigned>());
        EXPECT_EQ(o.summary["coins"], o.state["Coins"]);
    }
};

}  // namespace

// Short of the price when caught (the gems taken on the way count, as they are paid at
// once): no offer, the run ends 1.5 s after the catch as it always did. The other tests
// measure against this run.
TEST_F(SaveMe, WithoutEnoughGemsTheSunEndsTheRunWithoutAnOffer) {
    Outcome poor = Play(kShort, "SaveMeButton", 60);
    EndedOnce(poor, kShort);
    EXPECT_TRUE(poor.Named("boughtItem").empty());
    EXPECT_TRUE(poor.Named("lowFunds").empty());
    EXPECT_EQ(poor.state["TotalCoinsSpent"], 0);

    // The same run with no gems at all ends at the same moment.
    Outcome none = Play(0, "", 60);
    EndedOnce(none, 0);
    EXPECT_EQ(none.At("GameOver"), poor.At("GameOver"));
    EXPECT_EQ(none.Named("GameOver")[0]["score"], poor.Named("GameOver")[0]["score"]);
}

// Caught with gems to spend, the player is asked and the run is held: a second after the
// moment the run would have ended the popup is on top of the in-run menu and nothing has
// been paid or reported. Left alone, the countdown runs out and the run ends, once.
TEST_F(SaveMe, TheOfferHoldsTheRunAndItsCountdownRunningOutEndsItOnce) {
    const long unsaved = Play(0, "", 60).At("GameOver");
    ASSERT_GT(unsaved, 10);

    Outcome asked = Play(5000, "", static_cast<double>(unsaved + 1));
    EXPECT_EQ(asked.summary["popup"], "SaveMePopup");
    EXPECT_EQ(asked.summary["menu"], "GameGuiMenu");
    EXPECT_TRUE(asked.Named("GameOver").empty());
    EXPECT_EQ(asked.summary["games"], 6);
    EXPECT_EQ(asked.summary["xp"], 0);

    Outcome lapsed = Play(5000, "", 90);
    EndedOnce(lapsed, 5000);
    // The countdown (5 s) replaced the 1.5 s to the game over.
    const long later = lapsed.At("GameOver") - unsaved;
    EXPECT_GE(later, 3);
    EXPECT_LE(later, 5);
    EXPECT_TRUE(lapsed.Named("boughtItem").empty());
}

// Declined as soon as the popup has come in: the run ends at once, in game time at the
// moment of the catch (the game stood still under the offer), before the 1.5 s the run
// without an offer runs on.
TEST_F(SaveMe, NoThanksEndsTheRunOnceWithoutPaying) {
    Outcome unsaved = Play(0, "", 60);
    Outcome declined = Play(5000, "NoThanksButton", 90);
    EndedOnce(declined, 5000);
    EXPECT_TRUE(declined.Named("boughtItem").empty());
    EXPECT_EQ(declined.state["TotalCoinsSpent"], 0);
    EXPECT_LE(declined.At("GameOver"), unsaved.At("GameOver"));
    EXPECT_LT(declined.Named("GameOver").at(0)["time"].get<int>(),
              unsaved.Named("GameOver").at(0)["time"].get<int>());
}

// Paying runs on: the price leaves the wallet, the runner gets up where it was caught and
// the sun comes back after the start's delay; the idle runner, still held up, is caught
// again and this time the run ends (once a run, the offer is not made again).
TEST_F(SaveMe, PayingRunsOnUntilTheSunComesBackAndEndsTheRunOnce) {
    Outcome unsaved = Play(0, "", 60);
    Outcome saved = Play(5000, "SaveMeButton", 90);
    EndedOnce(saved, 5000 - kPrice);
    std::vector<nlohmann::json> bought = saved.Named("boughtItem");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["item"], "SaveMe1000");
    EXPECT_EQ(bought[0]["coins"], kPrice);
    EXPECT_EQ(saved.state["TotalCoinsSpent"], kPrice);

    // Bought when the unsaved run would have ended; over again only after the sun's
    // release delay (2.5 s), its way back and the 1.5 s to the game over.
    const long boughtAt = saved.At("boughtItem");
    EXPECT_LE(boughtAt, unsaved.At("GameOver") + 1);
    EXPECT_GE(saved.At("GameOver") - boughtAt, 4);
    // The run went on in game time too, and from where the runner was caught.
    const nlohmann::json first = unsaved.Named("GameOver").at(0);
    const nlohmann::json second = saved.Named("GameOver").at(0);
    EXPECT_GE(second["time"].get<int>(), first["time"].get<int>() + 3);
    EXPECT_GE(second["score"].get<int>(), first["score"].get<int>());
}
