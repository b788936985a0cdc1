/*
 * Checks a doubly linked list whose nodes are handles that know their list and outlive their
 * removal from it, and a separate traversal that starts from a node. The two ways of walking
 * differ on purpose: the list's own iteration fails once nodes are added or removed, while the
 * traversal copes with removal of the yielded node and with additions ahead of it. The tests keep
 * node handles to look at links and ownership after each change.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "collections/LinkedList.h"
#include "collections/LinkedListTraversal.h"
#include "platform/core/Exceptions.h"

using Zelkor::Collections::LinkedList;
using Zelkor::Collections::LinkedListTraversal;

namespace {

// Walks front to back, so comparing the result checks the forward order alone; backward links need
// their own checks.
std::vector<int> Values(const LinkedList<int>& list) {
    std::vector<int> values;
    for (int v : list) values.push_back(v);
    return values;
}

}  // namespace

TEST(LinkedList, AddsAndRemovesAtNodes) {
    LinkedList<int> list;
    auto two = list.AddLast(2);
    list.AddFirst(1);
    auto four = list.AddLast(4);
    list.AddAfter(two, 3);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.First()->Value(), 1);
    // The 3 went in between 2 and 4, so the last node must not have changed.
    EXPECT_EQ(list.Last(), four);
    EXPECT_EQ(two->Previous(), list.First());

    // Removes both ends, 4 and then 1, so the list must take 3 and 2 as its new ends.
    list.Remove(four);
    list.Remove(list.First());
    EXPECT_EQ(Values(list), (std::vector<int>{2, 3}));
    EXPECT_EQ(list.Last()->Value(), 3);
    EXPECT_EQ(list.First()->Previous(), nullptr);
    // A removed node belongs to no list and has no neighbours.
    EXPECT_EQ(four->List(), nullptr);
    EXPECT_EQ(four->Previous(), nullptr);
    EXPECT_EQ(two->List(), &list);
}

TEST(LinkedList, RejectsNodesOfOtherListsAndRemovedNodes) {
    LinkedList<int> a;
    LinkedList<int> b;
    auto node = a.AddLast(1);
    const char* message = "The LinkedList node does not belong to current LinkedList.";
    try {
        // The node is attached, but to the other list. Unlinking it here would upset the links and
        // count of a list that this call does not own.
        b.Remove(node);
        FAIL() << "expected an invalid operation";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), message);
    }
    // Once removed, the node has no list, so even its former owner refuses it. A null node is
    // refused with the same exception type.
    a.Remove(node);
    EXPECT_THROW(a.Remove(node), Platform::InvalidOperationException);
    EXPECT_THROW(a.AddAfter(node, 2), Platform::InvalidOperationException);
    EXPECT_THROW(a.Remove(nullptr), Platform::InvalidOperationException);
}

TEST(LinkedList, IterationFailsWhenTheListChanges) {
    LinkedList<int> list;
    list.AddLast(1);
    list.AddLast(2);
    try {
        for (int v : list) {
            // The append itself succeeds and the loop fails when it moves on. The 3 therefore
            // stays, as the final values 10, 20, 30 show.
            if (v == 1) list.AddLast(3);
        }
        FAIL() << "expected an invalid operation";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Collection was modified; enumeration operation may not execute.");
    }
    // Changing a value in place is not a change of the list.
    for (int& v : list) v *= 10;
    EXPECT_EQ(Values(list), (std::vector<int>{10, 20, 30}));
}

TEST(LinkedList, ClearDetachesNodesAndMoveKeepsThemUsable) {
    LinkedList<int> list;
    auto first = list.AddLast(1);
    for (int i = 2; i <= 200000; ++i) list.AddLast(i);  // long enough to expose recursive frees
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), nullptr);
    // The handle keeps the node alive after Clear, so its links must be cut or it would still lead
    // into the old chain.
    EXPECT_EQ(first->List(), nullptr);
    EXPECT_EQ(first->Next(), nullptr);

    LinkedList<std::string> source;
    auto a = source.AddLast("a");
    source.AddLast("b");
    LinkedList<std::string> moved(std::move(source));
    // Nodes point back at their list, so a move has to redirect them. Otherwise the Remove below
    // would refuse the node as foreign.
    EXPECT_EQ(a->List(), &moved);
    moved.Remove(a);
    EXPECT_EQ(moved.Count(), 1);
    EXPECT_EQ(moved.First()->Value(), "b");
}

TEST(LinkedListTraversal, ForwardAndBackwardToleratesRemovingTheYieldedNode) {
    LinkedList<int> list;
    std::vector<LinkedList<int>::NodePtr> nodes;
    for (int i = 0; i < 5; ++i) nodes.push_back(list.AddLast(i));
    std::vector<int> seen;
    for (int v : LinkedListTraversal<int>::Forward(list.First())) {
        seen.push_back(v);
        // Removes 0, 2 and 4, which covers the first, a middle and the last node. A removed node
        // has lost its neighbours, so the walk cannot depend on its links to go on.
        if (v % 2 == 0) list.Remove(nodes[static_cast<std::size_t>(v)]);  // the node just yielded
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3}));

    LinkedList<int> back;
    for (int i = 1; i <= 4; ++i) back.AddLast(i);
    seen.clear();
    for (int v : LinkedListTraversal<int>::Backward(back.Last())) {
        seen.push_back(v);
        back.Remove(back.Last());  // always the node just yielded
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(back.Count(), 0);
}

TEST(LinkedListTraversal, NodesAddedBeyondTheEndDuringTheWalkAreVisited) {
    LinkedList<int> list;
    list.AddLast(1);
    std::vector<int> seen;
    for (int v : LinkedListTraversal<int>::Forward(list.First())) {
        seen.push_back(v);
        // When 1 is yielded it has no successor yet; 2 is added only then, and 3 during the next
        // step. The walk must not settle its end before the loop body has run.
        if (v < 3) list.AddLast(v + 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    seen.clear();
    for (int v : LinkedListTraversal<int>::Backward(list.Last())) {
        seen.push_back(v);
        if (v == 1) list.AddFirst(0);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0}));
    // A null start is an empty walk, not an error.
    EXPECT_TRUE(LinkedListTraversal<int>::Forward(nullptr).begin() == std::default_sentinel);
}
