/*
 * Checks how a RandomCircleCollider picks a base radius once and then applies scales or outright
 * radii to the circle beside it. Make sets the range on an inactive object and activates it, since
 * the radius is chosen at activation.
 */
#include <gtest/gtest.h>

#include <set>

#include "WorldTestSupport.h"
#include "gameplay/world/RandomCircleCollider.h"
#include "platform/core/Random.h"
#include "platform/physics/CircleCollider2D.h"

using Zelkor::Gameplay::RandomCircleCollider;

namespace {

class RandomCircleColliderTest : public WorldTesting::WorldTest {
protected:
    RandomCircleCollider& Make(float minRadius, float maxRadius) {
        Platform::GameObject* object = Inactive("Gem");
        auto& circle = object->AddComponent<Platform::CircleCollider2D>();
        auto& random = object->AddComponent<RandomCircleCollider>();
        random.minRadius = minRadius;
        random.maxRadius = maxRadius;
        // The range must be set before this call, because the base radius is drawn from it here.
        object->SetActive(true);
        EXPECT_EQ(random.colliderComponent, &circle);
        return random;
    }
};

}  // namespace

TEST_F(RandomCircleColliderTest, ChoosesABaseRadiusInItsRangeWhenCreated) {
    // A fixed seed makes the 50 draws the same on every run.
    Platform::Random::Seed(7);
    std::set<float> seen;
    for (int i = 0; i < 50; ++i) {
        RandomCircleCollider& random = Make(0.5f, 1.5f);
        EXPECT_GE(random.baseRadius, 0.5f);
        EXPECT_LE(random.baseRadius, 1.5f);
        EXPECT_EQ(random.colliderComponent->radius(), random.baseRadius);
        seen.insert(random.baseRadius);
    }
    EXPECT_GT(seen.size(), 40u);  // not one value over and over
    // A range of zero width is allowed and gives its one value exactly.
    EXPECT_EQ(Make(2, 2).baseRadius, 2);
}

TEST_F(RandomCircleColliderTest, ScaleMultipliesTheBaseRadiusAndRadiusSetsItOutright) {
    RandomCircleCollider& random = Make(0.8f, 0.8f);
    random.SetScale(2.5f);
    EXPECT_FLOAT_EQ(random.colliderComponent->radius(), 2);
    random.SetRadius(0.3f);
    EXPECT_FLOAT_EQ(random.colliderComponent->radius(), 0.3f);
    EXPECT_FLOAT_EQ(random.baseRadius, 0.8f);
    // The scale works from the base, not from the radius last set: 0.8 * 1 = 0.8, not 0.3.
    random.SetScale(1);
    EXPECT_FLOAT_EQ(random.colliderComponent->radius(), 0.8f);
}

TEST_F(RandomCircleColliderTest, WithoutACircleColliderOnlyTheBaseRadiusIsChosen) {
    auto& random = Thing("Bare")->AddComponent<RandomCircleCollider>();
    EXPECT_EQ(random.colliderComponent, nullptr);
    // With no circle to resize, both calls must pass quietly and leave the base radius at the 0.5
    // expected of the default range.
    random.SetScale(3);
    random.SetRadius(1);
    EXPECT_FLOAT_EQ(random.baseRadius, 0.5f);
}
