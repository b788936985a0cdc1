/*
 * Checks two callback lists: Event, which calls its handlers in the order added, and EventChain,
 * which also hands back the last handler's result. Both remove handlers by the token that Add
 * returned. The harder cases change or re-enter a list while it is running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/EventChain.h"

using Platform::Event;
using Platform::EventChain;
using Platform::EventToken;

TEST(Event, HandlersRunInOrderAndRemoveByToken) {
    Event<int> event;
    std::vector<int> calls;  // handler a records 10 + value, handler b 20 + value
    EventToken a = event.Add([&](int v) { calls.push_back(10 + v); });
    event.Add([&](int v) { calls.push_back(20 + v); });
    event.Raise(1);
    EXPECT_TRUE(event.Remove(a));
    EXPECT_FALSE(event.Remove(a));
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{11, 21, 22}));
}

TEST(Event, RaiseUsesSnapshotWhenHandlersChangeTheList) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared before the handler, which captures both by reference and reads them only when
    // raised, after Add has filled them in.
    EventToken self = 0;
    EventToken second = 0;
    self = event.Add([&] {
        calls.push_back("self");
        // The handler goes on using its captures after removing itself, so the running callable
        // must outlive its removal from the list.
        event.Remove(self);
        event.Remove(second);  // still called in this raise, as with a delegate snapshot
        event.Add([&] { calls.push_back("added"); });
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(EventChain, ReturnsLastHandlersResultOrNothing) {
    EventChain<bool, int> chain;
    // An empty chain gives no value, which callers can tell apart from a handler's false.
    EXPECT_FALSE(chain.Invoke(1).has_value());
    int seen = 0;
    chain.Add([&](int v) {
        seen += v;
        return true;
    });
    EventToken last = chain.Add([&](int v) {
        seen += v;
        return false;
    });
    EXPECT_EQ(chain.Invoke(2), std::optional<bool>(false));
    EXPECT_EQ(seen, 4);
    chain.Remove(last);
    EXPECT_EQ(chain.Invoke(1), std::optional<bool>(true));
}

TEST(EventChain, NestedInvokeKeepsEachResult) {
    EventChain<int> chain;
    int depth = 0;
    chain.Add([&] {
        // Only the first call nests, which stops the recursion; the outer result must survive the
        // inner Invoke.
        if (depth++ == 0) {
            EXPECT_EQ(chain.Invoke(), std::optional<int>(7));
        }
        return 7;
    });
    EXPECT_EQ(chain.Invoke(), std::optional<int>(7));
}
