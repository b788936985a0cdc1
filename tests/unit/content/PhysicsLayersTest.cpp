/*
 * Checks the collision matrix that PhysicsLayers::Apply sets up against a table of layer pairs
 * written out by hand. The test creates a runtime, applies the layers, then looks up each row with
 * the two layers in both orders, so a matrix set on one side only fails as well. Apply has to come
 * before the lookups, since they read the physics settings it leaves behind. The test ends with
 * the mask of a layer outside the table and the length of the fixed step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/PhysicsLayers.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"

namespace ContentPhysicsLayers {

using L = Content::PhysicsLayers;

// One expected answer of the matrix. `collide` is true when the two layers must meet, and `why` is
// the text shown when the row fails. The order of `a` and `b` carries no meaning, because the test
// asks both ways round.
struct Pair {
    int a, b;
    bool collide;
    const char* why;
};

TEST(PhysicsLayersTest, TheMatrixLetsEachLayerMeetOnlyWhatItMust) {
    Platform::Runtime runtime;
    L::Apply();
    // Only the pairs listed here are checked; Friend with Ground, for one, has no row. A change to
    // the matrix that touches an unlisted pair passes unnoticed until a row is added for it.
    const std::vector<Pair> pairs = {
        {L::Player, L::Ground, true, "the player runs on the ground"},
        {L::Player, L::Obstacle, true, "obstacles block the player"},
        {L::Player, L::Destroyed, true, "always-destroyed obstacles still carry the player"},
        {L::Player, L::Collectable, true, "the player collects sunstones by contact"},
        {L::Player, L::Sun, true, "the sun kills the player"},
        {L::Player, L::Friend, true, "the temple and the dying friends see the player"},
        {L::Player, L::Zone, false, "no zone removes the player"},
        {L::Player, L::Bullet, false, "the player's shots leave it"},
        {L::Player, L::Explosion, false, "blasts do not push the player"},
        {L::Bullet, L::Obstacle, true, "shots burst on obstacles"},
        {L::Bullet, L::Collectable, true, "shot sunstones are lost"},
        {L::Bullet, L::Ground, true, "shots burst on the ground"},
        {L::Bullet, L::Destroyed, false, "shots pass destroyed obstacles"},
        {L::Bullet, L::Bullet, false, "shots do not meet each other"},
        {L::Bullet, L::Zone, true, "shots leaving the view are returned"},
        {L::Explosion, L::Obstacle, true, "blasts damage and push obstacles"},
        {L::Explosion, L::Collectable, true, "blasts destroy sunstones"},
        {L::Explosion, L::Destroyed, false, "blasts pass destroyed obstacles"},
        {L::Explosion, L::Ground, false, "the solid push circle does not shove the ground"},
        {L::Sun, L::Obstacle, true, "the sun burns obstacles"},
        {L::Sun, L::Collectable, true, "the sun burns sunstones"},
        {L::Sun, L::Ground, false, "the sun sweeps along the ground"},
        {L::Sun, L::Zone, false, "no zone removes the sun"},
        {L::Zone, L::Obstacle, true, "zones return obstacles"},
        {L::Zone, L::Destroyed, true, "zones return destroyed obstacles"},
        {L::Zone, L::Collectable, true, "zones return sunstones"},
        {L::Zone, L::Zone, false, "the clear check does not see the zones around it"},
        {L::Obstacle, L::Obstacle, true, "obstacles stack"},
        {L::Obstacle, L::Ground, true, "obstacles rest on the ground"},
        {L::Destroyed, L::Ground, true, "dying creatures fall onto the ground"},
        {L::Default, L::Ground, true, "the cinematic's creatures stand on the ground"},
        {L::Default, L::Player, false, "the cinematic does not block the player"},
        {L::Friend, L::Obstacle, false, "obstacles do not end the level"},
        {L::Spent, L::Player, false, "spent gems and dying creatures are out of the way"},
        {L::Spent, L::Obstacle, false, "spent things do not push obstacles"},
        {L::Spent, L::Ground, true, "a dying creature falls onto the ground"},
        {L::Spent, L::Zone, true, "spent things are returned by the zones"},
        {L::Spent, L::Bullet, false, "shots pass spent things"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.why);
        // The physics call tells whether a pair is ignored, the opposite of `collide`, hence the
        // negation. For Player and Zone it must return true, which turns into false and matches
        // the row.
        EXPECT_EQ(!Platform::Physics::GetIgnoreLayerCollision(p.a, p.b), p.collide);
        EXPECT_EQ(!Platform::Physics::GetIgnoreLayerCollision(p.b, p.a), p.collide);
    }
    // Layers the game does not use meet nothing.
    EXPECT_EQ(Platform::Physics::GetLayerCollisionMask(20), 0);
    // Sixty fixed steps to the second, about 16.7 ms each, read after Apply has run.
    EXPECT_DOUBLE_EQ(Platform::Time::fixedDeltaTime(), 1.0 / 60.0);
}

}  // namespace ContentPhysicsLayers
