/*
 * Checks a map that keeps its entries in order and reaches them by key or by position. Most tests
 * build a small map, change it, and compare the key order with look-ups, since the two must agree
 * after every operation. Looping over the map yields keys and tolerates changes, while the untyped
 * view yields shared entries and fails on them. Error texts are compared in full, so rewording a
 * message breaks these tests.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collections/KeyValue.h"
#include "collections/OrderedMap.h"
#include "platform/core/Exceptions.h"

using Zelkor::Collections::KeyValue;
using Zelkor::Collections::OrderedMap;
using Map = OrderedMap<std::string, int>;

namespace {

// Shows position order only. Whether a key can also be looked up has to be checked separately,
// with Contains or Get.
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const std::string& key : map) keys.push_back(key);
    return keys;
}

// Goes through Add, so a repeated key would keep its first position and take the last value. The
// constructor from entries treats repeats differently.
Map MapOf(std::initializer_list<std::pair<const char*, int>> entries) {
    Map map;
    for (const auto& [key, value] : entries) map.Add(key, value);
    return map;
}

// Runs `action` and returns the message of the exception of type E it raises.
template <class E>
std::string MessageOf(const std::function<void()>& action) {
    // The handler for E has to come first, as handlers are tried in order and the general one
    // would also take an E derived from std::exception. A wrong exception or none becomes text, so
    // the comparison reports what happened instead.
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

TEST(OrderedMap, AddKeepsThePositionOfAPresentKey) {
    Map map;
    map.Add("a", 1);
    map.Add("b", 2);
    // Overwrites the value but neither moves the key nor counts it twice.
    map.Add("a", 3);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(map.Get("a"), 3);
    EXPECT_EQ(map.Count(), 2);

    EXPECT_TRUE(map.AddIfNotContains("c", 4));
    EXPECT_FALSE(map.AddIfNotContains("a", 9));
    EXPECT_EQ(map.Get("a"), 3);
    // Set changes a present key in place, so b stays second; d is new and goes to the end.
    map.Set("b", 20);
    map.UnsafeAdd("d", 5);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(map.Get("b"), 20);
    // Get returns a reference into the map, so this changes the stored value from 5 to 6.
    map.Get("d") += 1;
    EXPECT_EQ(map.Get("d"), 6);
}

TEST(OrderedMap, KeyOperationsOnAbsentKeys) {
    Map map = MapOf({{"a", 1}});
    EXPECT_EQ(MessageOf<Platform::KeyNotFoundException>([&] { map.Get("x"); }),
              "The given key 'x' was not present in the dictionary.");
    EXPECT_EQ(MessageOf<Platform::KeyNotFoundException>([&] { map.Set("x", 1); }),
              "The given key 'x' was not present in the dictionary.");
    // Removing an absent key raises another exception type than reading or setting one.
    // RemoveIfContains is the form that just answers false.
    EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { map.Remove("x"); }),
              "Attempt to remove not existing value! x");
    EXPECT_FALSE(map.RemoveIfContains("x"));
    EXPECT_FALSE(map.Contains("x"));
    EXPECT_EQ(map.IndexOf("x"), -1);
    EXPECT_EQ(map.Count(), 1);

    EXPECT_TRUE(map.Remove("a"));
    EXPECT_EQ(map.Count(), 0);

    // The message must be able to show keys that are not text.
    OrderedMap<int, std::string> numbers;
    EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] { numbers.Remove(7); }),
              "Attempt to remove not existing value! 7");
}

TEST(OrderedMap, InsertFollowsThePositionRules) {
    // One call to Insert on a map of a and b. The message counts only for rows that fail, which
    // are marked by an empty order.
    struct Case {
        int index;
        const char* key;
        std::vector<std::string> order;  // empty: fails
        const char* message;
    };
    const Case cases[] = {
        {0, "b", {"b", "a"}, ""},  // the present b is removed first, then put first
        {0, "c", {"c", "a", "b"}, ""},
        {1, "c", {"a", "c", "b"}, ""},
        {2, "c", {"a", "b", "c"}, ""},  // index Count appends
        {1, "a", {"b", "a"}, ""},       // after removing a, Count is 1: index 1 appends
        {3, "c", {}, "Attempt to insert at index 3 when Count is 2"},
        {-1, "c", {}, "Attempt to insert at index -1 when Count is 2"},
        {2, "b", {}, "Attempt to insert at index 2 when Count is 1"},  // counted after removal
    };
    for (const auto& c : cases) {
        // Built anew for each row, because even a failing insert can change the map.
        Map map = MapOf({{"a", 1}, {"b", 2}});
        if (c.order.empty()) {
            EXPECT_EQ(MessageOf<Platform::IndexOutOfRangeException>(
                          [&] { map.Insert(c.index, c.key, 5); }),
                      c.message);
        } else {
            map.Insert(c.index, c.key, 5);
            EXPECT_EQ(Keys(map), c.order) << "Insert(" << c.index << ", " << c.key << ")";
            // The new value also wins for a key that was present: b held 2 and now holds 5.
            EXPECT_EQ(map.Get(c.key), 5);
            EXPECT_EQ(map.Count(), static_cast<int>(c.order.size()));
        }
    }
    // A failed insert of a present key has already removed the old entry.
    Map map = MapOf({{"a", 1}, {"b", 2}});
    // Removing a leaves Count at 1, so index 5 is refused after the entry is gone. A caller that
    // catches this has lost a and its old value.
    EXPECT_THROW(map.Insert(5, "a", 9), Platform::IndexOutOfRangeException);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"b"}));
    EXPECT_FALSE(map.Contains("a"));
}

TEST(OrderedMap, PositionOperationsAndTheirOutOfRangeMessages) {
    Map one = MapOf({{"a", 1}});
    // The first node exists, but a negative index is still out of range.
    EXPECT_EQ(MessageOf<Platform::IndexOutOfRangeException>([&] { one.GetAt(-1); }),
              "Attempt to get index -1 when Count is 1");
    EXPECT_EQ(MessageOf<Platform::IndexOutOfRangeException>([&] { one.GetAt(1); }),
              "Attempt to get index 1 when Count is 1");
    // RemoveAt and PopAt share one wording, with "remove" where GetAt says "get".
    EXPECT_EQ(MessageOf<Platform::IndexOutOfRangeException>([&] { one.RemoveAt(1); }),
              "Attempt to remove at index 1 when Count is 1");
    EXPECT_EQ(MessageOf<Platform::IndexOutOfRangeException>([&] { one.PopAt(-2); }),
              "Attempt to remove at index -2 when Count is 1");

    Map map = MapOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    EXPECT_EQ(map.GetAt(0), "a");
    EXPECT_EQ(map.GetAt(3), "d");
    EXPECT_EQ(map.IndexOf("c"), 2);
    // Positions close up after each removal: without b the order is a, c, d, so index 1 is now c.
    map.RemoveAt(1);
    auto popped = map.PopAt(1);
    // The popped entry stays readable after it has left the map.
    EXPECT_EQ(popped->Key, "c");
    EXPECT_EQ(popped->Value, 3);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "d"}));
    // The removed keys must vanish from key look-up as well as from the order.
    EXPECT_FALSE(map.Contains("b"));
    EXPECT_FALSE(map.Contains("c"));
    EXPECT_EQ(map.IndexOf("d"), 1);

    // Node look-up: negative gives the first node, Count or more gives none.
    EXPECT_EQ(map.GetNodeAt(-5)->Value()->Key, "a");
    EXPECT_EQ(map.GetNodeAt(1)->Value()->Key, "d");
    // Unlike GetAt, which throws here, node look-up answers with null.
    EXPECT_EQ(map.GetNodeAt(2), nullptr);
    // A negative index means the first node, and an empty map has none.
    EXPECT_EQ(Map().GetNodeAt(-1), nullptr);
    EXPECT_EQ(Map().GetNodeAt(0), nullptr);

    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_FALSE(map.Contains("a"));
    EXPECT_EQ(map.GetNodeAt(0), nullptr);
}

TEST(OrderedMap, TypedEnumerationToleratesRemovingTheCurrentKey) {
    Map map = MapOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    std::vector<std::string> seen;
    for (const std::string& key : map) {
        seen.push_back(key);
        // Removes a middle entry and the last one while each is being yielded. The loop must still
        // reach c after b and end normally after d.
        if (key == "b" || key == "d") map.Remove(key);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c"}));

    // An entry appended while the last key is being yielded is still visited.
    seen.clear();
    for (const std::string& key : map) {
        seen.push_back(key);
        if (key == "c") map.Add("e", 5);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c", "e"}));
}

TEST(OrderedMap, UntypedViewYieldsEntriesAndCastsItsArguments) {
    Map map = MapOf({{"a", 1}, {"b", 2}});
    std::vector<std::pair<std::string, int>> entries;
    // The loop variable points to a whole entry with key and value, where looping over the map
    // itself gives keys alone.
    for (const auto& entry : map.Untyped()) entries.emplace_back(entry->Key, entry->Value);
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));

    auto untyped = map.Untyped();
    EXPECT_TRUE(untyped.Contains(std::string("b")));
    EXPECT_EQ(untyped.IndexOf(std::string("b")), 1);
    // The view works on the map itself, not on a copy, so the removal shows up there.
    untyped.Remove(std::string("a"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"b"}));
    // A std::any is cast by exact type without conversion, so an int is refused instead of being
    // reported as absent.
    EXPECT_EQ(MessageOf<Platform::InvalidCastException>([&] { untyped.Contains(5); }),
              "Unable to cast the value to the key type of the map.");
    EXPECT_THROW(untyped.IndexOf("a"),
                 Platform::InvalidCastException);  // a const char*, not a text
    EXPECT_THROW(untyped.Remove(std::any()), Platform::InvalidCastException);
    // The argument has the right type, but a key alone brings no value to store.
    EXPECT_EQ(MessageOf<Platform::NotSupportedException>([&] { untyped.Add(std::string("c")); }),
              "Specified method is not supported.");
    EXPECT_THROW(untyped.Insert(0, std::string("c")), Platform::NotSupportedException);

    // The list's own enumeration fails when the map changes during it.
    map.Add("c", 3);
    EXPECT_EQ(MessageOf<Platform::InvalidOperationException>([&] {
                  for (const auto& entry : map.Untyped()) map.Remove(entry->Key);
              }),
              "Collection was modified; enumeration operation may not execute.");
}

TEST(OrderedMap, BareKeyListOperationsFailAndListPropertiesAreFixed) {
    Map map = MapOf({{"a", 1}});
    // This overload takes a key without a value. It is refused, as are the other bare key
    // operations below.
    EXPECT_EQ(MessageOf<Platform::NotSupportedException>([&] { map.Add("b"); }),
              "Specified method is not supported.");
    EXPECT_THROW(map.Insert(0, "b"), Platform::NotSupportedException);
    std::vector<std::string> target(3);
    EXPECT_THROW(map.CopyTo(target, 0), Platform::NotSupportedException);
    // SetAt raises a different type from its neighbours, so a caller that handles
    // NotSupportedException alone would miss it.
    EXPECT_EQ(MessageOf<Platform::NotImplementedException>([&] { map.SetAt(0, "b"); }),
              "The method or operation is not implemented.");
    // The refused calls must leave the map untouched.
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(map.IsReadOnly());
    EXPECT_FALSE(map.IsFixedSize());
    EXPECT_FALSE(map.IsSynchronized());
    EXPECT_EQ(map.SyncRoot(), nullptr);
}

TEST(OrderedMap, EntriesAreSharedObjects) {
    auto a = std::make_shared<KeyValue<std::string, int>>("a", 1);
    auto b = std::make_shared<KeyValue<std::string, int>>("b", 2);
    // Order follows the list given, not the keys, so b comes first.
    Map map({b, a});
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(map.GetNodeAt(1)->Value(), a);  // the very entry given
    // The map holds the same object as the test, so a change made from outside is visible through
    // Get.
    a->Value = 10;
    EXPECT_EQ(map.Get("a"), 10);
    EXPECT_EQ(map.PopAt(0), b);

    // A later duplicate key replaces the earlier entry, so order and key look-up agree.
    auto a2 = std::make_shared<KeyValue<std::string, int>>("a", 3);
    // When a2 arrives, the earlier a is dropped and a2 goes to the end, giving b, a. Add would
    // have kept the first position instead.
    Map duplicates({a, b, a2});
    EXPECT_EQ(duplicates.Count(), 2);
    EXPECT_EQ(Keys(duplicates), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(duplicates.Get("a"), 3);
    EXPECT_EQ(duplicates.GetNodeAt(1)->Value(), a2);
    // A null entry has no key to file it under, so construction fails.
    EXPECT_THROW(Map({a, nullptr}), Platform::NullValueException);
}

TEST(OrderedMap, CapacityAndMove) {
    // The number is a capacity, not a count of entries: the map starts empty.
    Map sized(100);
    EXPECT_EQ(sized.Count(), 0);
    sized.Add("x", 1);
    Map moved(std::move(sized));
    moved.Add("y", 2);
    // Position 0 is x, which was added before the move, so removing it shows that the moved
    // entries still work in their new map.
    moved.RemoveAt(0);
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"y"}));
    // A negative capacity is accepted and gives an empty map.
    EXPECT_EQ(Map(-1).Count(), 0);
}
