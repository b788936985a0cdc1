#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "collections/ObjectPool.h"
#include "platform/core/Exceptions.h"

using Zelkor::Collections::ObjectPool;

namespace {

struct Record {
    int value = 0;
};

using Pool = ObjectPool<Record>;

}  // namespace

TEST(ObjectPool, HandsOutEachItemOnceThenNothingWithoutGrowth) {
    Pool pool(3, 0);
    std::vector<Pool::Item> taken;
    for (int i = 0; i < 3; ++i) {
        Pool::Item item = pool.Borrow();
        ASSERT_NE(item, nullptr);
        for (const auto& earlier : taken) EXPECT_NE(item, earlier);
        taken.push_back(item);
    }
    EXPECT_EQ(pool.Borrow(), nullptr);
    EXPECT_TRUE(pool.HasActiveObjects());
    EXPECT_EQ(pool.Count(), 3);

    // A returned item is found again by the wrap-around search.
    pool.Return(taken[0]);
    EXPECT_EQ(pool.Borrow(), taken[0]);
    EXPECT_EQ(pool.Borrow(), nullptr);

    pool.ReturnAll();
    EXPECT_FALSE(pool.HasActiveObjects());
}

TEST(ObjectPool, SearchStartsAtTheItemBorrowedLast) {
    Pool pool(4, 0);
    std::vector<Pool::Item> items;
    for (int i = 0; i < 4; ++i) items.push_back(pool.Borrow());
    // Free the first and the third; the search goes forward from the last borrowed (the
    // fourth) to the end, then from the first node.
    pool.Return(items[2]);
    pool.Return(items[0]);
    EXPECT_EQ(pool.Borrow(), items[0]);
    // Now the first is the last borrowed: the third comes next.
    EXPECT_EQ(pool.Borrow(), items[2]);
    // The last borrowed item is itself a candidate when it is free again.
    pool.Return(items[2]);
    EXPECT_EQ(pool.Borrow(), items[2]);
}

TEST(ObjectPool, GrowsByIncreaseAndHandsOutTheFirstNewItem) {
    Pool pool(10, 10);
    std::vector<Pool::Item> first;
    for (int i = 0; i < 10; ++i) first.push_back(pool.Borrow());
    first.front()->value = 7;
    Pool::Item eleventh = pool.Borrow();
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(pool.Count(), 20);
    for (const auto& item : first) EXPECT_NE(eleventh, item);
    EXPECT_EQ(eleventh->value, 0);  // a new default-made item
    // The next nine come from the new block, then it grows again.
    for (int i = 0; i < 9; ++i) EXPECT_NE(pool.Borrow(), nullptr);
    EXPECT_EQ(pool.Count(), 20);
    EXPECT_NE(pool.Borrow(), nullptr);
    EXPECT_EQ(pool.Count(), 30);
}

TEST(ObjectPool, AnEmptyPoolGrowsOnlyWhenAllowed) {
    Pool fixed(0, 0);
    EXPECT_EQ(fixed.Borrow(), nullptr);
    Pool growing(0, 2);
    Pool::Item a = growing.Borrow();
    Pool::Item b = growing.Borrow();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(growing.Count(), 2);
}

TEST(ObjectPool, AddedItemsAreLentToo) {
    Pool pool(0, 0);
    auto mine = std::make_shared<Record>();
    mine->value = 42;
    pool.Add(mine);
    EXPECT_EQ(pool.Borrow(), mine);
    EXPECT_THROW(pool.Add(mine), Platform::InvalidOperationException);
    EXPECT_THROW(pool.Add(nullptr), Platform::NullValueException);
}

TEST(ObjectPool, ReturningForeignItems) {
    Pool pool(2, 0);
    Pool::Item item = pool.Borrow();
    auto stranger = std::make_shared<Record>();
    EXPECT_THROW(pool.Return(stranger), Platform::KeyNotFoundException);
    pool.ReturnIfContains(stranger);  // ignored
    EXPECT_TRUE(pool.HasActiveObjects());
    pool.ReturnIfContains(item);
    EXPECT_FALSE(pool.HasActiveObjects());
}

TEST(ObjectPool, DisposeDropsEverything) {
    Pool pool(3, 1);
    Pool::Item item = pool.Borrow();
    pool.Dispose();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(item.use_count(), 1);  // only this test holds it now
    EXPECT_THROW(pool.Borrow(), Platform::InvalidOperationException);
    EXPECT_THROW(pool.Return(item), Platform::InvalidOperationException);
    EXPECT_THROW(Pool(-1, 0), Platform::IndexOutOfRangeException);
}
