/*
 * Checks overlap and linecast queries: which colliders they find, in what order, and how they
 * respect limits and layer masks. Expected results follow from simple layouts, mainly a ring of
 * circles and rows of boxes. The source also replaces the global operator new and delete for the
 * whole test program, so that the last test can compare an allocation count before and after a
 * batch of queries.
 */
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <set>

#include "PhysicsTestSupport.h"
#include "platform/core/Exceptions.h"

using namespace PhysicsTesting;

// Counts every allocation of this test program, so a test can tell that a query made none.
namespace {
// Atomic because any thread may allocate, and initialised at compile time, so allocations made
// while other globals are being constructed are counted too.
std::atomic<long> allocations{0};
}

// GCC takes the malloc and free inside these replacements for a mismatched pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// malloc may return null for a size of 0, which would look like a failure here, so at least one
// byte is requested. The default array form calls this one, so arrays are counted as well.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call the sized form instead of the plain one, so both must release with free to
// match malloc above.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

// Six small circles around the origin, every other one on layer 5.
class QueryTest : public PhysicsTest {
protected:
    // The circles sit 60 degrees apart and reach from 0.2 to 0.8 from the origin, so a query of
    // radius 1 covers all six. ring[i] is the object "c" + i; indexes 0, 2 and 4 are on layer 5.
    QueryTest() {
        for (int i = 0; i < 6; ++i) {
            float a = static_cast<float>(i) * 3.14159265f / 3.0f;
            GameObject* o = GameObject::Create("c" + std::to_string(i));
            o->SetLayer(i % 2 == 0 ? 5 : 0);
            o->transform().SetPosition({0.5f * std::cos(a), 0.5f * std::sin(a)});
            o->AddComponent<CircleCollider2D>().SetRadius(0.3f);
            ring.push_back(o);
        }
    }
    std::vector<GameObject*> ring;
};

}  // namespace

TEST_F(QueryTest, OverlapCircleHonoursTheLimitAndTheLayerMask) {
    std::array<Collider*, 8> results;
    results.fill(nullptr);
    // An address that no collider can have. It is only compared, never dereferenced.
    Collider* const sentinel = reinterpret_cast<Collider*>(&results);
    results[4] = sentinel;
    EXPECT_EQ(Physics::OverlapCircleNonAlloc({0, 0}, 1.0f, results.data(), 4), 4);
    EXPECT_EQ(results[4], sentinel);  // nothing written past the limit
    // Four different pointers show that no collider was reported twice to fill the limit.
    std::set<Collider*> distinct(results.begin(), results.begin() + 4);
    EXPECT_EQ(distinct.size(), 4u);

    EXPECT_EQ(Physics::OverlapCircleNonAlloc({0, 0}, 1.0f, results), 6);  // span form
    // Bit n of the mask stands for layer n, so 1 << 5 selects the three circles on layer 5, and a
    // mask of 0 below selects nothing.
    int onFive = Physics::OverlapCircleNonAlloc({0, 0}, 1.0f, results.data(), 8, 1 << 5);
    ASSERT_EQ(onFive, 3);
    for (int i = 0; i < onFive; ++i) EXPECT_EQ(results[i]->gameObject().layer(), 5);
    EXPECT_EQ(Physics::OverlapCircleNonAlloc({0, 0}, 1.0f, results.data(), 8, 0), 0);
    EXPECT_EQ(Physics::OverlapCircleNonAlloc({0, 0}, 1.0f, results.data(), 0), 0);
    // A null buffer throws when the limit lets results be written.
    EXPECT_THROW(Physics::OverlapCircleNonAlloc({0, 0}, 1.0f, nullptr, 4), NullValueException);
}

TEST_F(QueryTest, QueriesSkipDisabledCollidersAndInactiveObjectsButSeeTriggers) {
    std::array<Collider*, 8> results{};
    ring[0]->GetComponent<Collider>()->SetEnabled(false);
    ring[1]->SetActive(false);
    ring[2]->GetComponent<Collider>()->SetIsTrigger(true);
    int n = Physics::OverlapCircleNonAlloc({0, 0}, 1.0f, results);
    EXPECT_EQ(n, 4);
    // Only the first n slots are taken, since the rest of the array is not part of the result.
    std::set<Collider*> found(results.begin(), results.begin() + n);
    EXPECT_EQ(found.count(ring[0]->GetComponent<Collider>()), 0u);
    EXPECT_EQ(found.count(ring[1]->GetComponent<Collider>()), 0u);
    EXPECT_EQ(found.count(ring[2]->GetComponent<Collider>()), 1u);
}

TEST_F(PhysicsTest, OverlapTestsTheExactShapeNotItsBox) {
    // The turned square covers the points where |x| + |y| is at most 0.707: (0.65, 0) is inside,
    // while (0.6, 0.6) adds up to 1.2 and is outside.
    Box("diamond", {0, 0}, {1, 1})->transform().SetRotation(45);  // box reaches 0.707 on the axes
    GameObject* far = GameObject::Create("far");
    far->transform().SetPosition({1.2f, 1.2f});
    // The centre is about 1.70 from the origin, so the circle comes no nearer than 1.20, beyond
    // the query radius of 1.
    far->AddComponent<CircleCollider2D>().SetRadius(0.5f);
    EXPECT_EQ(Physics::OverlapCircle({0.6f, 0.6f}, 0.01f), nullptr);  // inside its box only
    EXPECT_NE(Physics::OverlapCircle({0.65f, 0}, 0.01f), nullptr);
    std::array<Collider*, 4> results{};
    // Boxes overlap (the query reaches 1, the circle's box starts at 0.7); shapes do not.
    EXPECT_EQ(Physics::OverlapCircleNonAlloc({0, 0}, 1.0f, results), 1);
    EXPECT_EQ(results[0]->gameObject().name(), "diamond");
}

TEST_F(PhysicsTest, OverlapBoxAndAreaFindWhatTheyCover) {
    // The boxes stand at x = 0, 2, 4, 6 and 8 and reach 0.25 to each side. The 4.6 wide query at x
    // = 4 spans 1.7 to 6.3 and so just takes in b1 and b3; turned by 90 degrees it spans only 3.9
    // to 4.1.
    for (int i = 0; i < 5; ++i) Box("b" + std::to_string(i), {2.0f * i, 0}, {0.5f, 0.5f});
    std::array<Collider*, 8> results{};
    EXPECT_EQ(Physics::OverlapAreaNonAlloc({-1, -1}, {3, 1}, results), 2);        // b0, b1
    EXPECT_EQ(Physics::OverlapAreaNonAlloc({3, 1}, {-1, -1}, results), 2);        // corners swapped
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({4, 0}, {4.6f, 0.2f}, 0, results), 3);  // b1..b3
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({4, 0}, {4.6f, 0.2f}, 90, results), 1);  // turned: b2
    EXPECT_EQ(Physics::OverlapBox({8, 0}, {0.1f, 0.1f}, 0)->gameObject().name(), "b4");
    EXPECT_EQ(Physics::OverlapArea({0.5f, 0.5f}, {1.5f, 1.5f}), nullptr);
}

TEST_F(PhysicsTest, LinecastReturnsHitsNearestFirstUpToTheLimit) {
    // Created out of order, so that nearest first cannot come from the order of creation.
    for (float x : {6.0f, 2.0f, 4.0f})
        Box("at" + std::to_string(static_cast<int>(x)), {x, 0}, {1, 1});
    std::array<RaycastHit2D, 8> hits{};
    int n = Physics::LinecastNonAlloc({0, 0}, {10, 0}, hits);
    ASSERT_EQ(n, 3);
    const char* names[] = {"at2", "at4", "at6"};
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(hits[i].collider->gameObject().name(), names[i]);
        // The near face of a box lies 0.5 before its centre, giving distances 1.5, 3.5 and 5.5 on
        // a line of length 10, or fractions 0.15, 0.35 and 0.55.
        EXPECT_NEAR(hits[i].fraction, (1.5f + 2.0f * i) / 10.0f, 1e-4f);
        EXPECT_NEAR(hits[i].distance, 1.5f + 2.0f * i, 1e-3f);
        EXPECT_NEAR(hits[i].point.x, 1.5f + 2.0f * i, 1e-3f);
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-4f);
    }
    EXPECT_EQ(Physics::LinecastNonAlloc({0, 0}, {10, 0}, hits.data(), 2), 2);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "at2");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "at4");

    // From the other end the first face is the right side of "at6", so its normal points to
    // positive x.
    RaycastHit2D first = Physics::Linecast({10, 0}, {0, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->gameObject().name(), "at6");
    EXPECT_NEAR(first.normal.x, 1.0f, 1e-4f);
    EXPECT_EQ(first.rigidbody(), nullptr);
    EXPECT_FALSE(Physics::Linecast({0, 2}, {10, 2}));  // passes above
}

TEST_F(PhysicsTest, LinecastStartingInsideAColliderHitsItAtZero) {
    Box("inside", {0, 0}, {2, 2});
    GameObject* layered = Box("layered", {3, 0}, {1, 1}, 4);
    std::array<RaycastHit2D, 4> hits{};
    int n = Physics::LinecastNonAlloc({0, 0}, {0, -5}, hits);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_EQ(hits[0].point, (Vector2{0, 0}));
    // With no surface crossed at the start, the normal points back against the line, which runs
    // downwards here.
    EXPECT_NEAR(hits[0].normal.y, 1.0f, 1e-5f);
    // The mask leaves the first collider out.
    RaycastHit2D hit = Physics::Linecast({0, 0}, {5, 0}, 1 << 4);
    EXPECT_EQ(hit.collider, layered->GetComponent<Collider>());
}

TEST_F(PhysicsTest, LinecastReportsAColliderOfSeveralPiecesOnce) {
    GameObject* u = GameObject::Create("u");
    // A U open at the top: the line crosses both arms.
    u->AddComponent<PolygonCollider2D>().SetPoints(
        {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // Without several pieces the single hit below would prove nothing about merging them.
    ASSERT_GT(u->GetComponent<PolygonCollider2D>()->shapeCount(), 1);
    std::array<RaycastHit2D, 4> hits{};
    // At y = 1.5 the line crosses the arms at x from 0 to 1 and from 2 to 3; only the nearer
    // entry, at x = 0, is kept.
    ASSERT_EQ(Physics::LinecastNonAlloc({-1, 1.5f}, {4, 1.5f}, hits), 1);
    EXPECT_NEAR(hits[0].point.x, 0.0f, 1e-3f);
}

TEST_F(QueryTest, QueriesAllocateNothing) {
    Box("wall", {3, 0}, {1, 4});
    std::array<Collider*, 4> results{};
    std::array<RaycastHit2D, 4> hits{};
    auto run = [&] {
        int n = Physics::OverlapCircleNonAlloc({0, 0}, 1.0f, results.data(), 4);
        n += Physics::OverlapBoxNonAlloc({0, 0}, {2, 2}, 30, results.data(), 4);
        n += Physics::OverlapAreaNonAlloc({-1, -1}, {1, 1}, results.data(), 4);
        n += Physics::LinecastNonAlloc({-5, 0}, {5, 0}, hits.data(), 4);
        return n;
    };
    // This first call may allocate during setup, so it runs before the count is taken.
    run();                                          // the world exists and transforms are in sync
    ring[3]->transform().Translate({0.01f, 0, 0});  // a pending teleport to sync
    long before = allocations.load();
    int n = run();
    // Read before any EXPECT runs, so that allocations made by the test framework stay out of the
    // difference.
    long after = allocations.load();
    EXPECT_EQ(after - before, 0);
    // Shows that the queries did real work: the three overlaps fill their limit of 4, and the line
    // meets c3, c0 and the wall. c1 and c2 stay about 0.13 above it, c4 and c5 as far below.
    EXPECT_EQ(n, 4 + 4 + 4 + 3);
}
