/*
 * Checks how an orthographic camera maps world points to screen pixels and back, which camera
 * counts as the main one, and the smallest screen size. The camera tests start from the fixture's
 * tagged camera and 960 x 540 screen, then move, resize or disable things. The screen size is
 * static and outlives a test, so the fixture's destructor or the test itself restores it.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

// Compares per axis so that a failure tells which component is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using CameraTest = RenderFixture;

TEST_F(CameraTest, MapsTheViewToScreenPixelsFromTheBottomLeft) {
    cameraObject->transform().SetPosition({10, 2, -10});
    camera->SetOrthographicSize(5);
    EXPECT_FLOAT_EQ(camera->aspect(), 960.0f / 540.0f);
    // The view is twice the orthographic size high, so 540 pixels / 10 units = 54.
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 54.0f);
    // The centre of the view, the bottom-left and the top-right corners.
    ExpectNear(camera->WorldToScreenPoint({10, 2, 0}), {480, 270, 10});
    // Half the height times the aspect, about 8.89 units. The third screen component is the depth
    // in front of the camera: world z 0 seen from z -10 gives 10.
    float halfWidth = 5 * 960.0f / 540.0f;
    ExpectNear(camera->WorldToScreenPoint({10 - halfWidth, 2 - 5, 0}), {0, 0, 10});
    ExpectNear(camera->WorldToScreenPoint({10 + halfWidth, 2 + 5, 0}), {960, 540, 10});
    ExpectNear(camera->ScreenToWorldPoint({960, 540, 10}), {10 + halfWidth, 7, 0});
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripForAnyScreenAndRotation) {
    struct Case {
        int width, height;
        float size, rotation;
        Vector3 position;
    };
    // Includes the smallest screen of 1 x 1, a negative rotation, and cameras placed so that some
    // of the points below lie behind them.
    const Case cases[] = {{960, 540, 5, 0, {0, 0, -10}},
                          {800, 600, 6.67f, 0, {3, -1, -5}},
                          {1080, 540, 4.44f, 30, {-20, 7, 0}},
                          {1, 1, 0.5f, -90, {1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " rotation " << c.rotation);
        Screen::SetSize(c.width, c.height);
        camera->SetOrthographicSize(c.size);
        cameraObject->transform().SetPosition(c.position);
        cameraObject->transform().SetRotation(c.rotation);
        EXPECT_FLOAT_EQ(camera->aspect(),
                        static_cast<float>(c.width) / static_cast<float>(c.height));
        for (Vector3 world : {Vector3{0, 0, 0}, Vector3{2.5f, -3, 4}, Vector3{-7, 11, -2}}) {
            Vector3 screen = camera->WorldToScreenPoint(world);
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-3f);
        }
        // The screen's top right is orthographicSize above the centre and aspect times
        // that to the side, in the camera's own axes.
        Vector3 corner = camera->ScreenToWorldPoint(
            {static_cast<float>(c.width), static_cast<float>(c.height), 0});
        // Subtracting the centre removes the camera's position, and a length does not depend on
        // its rotation. For the first case it is 5 * sqrt(1 + 1.78 * 1.78), about 10.2.
        Vector3 fromCentre =
            corner - camera->ScreenToWorldPoint({c.width * 0.5f, c.height * 0.5f, 0});
        float expected = c.size * std::sqrt(1 + camera->aspect() * camera->aspect());
        EXPECT_NEAR(fromCentre.magnitude(), expected, 1e-3f);
    }
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstEnabled) {
    GameObject* other = GameObject::Create("Other");
    Camera& second = other->AddComponent<Camera>();
    // An enabled camera without the tag does not displace the tagged one.
    EXPECT_EQ(Camera::main(), camera);

    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);  // none tagged: the first enabled one

    GameObject* third = GameObject::Create("Third");
    third->SetTag("MainCamera");
    Camera& tagged = third->AddComponent<Camera>();
    // The tag wins although this camera was created after the enabled second one.
    EXPECT_EQ(Camera::main(), &tagged);

    third->SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    other->SetActive(false);
    // Every camera is now disabled or on an inactive object, and the result is null rather than a
    // stale pointer.
    EXPECT_EQ(Camera::main(), nullptr);
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::main(), camera);
}

// Uses no fixture, so it puts the default size back itself.
TEST(ScreenTest, KeepsAtLeastOnePixel) {
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    EXPECT_EQ(Screen::width(), 960);
}

}  // namespace
