/*
 * Checks that a collection of pools passes each borrow to the pool at the given index and sums up
 * their state. The fixture builds two pools of two Probe copies, A at index 0 and B at index 1,
 * and the tests read the copies' names and counters to see which pool answered. Bad indexes and
 * null entries must fail with different exceptions.
 */
#include <gtest/gtest.h>

#include <any>

#include "PoolTestObjects.h"
#include "collections/GameObjectPool.h"
#include "collections/PoolCollection.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"

using Platform::GameObject;
using Zelkor::Collections::GameObjectPool;
using Zelkor::Collections::PoolCollection;

namespace {

struct Fixture {
    Fixture() {
        runtime.RegisterTemplate("Pooled/A", [](GameObject& root) { root.AddComponent<Probe>(); });
        runtime.RegisterTemplate("Pooled/B", [](GameObject& root) { root.AddComponent<Probe>(); });
        GameObject* root = GameObject::Create("Pools");
        collection = &root->AddComponent<PoolCollection>();
        for (const char* path : {"Pooled/A", "Pooled/B"}) {
            GameObject* holder = GameObject::Create(path, root);
            // The holder is off while the pool is added and filled in, so that switching it on
            // finds the prefab and the size already set.
            holder->SetActive(false);
            auto& pool = holder->AddComponent<GameObjectPool>();
            pool.pooledObjectPrefab = runtime.FindTemplate(path);
            pool.poolSize = 2;
            holder->SetActive(true);
            collection->pools.push_back(&pool);
        }
    }
    Platform::Runtime runtime;
    PoolCollection* collection = nullptr;
};

}  // namespace

TEST(PoolCollection, ForwardsToThePoolAtTheIndex) {
    Fixture f;
    EXPECT_FALSE(f.collection->HasActiveObjects());
    Probe* b = f.collection->Borrow<Probe>(1, {std::any(3)});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gameObject().name(), "B0");
    EXPECT_EQ(std::any_cast<int>(b->lastParams.at(0)), 3);
    EXPECT_TRUE(f.collection->HasActiveObjects());
    // One borrowed copy in pool B makes the whole collection active, while pool A stays idle.
    EXPECT_FALSE(f.collection->pools[0]->HasActiveObjects());

    // The first BorrowNext on the untouched pool A gives A1, not A0.
    EXPECT_EQ(f.collection->BorrowNext<Probe>(0)->gameObject().name(), "A1");
    EXPECT_EQ(f.collection->BorrowRandom<Probe>(1)->gameObject().parent()->name(), "Pooled/B");

    f.collection->ReturnAll();
    EXPECT_FALSE(f.collection->HasActiveObjects());
    EXPECT_EQ(b->returns, 1);
}

TEST(PoolCollection, IndexOutsideThePoolsIsNamed) {
    Fixture f;
    EXPECT_THROW(f.collection->Borrow<Probe>(2), Platform::IndexOutOfRangeException);
    EXPECT_THROW(f.collection->BorrowNext<Probe>(-1), Platform::IndexOutOfRangeException);
    // Index 2 is now within range, so the null entry itself is reported instead of the index.
    f.collection->pools.push_back(nullptr);
    EXPECT_THROW(f.collection->BorrowRandom<Probe>(2), Platform::NullValueException);
}
