/*
 * Checks how the circle and linecast overlap checkers find colliders, which one they report and
 * what they remember afterwards. The fixture makes a runner with its own circle collider and a
 * child probe. A test places boxes, adds a checker to the runner, steps a frame and reads the
 * result fields. Calling CheckHits directly gives the raw hits, the runner's own collider
 * included, while the reported overlap leaves that one out.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldTestSupport.h"
#include "gameplay/world/OverlapCircleChecker.h"
#include "gameplay/world/OverlapLinecastChecker.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"

using Platform::Vector3;
using Zelkor::Gameplay::OverlapChecker;
using Zelkor::Gameplay::OverlapCircleChecker;
using Zelkor::Gameplay::OverlapLinecastChecker;

namespace {

// The runner's circle spans y 0.5 to 1.5 and the probe sits at 0.4, so a probe circle of radius
// 0.2 covers 0.2 to 0.6 and always touches the runner too. The box positions in the tests depend
// on these numbers.
class OverlapCheckerTest : public WorldTesting::WorldTest {
protected:
    OverlapCheckerTest() {
        runner = Thing("Runner", {0, 1, 0});
        runner->AddComponent<Platform::CircleCollider2D>().SetRadius(0.5f);
        probe = &Thing("Probe", {0, 1, 0}, runner)->transform();
        // Replaces the position given to Thing: 0.6 below the runner's centre at 1 is y 0.4. As a
        // child, the probe follows when the runner is moved.
        probe->SetLocalPosition({0, -0.6f, 0});
    }
    static Platform::Collider* Box(const std::string& name, Vector3 position,
                                   Platform::Vector2 size, int layer = 0) {
        Platform::GameObject* object = Thing(name, position);
        object->SetLayer(layer);
        auto& box = object->AddComponent<Platform::BoxCollider2D>();
        box.SetSize(size);
        return &box;
    }
    // Leaves layerMask at its default, which the tests show to include layers 0, 8 and 31.
    OverlapCircleChecker& Circle(float radius) {
        auto& checker = runner->AddComponent<OverlapCircleChecker>();
        checker.checkerPosition = probe;
        checker.radius = radius;
        return checker;
    }

    Platform::GameObject* runner = nullptr;
    Platform::Transform* probe = nullptr;
};

}  // namespace

TEST_F(OverlapCheckerTest, ACircleCheckerReportsWhatItsProbeTouchesWithItsLayerBit) {
    // The top is at 0.3 (-0.2 + 0.5), inside the probe's reach down to 0.2 but clear of the
    // runner's circle, which ends at 0.5.
    Platform::Collider* ground = Box("Ground", {0, -0.2f, 0}, {20, 1}, 8);
    OverlapCircleChecker& check = Circle(0.2f);
    Frames(1);
    EXPECT_TRUE(check.isOverlapping);
    EXPECT_EQ(check.overlappedCollider, ground);
    EXPECT_EQ(check.overlappedColliderLayerValue, 1 << 8);

    // Lifted clear: no overlap, the last collider stays recorded.
    runner->transform().SetPosition({0, 5, 0});
    Frames(1);
    EXPECT_FALSE(check.isOverlapping);
    EXPECT_EQ(check.overlappedCollider, ground);
    EXPECT_EQ(check.overlappedColliderLayerValue, 1 << 8);

    // Onto another collider, on the highest layer.
    Platform::Collider* crate = Box("Crate", {0, 4.2f, 0}, {1, 1}, 31);
    Frames(1);
    EXPECT_TRUE(check.isOverlapping);
    EXPECT_EQ(check.overlappedCollider, crate);
    // The shift is done unsigned because bit 31 is the sign bit of an int. The expected value is
    // negative, so layer values should be tested as bits, not compared by size.
    EXPECT_EQ(check.overlappedColliderLayerValue, static_cast<int>(1u << 31));
}

TEST_F(OverlapCheckerTest, ItsOwnObjectsCollidersDoNotCount) {
    // The probe sits inside the runner's own circle and nothing else is near.
    probe->SetLocalPosition({0, 0, 0});
    OverlapCircleChecker& check = Circle(0.3f);
    Frames(1);
    // The raw query does return the runner's circle. It is dropped only when the overlap is
    // chosen, so the fields below stay empty.
    EXPECT_EQ(check.CheckHits(), 1);
    EXPECT_EQ(check.colliders[0], runner->GetComponent<Platform::Collider>());
    EXPECT_FALSE(check.isOverlapping);
    EXPECT_EQ(check.overlappedCollider, nullptr);
    EXPECT_EQ(check.overlappedColliderLayerValue, 0);
}

TEST_F(OverlapCheckerTest, TheLayerMaskChoosesWhatIsFound) {
    Box("Water", {0, -0.2f, 0}, {20, 1}, 4);
    OverlapCircleChecker& check = Circle(0.2f);
    check.layerMask = 1 << 8;
    Frames(1);
    EXPECT_FALSE(check.isOverlapping);
    // The box has not moved; adding bit 4 to the mask is enough for the next frame to find it.
    check.layerMask = (1 << 8) | (1 << 4);
    Frames(1);
    EXPECT_TRUE(check.isOverlapping);
}

TEST_F(OverlapCheckerTest, AtMostFourCollidersAreConsidered) {
    for (int i = 0; i < 6; ++i) Box("Pile" + std::to_string(i), {0, 0.4f, 0}, {1, 0.2f});
    OverlapCircleChecker& check = Circle(0.2f);
    // Six boxes and the runner's own circle all touch the probe, seven candidates in total, yet
    // the count stops at the limit. Even if the runner takes one slot, a box is left to report.
    // Which box that is stays open, so the test only rules out the runner.
    EXPECT_EQ(check.CheckHits(), OverlapChecker::kMaxHits);
    Frames(1);
    EXPECT_TRUE(check.isOverlapping);
    EXPECT_NE(&check.overlappedCollider->gameObject(), runner);
}

TEST_F(OverlapCheckerTest, WithoutAProbeNothingIsFound) {
    Box("Ground", {0, -0.5f, 0}, {20, 1});
    OverlapCircleChecker& check = Circle(0.2f);
    check.checkerPosition = nullptr;
    Frames(1);
    // With a probe, the runner's own circle would already count as one hit, so 0 shows that no
    // query result is kept when the probe is null.
    EXPECT_EQ(check.CheckHits(), 0);
    EXPECT_FALSE(check.isOverlapping);
}

TEST_F(OverlapCheckerTest, ALinecastCheckerFindsTheNearestOtherColliderOnItsSegment) {
    // From the runner's centre to 3 units ahead: its own circle, then two walls.
    probe->SetLocalPosition({3, 0, 0});
    Platform::Collider* farWall = Box("Far", {2.5f, 1, 0}, {0.2f, 2});
    // Made after the far wall but expected before it, so the order must come from distance along
    // the segment, not from creation. The near wall starts at x 1.4, the far one at 2.4.
    Platform::Collider* nearWall = Box("Near", {1.5f, 1, 0}, {0.2f, 2});
    auto& check = runner->AddComponent<OverlapLinecastChecker>();
    check.checkerPosition = probe;
    Frames(1);
    ASSERT_EQ(check.CheckHits(), 3);
    EXPECT_EQ(check.colliders[0], runner->GetComponent<Platform::Collider>());
    EXPECT_EQ(check.colliders[1], nearWall);
    EXPECT_EQ(check.colliders[2], farWall);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(check.hits[i].collider, check.colliders[i]);
    EXPECT_TRUE(check.isOverlapping);
    EXPECT_EQ(check.overlappedCollider, nearWall);
    // Box puts the wall on layer 0 by default, and 1 << 0 is 1.
    EXPECT_EQ(check.overlappedColliderLayerValue, 1);

    // Walls out of reach: only its own collider is crossed.
    probe->SetLocalPosition({1, 0, 0});
    Frames(1);
    EXPECT_FALSE(check.isOverlapping);
    EXPECT_EQ(check.overlappedCollider, nearWall);
}
