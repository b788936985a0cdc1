/*
 * Checks that collider shapes match what their components and transforms say: scale, offset,
 * rotation, several colliders on one object, concave outlines, and the surface material. Geometry
 * is read through OverlapPoint, bounds and Physics queries, and confirmed in motion by where
 * falling bodies come to rest. A collider without a Rigidbody2D is static and belongs to no body.
 * It joins one that is added to its object or gained through a parent, and leaves it again when it
 * is detached.
 */
#include <cmath>

#include "PhysicsTestSupport.h"

using namespace PhysicsTesting;

TEST_F(PhysicsTest, BoxScalesWithTheObjectsWorldScale) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalScale({2, 1, 1});
    GameObject* o = Box("box", {0, 0}, {1, 1});
    o->SetParent(parent);
    // Set after SetParent, so this is the final local scale. With the parent's 2 on x, the world
    // scale is (2, 3), and the half extents of 1 and 1.5 just include (0.9, 1.4).
    o->transform().SetLocalScale({1, 3, 1});
    auto* box = o->GetComponent<BoxCollider2D>();
    Frames(1);
    Bounds b = box->bounds();
    EXPECT_NEAR(b.size.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.size.y, 3.0f, 1e-5f);
    EXPECT_TRUE(box->OverlapPoint({0.9f, 1.4f}));

    parent->transform().SetLocalScale({1, 1, 1});  // re-made from the new scale
    Frames(1);
    EXPECT_FALSE(box->OverlapPoint({0.9f, 1.4f}));
    EXPECT_TRUE(box->OverlapPoint({0.4f, 1.4f}));
    EXPECT_NEAR(box->bounds().size.x, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, CircleGrowsWithTheLargerScaleAxis) {
    GameObject* o = GameObject::Create("o");
    auto& circle = o->AddComponent<CircleCollider2D>();
    circle.SetRadius(0.5f);
    circle.SetOffset({1, 0});
    // A circle cannot become an ellipse, so the larger factor 3 sets its radius to 1.5. The offset
    // follows its own axis, where the factor is 1, and the centre stays at (1, 0).
    o->transform().SetLocalScale({1, 3, 1});
    Frames(1);
    EXPECT_TRUE(circle.OverlapPoint({1, 1.4f}));  // radius 1.5 around (1, 0)
    EXPECT_TRUE(circle.OverlapPoint({2.4f, 0}));
    EXPECT_FALSE(circle.OverlapPoint({1, 1.6f}));
    Bounds b = circle.bounds();
    EXPECT_NEAR(b.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.size.x, 3.0f, 1e-5f);
}

TEST_F(PhysicsTest, DynamicBodysCollidersFollowItsScale) {
    Box("ground", {0, 0}, {10, 1});
    GameObject* ball = Ball("ball", {0, 1}, 0.5f);
    Frames(60);
    ASSERT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
    // At y = 1 the grown ball reaches 0.5 into the ground. The solver has to lift it to 0.5 + 1 =
    // 1.5.
    ball->transform().SetLocalScale({2, 2, 1});  // radius 1: pushed up out of the ground
    Frames(60);
    EXPECT_NEAR(ball->transform().position().y, 1.5f, 0.03f);
}

TEST_F(PhysicsTest, SeveralCollidersOfAKindAreAddressableInOrder) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<BoxCollider2D>().SetSize({1, 1});
    o->AddComponent<CircleCollider2D>();
    o->AddComponent<BoxCollider2D>().SetSize({4, 0.2f});
    std::vector<BoxCollider2D*> boxes;
    o->GetComponents<BoxCollider2D>(boxes);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->size(), (Vector2{1, 1}));
    EXPECT_EQ(boxes[1]->size(), (Vector2{4, 0.2f}));
    std::vector<Collider*> all;
    o->GetComponents<Collider>(all);
    EXPECT_EQ(all.size(), 3u);

    // Only the wide box, with a half width of 2, reaches x = 1.8, so the result identifies which
    // of the two boxes was hit.
    EXPECT_EQ(Physics::OverlapCircle({1.8f, 0}, 0.01f), boxes[1]);
    boxes[1]->SetEnabled(false);
    EXPECT_EQ(Physics::OverlapCircle({1.8f, 0}, 0.01f), nullptr);
    // This point lies above the wide strip's half height of 0.1 but inside the first box, which
    // disabling the second one must leave untouched.
    EXPECT_EQ(Physics::OverlapCircle({0.45f, 0.45f}, 0.01f), boxes[0]);
}

TEST_F(PhysicsTest, ConcavePolygonCollidesOnlyWhereItHasArea) {
    GameObject* l = GameObject::Create("l");
    auto& poly = l->AddComponent<PolygonCollider2D>();
    poly.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // Box2D polygons are convex, so this L-shaped outline has to be split into at least two
    // pieces.
    EXPECT_GE(poly.pieceCount(), 2);
    EXPECT_TRUE(poly.OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(poly.OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(poly.OverlapPoint({1.5f, 1.5f}));  // the notch
    // The circle would touch the outline's convex hull, whose edge runs from (2, 1) to (1, 2) only
    // 0.14 away. Finding nothing shows that the notch is really open.
    EXPECT_EQ(Physics::OverlapCircle({1.6f, 1.6f}, 0.2f), nullptr);

    poly.SetPoints({{0, 0}, {1, 0}});  // no area: no shape
    EXPECT_EQ(poly.shapeCount(), 0);
    EXPECT_EQ(Physics::OverlapCircle({0.5f, 0.0f}, 0.2f), nullptr);
}

TEST_F(PhysicsTest, PolygonBodyLandsOnItsFlatSide) {
    Box("ground", {0, 0}, {10, 1});
    GameObject* o = GameObject::Create("tri");
    o->transform().SetPosition({0, 3});
    o->AddComponent<Rigidbody2D>().SetMass(3);
    o->AddComponent<PolygonCollider2D>().SetPoints({{-1, 0}, {1, 0}, {0, 1}});
    Frames(180);
    // The flat side lies at local y = 0, so the object's origin comes to rest level with the
    // ground's top face, although the centre of mass is a third of a unit higher.
    EXPECT_NEAR(o->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(o->transform().rotation(), 0.0f, 1.0f);
}

TEST_F(PhysicsTest, BoundsFollowOffsetAndRotation) {
    GameObject* o = GameObject::Create("o");
    o->transform().SetPosition({10, 5, 2});
    o->transform().SetRotation(90);
    auto& box = o->AddComponent<BoxCollider2D>();
    box.SetSize({4, 2});
    box.SetOffset({1, 0});
    // Read without a step, so the bounds must come from the current transform. The quarter turn
    // takes the offset (1, 0) to (0, 1) and swaps the size from 4 by 2 to 2 by 4.
    Bounds b = box.bounds();
    EXPECT_NEAR(b.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.center.y, 6.0f, 1e-4f);
    EXPECT_NEAR(b.center.z, 2.0f, 1e-4f);
    EXPECT_NEAR(b.size.x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.size.y, 4.0f, 1e-4f);
    EXPECT_NEAR(b.min().y, 4.0f, 1e-4f);
}

// The ball falls 2.5 units to its resting height of 1, and a rebound keeps the square of the
// bounciness: 0.8 gives a peak near 1 + 2.5 * 0.64 = 2.6, and 1 gives 3.5.
struct BounceCase {
    float bounciness;
    float minPeak, maxPeak;  // highest point after the first bounce
};

class BounceTest : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, BouncinessDecidesTheRebound) {
    Box("ground", {0, 0}, {10, 1});
    GameObject* ball = Ball("ball", {0, 3.5f}, 0.5f);
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial({"m", 0.4f, GetParam().bounciness});
    EXPECT_FLOAT_EQ(ball->GetComponent<Collider>()->bounciness(), GetParam().bounciness);
    ContactProbe& probe = Probe(ball);
    float peak = 0;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        // Heights count only after the first contact; otherwise the starting height of 3.5 would
        // always be the peak.
        if (probe.collisionEnters > 0) peak = std::max(peak, ball->transform().position().y);
    }
    EXPECT_GE(peak, GetParam().minPeak);
    EXPECT_LE(peak, GetParam().maxPeak);
}

INSTANTIATE_TEST_SUITE_P(Materials, BounceTest,
                         ::testing::Values(BounceCase{0.0f, 0.9f, 1.1f},
                                           BounceCase{0.8f, 2.0f, 3.0f},
                                           BounceCase{1.0f, 3.0f, 3.6f}));

TEST_F(PhysicsTest, FrictionHoldsABoxOnASlopeOnlyWhenThereIsSome) {
    GameObject* slope = Box("slope", {0, 0}, {20, 1});
    // A negative angle turns the slope clockwise, so downhill is towards positive x.
    slope->transform().SetRotation(-20);
    auto drop = [&](const char* name, float friction) {
        GameObject* crate = Crate(name, {0, 1.1f});
        crate->transform().SetRotation(-20);
        crate->GetComponent<BoxCollider2D>()->SetSharedMaterial({name, friction, 0});
        return crate;
    };
    slope->GetComponent<BoxCollider2D>()->SetSharedMaterial({"rough", 1.0f, 0});
    // Friction 1 is well above tan(20°) = 0.36, the least that holds a box on this slope. Both
    // surfaces get the value because Box2D mixes the friction of the two.
    GameObject* sticky = drop("sticky", 1.0f);
    Frames(60);
    EXPECT_NEAR(sticky->transform().position().x, 0.0f, 0.1f);
    // The next crate starts in the same place, so this one has to be gone first.
    GameObject::DestroyImmediate(sticky);
    slope->GetComponent<BoxCollider2D>()->SetSharedMaterial({"ice", 0.0f, 0});
    GameObject* slippery = drop("slippery", 0.0f);
    Frames(60);
    // Without friction the crate gains about 3.15 units/s along x each second, which makes roughly
    // 1.6 units in 60 steps.
    EXPECT_GT(slippery->transform().position().x, 1.0f);
}

TEST_F(PhysicsTest, ColliderMovesToABodyAddedLaterOrGainedByReparenting) {
    Box("ground", {0, 0}, {10, 1});
    GameObject* o = GameObject::Create("o");
    o->transform().SetPosition({0, 3});
    auto& circle = o->AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle.attachedRigidbody(), nullptr);
    auto& body = o->AddComponent<Rigidbody2D>();
    // Adding a body takes over the object's existing collider at once, with no step in between;
    // the changes of parent below are checked after a frame.
    EXPECT_EQ(circle.attachedRigidbody(), &body);
    EXPECT_EQ(body.attachedColliderCount(), 1);
    Frames(90);
    EXPECT_NEAR(o->transform().position().y, 1.0f, 0.02f);

    GameObject* hat = Box("hat", {0, 1.75f}, {0.5f, 0.5f});
    hat->SetParent(o);
    Frames(1);
    EXPECT_EQ(hat->GetComponent<Collider>()->attachedRigidbody(), &body);
    EXPECT_EQ(body.attachedColliderCount(), 2);
    hat->SetParent(nullptr);
    Frames(1);
    EXPECT_EQ(hat->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(body.attachedColliderCount(), 1);
}
