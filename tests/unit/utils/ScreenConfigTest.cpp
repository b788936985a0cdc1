#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "utils/ScreenConfig.h"

using Zelkor::ScreenConfig;

// The world size is taken once per process, so one test sees it from the start.
TEST(ScreenConfig, TheCenterFollowsTheScreenAndTheWorldSizeIsTakenOnce) {
    Platform::Screen::SetSize(961, 541);
    EXPECT_EQ(ScreenConfig::SCREEN_CENTER(), (Platform::Vector2{480, 270}));  // whole halves

    Platform::Runtime runtime;
    // No camera yet: the world size cannot be worked out, and stays unknown.
    EXPECT_THROW(ScreenConfig::WORLD_SIZE(), Platform::NullValueException);

    Platform::GameObject* holder = Platform::GameObject::Create("Main Camera");
    holder->SetTag(Platform::Camera::kMainCameraTag);
    holder->transform().SetLocalPosition({10, 0, -10});
    auto& camera = holder->AddComponent<Platform::Camera>();
    camera.SetOrthographicSize(5);
    const float aspect = 961.0f / 541.0f;
    Platform::Vector2 world = ScreenConfig::WORLD_SIZE();
    EXPECT_NEAR(world.x, 10 + 5 * aspect, 1e-3);
    EXPECT_NEAR(world.y, 5, 1e-3);

    // Later changes of the screen or the camera are not seen by the world size; the
    // centre is the new screen's.
    Platform::Screen::SetSize(800, 600);
    camera.SetOrthographicSize(8);
    EXPECT_EQ(ScreenConfig::WORLD_SIZE(), world);
    EXPECT_EQ(ScreenConfig::SCREEN_CENTER(), (Platform::Vector2{400, 300}));
    Platform::Screen::SetSize(1921, 1081);
    EXPECT_EQ(ScreenConfig::SCREEN_CENTER(), (Platform::Vector2{960, 540}));
    Platform::Screen::SetSize(Platform::Screen::kDefaultWidth, Platform::Screen::kDefaultHeight);
}
