/*
 * Checks the number, kind and exact text of the messages that the debug helpers send to the log.
 * Each logging test puts a LogCapture on the stack, which records messages until the test ends.
 * The time in each line follows the running Runtime, so the tests without one expect 0.00.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "utils/DebugUtils.h"
#include "utils/JsonDictionary.h"

using Zelkor::Utils::DebugUtils;

namespace {

// Collects what reaches the engine's log, without echoing it.
class LogCapture {
public:
    // The initialiser saves the echo setting before the body turns it off. The subscribed callback
    // holds this object's address, so a capture has to stay where it was built.
    LogCapture() : echo_(Platform::Log::Echo()) {
        Platform::Log::SetEcho(false);
        token_ = Platform::Log::Subscribe(
            [this](const Platform::LogMessage& m) { messages.push_back(m); });
    }
    // Unsubscribes while the message list still exists, since members are destroyed after this
    // body. Restoring the saved value instead of true lets captures nest: an inner one leaves the
    // echo off for the outer one.
    ~LogCapture() {
        Platform::Log::Unsubscribe(token_);
        Platform::Log::SetEcho(echo_);
    }
    std::vector<Platform::LogMessage> messages;

private:
    bool echo_;
    Platform::EventToken token_;
};

}  // namespace

TEST(DebugUtils, LinesCarryThePrefixAndTheRealTime) {
    Platform::Runtime runtime;
    for (int i = 0; i < 3; ++i) runtime.Frame(0.1);
    // The frames add up to 3 × 0.1 + 0.0451 = 0.3451, which rounds up to 0.35; cutting off the
    // digits would give 0.34.
    runtime.Frame(0.0451);  // 0.3451 s
    LogCapture log;
    DebugUtils::Log("hello");
    DebugUtils::LogError(std::string("bad"));
    DebugUtils::Log(42);
    ASSERT_EQ(log.messages.size(), 3u);
    EXPECT_EQ(log.messages[0].kind, Platform::LogKind::Log);
    EXPECT_EQ(log.messages[0].text, "Mirk-Zal0.35: hello");
    EXPECT_EQ(log.messages[1].kind, Platform::LogKind::Error);
    EXPECT_EQ(log.messages[1].text, "Mirk-Zal0.35: bad");
    EXPECT_EQ(log.messages[2].text, "Mirk-Zal0.35: 42");
}

TEST(DebugUtils, TwoDecimalsRoundsTheSinglePrecisionTime) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 0.125 is exact in binary and so a true tie; it goes up to 0.13, where rounding to even would
    // give 0.12. 59.999 shows the carry into the whole seconds.
    const std::vector<Case> cases = {
        {12.345f, "12.35"},  // 12.3450002... as a float
        {0, "0.00"},        {0.0049f, "0.00"},  {0.0051f, "0.01"},    {0.125f, "0.13"},
        {1.5f, "1.50"},     {59.999f, "60.00"}, {3600.1f, "3600.10"},
    };
    for (const Case& c : cases) EXPECT_EQ(DebugUtils::TwoDecimals(c.seconds), c.text) << c.seconds;
    // Outside a runtime the time is 0.
    EXPECT_EQ(DebugUtils::Line("x"), "Mirk-Zal0.00: x");
}

TEST(DebugUtils, DictionariesGiveALinePerEntry) {
    LogCapture log;
    std::map<std::string, int> counts = {{"a", 1}, {"b", 2}};
    DebugUtils::Log(counts);
    Zelkor::Utils::JsonDictionary record{{"name", "run"}, {"score", 1.5}};
    DebugUtils::LogError(record);
    ASSERT_EQ(log.messages.size(), 4u);
    // The prefix is expected twice: once before the time, as in any line, and once directly before
    // the key.
    EXPECT_EQ(log.messages[0].text, "Mirk-Zal0.00: Mirk-Zala = 1");
    EXPECT_EQ(log.messages[1].text, "Mirk-Zal0.00: Mirk-Zalb = 2");
    EXPECT_EQ(log.messages[2].text, "Mirk-Zal0.00: Mirk-Zalname = run");
    EXPECT_EQ(log.messages[2].kind, Platform::LogKind::Error);
    EXPECT_EQ(log.messages[3].text, "Mirk-Zal0.00: Mirk-Zalscore = 1.5");
}

TEST(DebugUtils, CollectionsAndAssertions) {
    LogCapture log;
    DebugUtils::LogCollection("levels", std::vector<int>{3, 5});
    DebugUtils::LogCollection("none", std::vector<std::string>{});
    ASSERT_EQ(log.messages.size(), 2u);
    // A collection is one message, unlike a dictionary: the name with the item count, then a
    // tabbed line for each item. An empty one still gives its heading with a count of 0.
    EXPECT_EQ(log.messages[0].text, "Mirk-Zal0.00: Mirk-Zallevels(2)\n\t3\n\t5\n");
    EXPECT_EQ(log.messages[1].text, "Mirk-Zal0.00: Mirk-Zalnone(0)\n");

    EXPECT_NO_THROW(DebugUtils::Assert(true, "fine"));
    try {
        DebugUtils::Assert(false, "the pool is empty");
        // Reached only if Assert returned instead of throwing.
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& e) {
        EXPECT_STREQ(e.what(), "the pool is empty");
    }
}
