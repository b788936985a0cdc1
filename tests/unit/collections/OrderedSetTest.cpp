/*
 * Checks an ordered set of unique strings from four sides: adding and refusing duplicates, access
 * and removal by position, replacing an item, and removing while walking. Each test builds its own
 * set, changes it step by step, and compares the order left behind through Items and the text of
 * failures through MessageOf. The steps within a test build on each other, so an expected index or
 * count holds just for that point in the sequence. The last tests cover the untyped view, which
 * works on the same set but is stricter while it is walked.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "collections/OrderedSet.h"
#include "platform/core/Exceptions.h"

using Zelkor::Collections::OrderedSet;
using Set = OrderedSet<std::string>;

namespace {

// Copies the items in walking order, so one comparison checks content, order and length together.
// It takes any range that yields strings, which lets the set and its untyped view share it.
template <class Range>
std::vector<std::string> Items(const Range& range) {
    std::vector<std::string> items;
    for (const std::string& item : range) items.push_back(item);
    return items;
}

// Turns the outcome of an action into text, so a failed check shows what happened instead. The
// handler for E must stand first: after the general one, an E derived from std::exception would
// come back with the "unexpected failure" prefix.
template <class E>
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("unexpected failure: ") + e.what();
    }
    return "no failure";
}

}  // namespace

TEST(OrderedSet, AddRefusesDuplicates) {
    Set set;
    set.Add("a");
    set.Add("b");
    EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { set.Add("a"); }),
              "Attempt to add duplicate value! a");
    EXPECT_FALSE(set.AddIfNotContains("b"));
    EXPECT_TRUE(set.AddIfNotContains("c"));
    // "d" is new to the set here, so this shows that the item lands at the end, and nothing about
    // duplicates.
    set.UnsafeAdd("d");
    EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(set.Count(), 4);
    EXPECT_TRUE(set.Contains("c"));
    EXPECT_EQ(set.IndexOf("c"), 2);
    // The subscript takes an item and gives its position, unlike GetAt, which takes a position. An
    // absent item gives -1 and is not added.
    EXPECT_EQ(set["c"], 2);
    EXPECT_EQ(set["x"], -1);
}

TEST(OrderedSet, PositionOperations) {
    Set set(std::vector<std::string>{"a", "b", "c"});
    EXPECT_EQ(set.GetAt(1), "b");
    EXPECT_EQ(MessageOf<Platform::IndexOutOfRangeException>([&] { set.GetAt(-1); }),
              "Attempt to get index -1 when Count is 3");
    EXPECT_EQ(MessageOf<Platform::IndexOutOfRangeException>([&] { set.RemoveAt(3); }),
              "Attempt to remove at index 3 when Count is 3");
    EXPECT_EQ(set.PopAt(0), "a");
    EXPECT_FALSE(set.Contains("a"));
    // After PopAt(0) the set holds b, c, so index 1 is now "c" and "b" remains.
    set.RemoveAt(1);
    EXPECT_EQ(Items(set), (std::vector<std::string>{"b"}));
    // With one item left, a node index below zero gives the first node and an index equal to the
    // count gives null, where GetAt and RemoveAt throw.
    EXPECT_EQ(set.GetNodeAt(-3)->Value(), "b");
    EXPECT_EQ(set.GetNodeAt(1), nullptr);

    EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { set.Remove("x"); }),
              "Attempt to remove not existing value! x");
    EXPECT_FALSE(set.RemoveIfContains("x"));
    EXPECT_TRUE(set.Remove("b"));
    EXPECT_EQ(set.Count(), 0);
}

TEST(OrderedSet, SetAtReplacesTheItemAndKeepsLookUpInStep) {
    Set set(std::vector<std::string>{"a", "b", "c"});
    set.SetAt(1, "x");
    EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "x", "c"}));
    EXPECT_TRUE(set.Contains("x"));
    EXPECT_FALSE(set.Contains("b"));
    EXPECT_EQ(set.IndexOf("x"), 1);
    set.Remove("x");
    EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "c"}));

    set.SetAt(0, "a");  // the item already there: nothing changes
    EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "c"}));
    // "c" already sits at index 1, so it may not also take index 0. The list is compared again
    // afterwards to show that the refused call did not drop "a" first.
    EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { set.SetAt(0, "c"); }),
              "Attempt to add duplicate value! c");
    EXPECT_EQ(Items(set), (std::vector<std::string>{"a", "c"}));
    // An index equal to the count is refused too: SetAt replaces and does not append.
    EXPECT_EQ(MessageOf<Platform::IndexOutOfRangeException>([&] { set.SetAt(2, "z"); }),
              "Attempt to set index 2 when Count is 2");
    EXPECT_EQ(MessageOf<Platform::IndexOutOfRangeException>([&] { set.SetAt(-1, "z"); }),
              "Attempt to set index -1 when Count is 2");
}

TEST(OrderedSet, EnumerationsTolerateRemovingTheCurrentItem) {
    Set set(std::vector<std::string>{"a", "b", "c", "d"});
    std::vector<std::string> seen;
    for (const std::string& item : set) {
        // The copy is taken before the removal, because item may refer to storage that goes away
        // with the removed entry.
        seen.push_back(item);
        if (item != "c") set.Remove(item);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Items(set), (std::vector<std::string>{"c"}));

    Set reversed(std::vector<std::string>{"a", "b", "c"});
    seen.clear();
    for (const std::string& item : reversed.Reverse()) {
        seen.push_back(item);
        reversed.Remove(item);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(reversed.Count(), 0);
    // An emptied set gives a reverse walk that is at its end from the start.
    EXPECT_TRUE(reversed.Reverse().begin() == std::default_sentinel);
}

TEST(OrderedSet, UnsupportedAndUntypedOperations) {
    Set set(std::vector<std::string>{"a"});
    EXPECT_EQ(MessageOf<Platform::NotImplementedException>([&] { set.Insert(0, "b"); }),
              "The method or operation is not implemented.");
    // Two places for one item, so the exception cannot come from a target that is too small.
    std::vector<std::string> target(2);
    EXPECT_THROW(set.CopyTo(target, 0), Platform::NotImplementedException);

    auto untyped = set.Untyped();
    // The results 2 and 3 match the count after each addition, not the zero-based index, which is
    // 1 for "b".
    EXPECT_EQ(untyped.Add(std::string("b")), 2);
    EXPECT_EQ(untyped.Add(std::string("c")), 3);
    EXPECT_THROW(untyped.Add(std::string("a")), Platform::InvalidOperationException);
    EXPECT_EQ(MessageOf<Platform::InvalidCastException>([&] { untyped.Add(1.5); }),
              "Unable to cast the value to the item type of the set.");
    EXPECT_THROW(untyped.Insert(0, std::string("d")), Platform::NotImplementedException);
    EXPECT_TRUE(untyped.Contains(std::string("b")));
    EXPECT_EQ(untyped.IndexOf(std::string("c")), 2);
    untyped.Remove(std::string("a"));
    EXPECT_EQ(Items(untyped), (std::vector<std::string>{"b", "c"}));
    // The set holds b, c here. Removing "b" during an untyped walk ends in an exception, while the
    // typed walk above carries on after the same removal.
    EXPECT_THROW(
        {
            for (const std::string& item : set.Untyped()) set.Remove(item);
        },
        Platform::InvalidOperationException);

    EXPECT_FALSE(set.IsReadOnly());
    EXPECT_FALSE(set.IsFixedSize());
    EXPECT_FALSE(set.IsSynchronized());
    EXPECT_EQ(set.SyncRoot(), nullptr);
}

TEST(OrderedSet, ItemsGivenTwiceStayAtTheirLastPlace) {
    // The constructor accepts the repeated "a" where Add would throw: the later place wins, so a,
    // b, a becomes b, a.
    Set set(std::vector<std::string>{"a", "b", "a"});
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(Items(set), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(set.IndexOf("a"), 1);

    OrderedSet<int> numbers(10);
    numbers.Add(3);
    EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { numbers.Add(3); }),
              "Attempt to add duplicate value! 3");
}
