/*
 * Exercises a pool that keeps ready-made copies of an object template as children of its owner and
 * lends them out by activating them. Each test builds its own runtime, template and pool through
 * one fixture, then borrows, returns or destroys copies and looks at the pool's list, its
 * last-used index and the counters kept by the probe component on each copy. A copy counts as free
 * when it is not active, so deactivating it is enough to give it back. The pool's fields must be
 * set before its owner is first activated, because that activation makes the copies.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "PoolTestObjects.h"
#include "collections/GameObjectPool.h"
#include "collections/PoolableTransform.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Runtime.h"

using Platform::GameObject;
using Zelkor::Collections::GameObjectPool;

namespace {

// Holds a runtime with one registered template and a pool of that template's copies. An increase
// of 0 means the pool never grows.
struct Fixture {
    explicit Fixture(int size, int increase = 0, bool createActive = true) {
        runtime.RegisterTemplate("Pooled/Bullet", [](GameObject& root) {
            root.AddComponent<Probe>();
            // A position other than the origin, so a test can tell that the copies keep the
            // template's placement.
            root.transform().SetLocalPosition({1, 2, 0});
        });
        owner = GameObject::Create("Pool");
        // The owner is switched off before the component is added, which holds Awake back until
        // the template and the sizes are set.
        owner->SetActive(false);
        pool = &owner->AddComponent<GameObjectPool>();
        pool->pooledObjectPrefab = runtime.FindTemplate("Pooled/Bullet");
        pool->poolSize = size;
        pool->increaseBy = increase;
        if (createActive) owner->SetActive(true);  // Awake creates the copies
    }

    // Finds a copy by its address and gives -1 for an object that is not in the pool, so a wrong
    // copy shows up as a wrong number.
    int IndexOf(const GameObject* object) const {
        for (std::size_t i = 0; i < pool->pool.size(); ++i) {
            if (pool->pool[i] == object) return static_cast<int>(i);
        }
        return -1;
    }

    Platform::Runtime runtime;
    // Neither pointer is deleted by the fixture.
    GameObject* owner = nullptr;
    GameObjectPool* pool = nullptr;
};

}  // namespace

// The copies take the last part of the template's path plus a number: "Pooled/Bullet" gives
// Bullet0, Bullet1 and Bullet2. Making a copy must not count as lending it, hence no activations.
TEST(GameObjectPool, CreatesInactiveNamedChildrenKeepingTheirPlacement) {
    Fixture f(3);
    ASSERT_EQ(f.pool->pool.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject* copy = f.pool->pool[i];
        EXPECT_EQ(copy->name(), "Bullet" + std::to_string(i));
        EXPECT_EQ(copy->parent(), f.owner);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().localPosition().y, 2);
        EXPECT_EQ(copy->GetComponent<Probe>()->activations, 0);
    }
    EXPECT_FALSE(f.pool->HasActiveObjects());
}

// Filled ahead (while its scene loads), the pool makes its copies then, inactive, and its
// Awake later makes no more; a second Fill adds nothing either.
TEST(GameObjectPool, FillAheadMakesTheCopiesOnceBeforeAwake) {
    Fixture f(3, 0, false);
    f.pool->Fill();
    ASSERT_EQ(f.pool->pool.size(), 3u);
    // A copy of the list, so that later comparisons prove the very same objects are still there in
    // the same order, not just the same number of them.
    const std::vector<GameObject*> made = f.pool->pool;
    EXPECT_EQ(made[2]->name(), "Bullet2");
    EXPECT_FALSE(f.pool->HasActiveObjects());
    f.pool->Fill();
    // Nothing is handed out before the pool wakes: giving everything back leaves the copies
    // as made, as when they did not exist yet.
    f.pool->ReturnAll();
    EXPECT_EQ(made[0]->GetComponent<Probe>()->returns, 0);
    f.owner->SetActive(true);
    EXPECT_EQ(f.pool->pool, made);
    f.pool->ReturnAll();
    // Once the pool is awake, ReturnAll reaches copies that were never borrowed too.
    EXPECT_EQ(made[0]->GetComponent<Probe>()->returns, 1);
    EXPECT_EQ(f.owner->childCount(), 3u);
    EXPECT_NE(f.pool->Borrow<Probe>(), nullptr);
}

// Copies are lent in list order, and the values passed to Borrow arrive at the copy's activation.
// With growth off, an exhausted pool answers null and its size stays 3.
TEST(GameObjectPool, BorrowWithoutGrowthFindsFreedCopies) {
    Fixture f(3);
    for (int expected = 0; expected < 3; ++expected) {
        Probe* probe = f.pool->Borrow<Probe>({std::any(expected)});
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(f.IndexOf(&probe->gameObject()), expected);
        EXPECT_TRUE(probe->gameObject().activeInHierarchy());
        EXPECT_TRUE(probe->activeWhenActivated);  // activated before Activate runs
        ASSERT_EQ(probe->lastParams.size(), 1u);
        EXPECT_EQ(std::any_cast<int>(probe->lastParams[0]), expected);
    }
    EXPECT_EQ(f.pool->Borrow<Probe>(), nullptr);
    EXPECT_EQ(f.pool->BorrowGameObject(), nullptr);
    EXPECT_EQ(f.pool->pool.size(), 3u);
    EXPECT_TRUE(f.pool->HasActiveObjects());

    // Any deactivation returns a copy.
    f.pool->pool[1]->SetActive(false);
    Probe* again = f.pool->Borrow<Probe>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(f.IndexOf(&again->gameObject()), 1);
    EXPECT_EQ(again->activations, 2);
    // Parameters are replaced at every loan; a copy borrowed without any must not keep those of
    // its previous use.
    EXPECT_TRUE(again->lastParams.empty());
}

TEST(GameObjectPool, SearchStartsAtTheCopyHandedOutLast) {
    Fixture f(4);
    for (int i = 0; i < 4; ++i) f.pool->Borrow<Probe>();
    f.pool->pool[0]->SetActive(false);
    f.pool->pool[2]->SetActive(false);
    // Set by hand to place the start of the search. From index 1, which is busy, it goes on to the
    // free copy at 2, although the copy at 0 is free as well.
    f.pool->lastReturned = 1;
    EXPECT_EQ(f.IndexOf(f.pool->BorrowGameObject()), 2);
    EXPECT_EQ(f.pool->lastReturned, 2);
    // BorrowGameObject hands the copy out inactive; the next search finds it again.
    EXPECT_FALSE(f.pool->pool[2]->activeSelf());
    // With index 2 busy again the search starts there, passes 3, wraps round and finds 0.
    f.pool->pool[2]->SetActive(true);
    EXPECT_EQ(f.IndexOf(f.pool->BorrowGameObject()), 0);
}

// Three copies are in use, so the fourth loan adds two and lends the first of them, at index 3.
// Numbering restarts with each growth, so the copies at 3 and 4 are called Bullet0 and Bullet1;
// names are therefore not unique in a grown pool.
TEST(GameObjectPool, GrowsWithNamesStartingAgainAtZero) {
    Fixture f(3, 2);
    for (int i = 0; i < 3; ++i) f.pool->Borrow<Probe>();
    Probe* fourth = f.pool->Borrow<Probe>();
    ASSERT_NE(fourth, nullptr);
    ASSERT_EQ(f.pool->pool.size(), 5u);
    EXPECT_EQ(f.IndexOf(&fourth->gameObject()), 3);
    EXPECT_EQ(f.pool->lastReturned, 3);
    EXPECT_EQ(f.pool->pool[3]->name(), "Bullet0");
    EXPECT_EQ(f.pool->pool[4]->name(), "Bullet1");
    EXPECT_FALSE(f.pool->pool[4]->activeSelf());
    EXPECT_EQ(f.IndexOf(&f.pool->Borrow<Probe>()->gameObject()), 4);
}

// BorrowNext does not look for a free copy: it steps on from the last index and wraps, here from 2
// to 0. A copy in use is switched off and on again, which is why its disable count rises by one
// and its activation runs a second time.
TEST(GameObjectPool, BorrowNextTakesTheFollowingCopyEvenWhenInUse) {
    Fixture f(3);
    for (int i = 0; i < 3; ++i) f.pool->Borrow<Probe>();
    ASSERT_EQ(f.pool->lastReturned, 2);
    Probe* first = f.pool->pool[0]->GetComponent<Probe>();
    const int disablesBefore = first->disables;
    Probe* next = f.pool->BorrowNext<Probe>({std::any(std::string("again"))});
    EXPECT_EQ(next, first);
    EXPECT_EQ(f.pool->lastReturned, 0);
    EXPECT_EQ(first->activations, 2);  // activation ran again
    EXPECT_EQ(first->disables, disablesBefore + 1);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(std::any_cast<std::string>(first->lastParams.at(0)), "again");
    EXPECT_EQ(f.IndexOf(&f.pool->BorrowNext<Probe>()->gameObject()), 1);
}

TEST(GameObjectPool, BorrowRandomReachesEveryCopy) {
    Fixture f(4);
    // A fixed seed makes the draws repeatable. With even draws, 200 of them would miss a given
    // copy of the four with a chance of about 0.75 to the power 200, or 1 in 10^25.
    Platform::Random::Seed(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        Probe* probe = f.pool->BorrowRandom<Probe>();
        ASSERT_NE(probe, nullptr);
        EXPECT_TRUE(probe->gameObject().activeSelf());
        seen.insert(f.IndexOf(&probe->gameObject()));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST(GameObjectPool, ReturnAllCallsReturnSelfAndDeactivates) {
    Fixture f(3);
    f.pool->Borrow<Probe>();
    f.pool->Borrow<Probe>();
    // A copy without a poolable component is deactivated all the same.
    GameObject* plain = GameObject::Create("plain", f.owner);
    // Put straight into the list, bypassing Add, to get an entry that has no probe.
    f.pool->pool.push_back(plain);
    f.pool->ReturnAll();
    EXPECT_FALSE(f.pool->HasActiveObjects());
    EXPECT_FALSE(plain->activeSelf());
    // The third copy was never borrowed, yet it is told to return as well.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.pool->pool[i]->GetComponent<Probe>()->returns, 1);
    }
}

TEST(GameObjectPool, CopiesOfAnInactivePoolAreFreeButNotActive) {
    Fixture f(2);
    f.pool->Borrow<Probe>();
    EXPECT_TRUE(f.pool->HasActiveObjects());
    // Switching the owner off is enough: the borrowed copy was never returned, but it is no longer
    // active in the hierarchy.
    f.owner->SetActive(false);
    EXPECT_FALSE(f.pool->HasActiveObjects());
}

TEST(GameObjectPool, Failures) {
    {
        // No template: the failure of Awake is logged as uncaught, no copies exist.
        Fixture f(2, 0, false);
        // Cleared while the owner is still inactive, so that Awake is the first to meet the
        // missing template.
        f.pool->pooledObjectPrefab = nullptr;
        std::vector<Platform::LogMessage> messages;
        Platform::EventToken token =
            Platform::Log::Subscribe([&](const Platform::LogMessage& m) { messages.push_back(m); });
        const bool echo = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
        // The failure does not escape from SetActive; it reaches the test only as a log message.
        f.owner->SetActive(true);
        Platform::Log::SetEcho(echo);
        Platform::Log::Unsubscribe(token);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Platform::LogKind::UncaughtFailure);
        EXPECT_NE(messages[0].text.find("no object template"), std::string::npos);
        EXPECT_TRUE(f.pool->pool.empty());
        EXPECT_THROW(f.pool->Add(nullptr, 1), Platform::NullValueException);
        // On an empty pool, asking for the next or a random copy throws, while the ordinary search
        // just finds nothing and gives null.
        EXPECT_THROW(f.pool->BorrowNext<Probe>(), Platform::InvalidOperationException);
        EXPECT_THROW(f.pool->BorrowRandom<Probe>(), Platform::InvalidOperationException);
        EXPECT_EQ(f.pool->BorrowGameObject(), nullptr);
    }
    {
        // A copy without the asked component stays inactive.
        Fixture f(1);
        // Caught by hand because the message matters: it must name both the copy and the component
        // it lacks.
        try {
            f.pool->Borrow<Zelkor::Collections::PoolableTransform>();
            ADD_FAILURE() << "no failure";
        } catch (const Platform::NullValueException& e) {
            EXPECT_NE(std::string(e.what()).find("Bullet0"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("PoolableTransform"), std::string::npos)
                << e.what();
        }
        EXPECT_FALSE(f.pool->pool[0]->activeSelf());
    }
    {
        // A copy destroyed behind the pool's back is named, not touched.
        Fixture f(2);
        // The pool's list still holds the entry of the destroyed object, and both calls below must
        // notice that and throw.
        GameObject::DestroyImmediate(f.pool->pool[0]);
        EXPECT_THROW(f.pool->BorrowGameObject(), Platform::InvalidOperationException);
        EXPECT_THROW(f.pool->HasActiveObjects(), Platform::InvalidOperationException);
    }
}
