/*
 * Checks that the sun in the sky follows the distance between a collider and the camera, by
 * scrubbing an animation instead of playing it. The distance range is worked out once on creation;
 * each frame then turns the current positions into a progress from 0 to 1 and hands it to the
 * animator.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gameplay/world/AnimatedSun.h"
#include "platform/render/Animator.h"

using Product::Gameplay::AnimatedSun;

namespace {

class AnimatedSunTest : public WorldTesting::WorldTest {
protected:
    AnimatedSunTest() {
        camera = Thing("Camera", {10, 0, 0});
        sunCollider = Thing("SunCollider", {-10, 0, 0});
        // Inactive until its camera, collider and offset are set, because the range is computed
        // from them when it wakes.
        Platform::GameObject* sky = Inactive("SkySun", {2, 3, 0});
        animator = &sky->AddComponent<Platform::Animator>();
        Platform::Animator::State progress;
        progress.name = "SunProgress";
        progress.speed = 0;  // only scrubbed
        animator->AddState(progress);
        sun = &sky->AddComponent<AnimatedSun>();
        sun->mainCamera = &camera->transform();
        sun->sunCollider = &sunCollider->transform();
        sun->offset = 2;
        sky->SetActive(true);
    }
    Platform::GameObject* camera = nullptr;
    Platform::GameObject* sunCollider = nullptr;
    Platform::Animator* animator = nullptr;
    AnimatedSun* sun = nullptr;
};

}  // namespace

// Here the range is (10 - 2 - 2) x 2 = 12. With the collider at 5, progress is 0.5 - 3 / 12 =
// 0.25; at 20 it would be 1.5 and is clamped to 1.
TEST_F(AnimatedSunTest, TheSkySunAdvancesAsTheColliderClosesInOnTheCamera) {
    // (camera x - own x - offset) x 2 when created.
    EXPECT_FLOAT_EQ(sun->maxDistance, 12);
    EXPECT_EQ(sun->stateHash, Platform::Animator::StringToHash("SunProgress"));
    EXPECT_EQ(animator->currentStateHash(), sun->stateHash);

    struct Case {
        float colliderX, progress;
    };
    // t = 0.5 - (10 - x - 2) / 12, clamped.
    for (Case c : {Case{-10, 0}, Case{2, 0}, Case{5, 0.25f}, Case{8, 0.5f}, Case{11, 0.75f},
                   Case{14, 1}, Case{20, 1}}) {
        SCOPED_TRACE(c.colliderX);
        sunCollider->transform().SetPosition({c.colliderX, 0, 0});
        EXPECT_NEAR(sun->Progress(), c.progress, 1e-5f);
        Frames(1);
        EXPECT_NEAR(animator->normalizedTime(), c.progress, 1e-5f);
    }
    // The camera moving on leaves the sun behind again.
    sunCollider->transform().SetPosition({2, 0, 0});
    camera->transform().SetPosition({14, 0, 0});
    EXPECT_FLOAT_EQ(sun->Progress(), 0);
    sunCollider->transform().SetPosition({9, 0, 0});
    // (14 - 9 - 2) / 12 = 0.25 again: the range is still 12, although the camera has moved.
    EXPECT_NEAR(sun->Progress(), 0.25f, 1e-5f);
}
