/*
 * Checks that a sun picture in the camera's view follows a keyed path according to how far a
 * second sun trails the camera. The rig builds a small scene whose sky object carries the path,
 * the two colours and the component that is given the camera and the pursuer. One test asks the
 * path for points directly, without running a frame. The other moves the pursuer, runs frames and
 * reads the result off the picture, so it covers the whole way from distance to position, scale
 * and colour.
 */
#include <gtest/gtest.h>

#include "content/SkySun.h"
#include "gameplay/world/AnimatedSun.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace ContentSkySun {

using Content::SceneValues;
using Content::SkySun;
using Platform::GameObject;

// A camera with the sky sun's object 30 behind it and its picture, as the scene has them.
struct SkySunRig {
    Platform::Runtime runtime;
    GameObject* camera = GameObject::Create("camera");
    GameObject* sun = GameObject::Create("sun");
    GameObject* picture = GameObject::Create("picture", camera);
    GameObject* skyObject = GameObject::Create("sky sun", camera);
    SkySun* sky = nullptr;
    Product::Gameplay::AnimatedSun* animated = nullptr;

    SkySunRig() {
        // Kept inactive until every reference and number below is filled in, so that activation at
        // the end finds a complete set-up.
        skyObject->SetActive(false);
        skyObject->transform().SetLocalPosition({-30, 0, 0});
        sky = &skyObject->AddComponent<SkySun>();
        sky->path = {{0, {-8, -1}, 0.5f}, {0.5f, {-4, 2}, 1}, {1, {0, 3}, 2}};
        sky->baseColor = Platform::Color(1, 1, 1, 1);
        sky->nearColor = Platform::Color(1, 0, 0, 1);
        sky->picture = &picture->transform();
        sky->pictureRenderer = &picture->AddComponent<Platform::SpriteRenderer>();
        sky->AddProgressState(skyObject->AddComponent<Platform::Animator>());
        animated = &skyObject->AddComponent<Product::Gameplay::AnimatedSun>();
        animated->sunCollider = &sun->transform();
        animated->mainCamera = &camera->transform();
        animated->offset = 17.5f;
        skyObject->SetActive(true);
    }
    // Local to the camera, the picture's parent, and so in the same space as the path's points.
    Platform::Vector3 PicturePosition() const { return picture->transform().localPosition(); }
};

// Between two keys x, y and scale are linear, with the scale carried in z. For 0.25, halfway from
// key 0 to key 0.5, x is (-8 - 4) / 2 = -6 and the scale (0.5 + 1) / 2 = 0.75. Outside 0 to 1 the
// end keys hold.
TEST(SkySunTest, ThePathIsFollowedPieceByPieceAndClamped) {
    SkySunRig rig;
    struct Point {
        float t;
        Platform::Vector3 expected;
    };
    for (const Point& p :
         {Point{-1, {-8, -1, 0.5f}}, Point{0, {-8, -1, 0.5f}}, Point{0.25f, {-6, 0.5f, 0.75f}},
          Point{0.5f, {-4, 2, 1}}, Point{0.75f, {-2, 2.5f, 1.5f}}, Point{1, {0, 3, 2}},
          Point{7, {0, 3, 2}}}) {
        SCOPED_TRACE(p.t);
        const Platform::Vector3 at = rig.sky->PointAt(p.t);
        EXPECT_NEAR(at.x, p.expected.x, 1e-5f);
        EXPECT_NEAR(at.y, p.expected.y, 1e-5f);
        EXPECT_NEAR(at.z, p.expected.z, 1e-5f);
    }
}

// The pursuing sun 30 behind the camera (as at the start) puts the sky sun low at the
// start of its path in the level's colour; 5 behind (about to catch the player) high and
// red at the end.
TEST(SkySunTest, TheSkySunClimbsAndReddensAsThePursuerClosesIn) {
    SkySunRig rig;
    rig.sun->transform().SetPosition({-30, 0, 0});
    rig.runtime.Frame(1.0 / 60);
    EXPECT_NEAR(rig.PicturePosition().x, -8, 1e-4f);
    EXPECT_NEAR(rig.picture->GetComponent<Platform::SpriteRenderer>()->color().g, 1, 1e-4f);

    // Midway between 30 and 5 behind, so progress is 0.5 and the picture sits on the middle key, x
    // = -4.
    rig.sun->transform().SetPosition({-17.5f, 0, 0});
    rig.runtime.Frame(1.0 / 60);
    EXPECT_NEAR(rig.PicturePosition().x, -4, 1e-3f);

    rig.sun->transform().SetPosition({-5, 0, 0});
    for (int i = 0; i < 3; ++i) rig.runtime.Frame(1.0 / 60);
    EXPECT_NEAR(rig.PicturePosition().x, 0, 1e-3f);
    EXPECT_NEAR(rig.picture->transform().localScale().x, 2, 1e-3f);
    // Both colours have red at 1, so green is what tells them apart: 1 at the base, 0 at the near
    // end.
    EXPECT_NEAR(rig.picture->GetComponent<Platform::SpriteRenderer>()->color().g, 0, 1e-3f);
}

}  // namespace ContentSkySun
