/*
 * Checks how CameraResize adapts an orthographic camera, built for a design aspect, to the real
 * screen, and what happens when its object has no camera. The size is worked out when the
 * component starts, so screen, camera and fields must be set before that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "utils/CameraResize.h"

using Zelkor::CameraResize;

TEST(CameraResize, FitsTheDesignToTheScreen) {
    struct Case {
        int width, height;
        bool stretch, zoomIn;
        float halfHeight;
    };
    // When not stretching, the half height is 5 * design aspect / screen aspect, which keeps the
    // design's width in view. For 1024 x 768 that is 5 * 1.778 / 1.333 = 6.67. For 2000 x 1000 it
    // is 5 * 1.778 / 2 = 4.44, less than 5, and so used only if zooming in is allowed.
    const std::vector<Case> cases = {
        {1600, 900, true, false, 5},                              // the design aspect
        {1024, 768, true, false, 5},                              // stretch: height kept
        {1024, 768, false, false, 5 * (16.0f / 9) / (4.0f / 3)},  // 6.67: more height shown
        {1024, 768, false, true, 5 * (16.0f / 9) / (4.0f / 3)},
        {2000, 1000, false, false, 5},                   // 4.44 refused: no zooming in
        {2000, 1000, false, true, 5 * (16.0f / 9) / 2},  // 4.44 allowed
        {1600, 900, false, false, 5},
    };
    for (const Case& c : cases) {
        Platform::Screen::SetSize(c.width, c.height);
        Platform::Runtime runtime;
        Platform::GameObject* holder = Platform::GameObject::Create("camera");
        // Kept inactive so that the component does not start with default fields.
        holder->SetActive(false);
        auto& camera = holder->AddComponent<Platform::Camera>();
        camera.SetOrthographicSize(5);
        auto& resize = holder->AddComponent<CameraResize>();
        resize.designAspectWidth = 16;
        resize.designAspectHeight = 9;
        resize.stretchToFitDesignHeight = c.stretch;
        resize.allowToZoomIn = c.zoomIn;
        holder->SetActive(true);
        EXPECT_NEAR(camera.orthographicSize(), c.halfHeight, 1e-4)
            << c.width << "x" << c.height << " stretch " << c.stretch << " zoom " << c.zoomIn;
        // Holds the camera's original half height, not the fitted one, whatever the screen.
        EXPECT_FLOAT_EQ(resize.designHeight, 5);
        EXPECT_FLOAT_EQ(resize.designWidth, 5 * 16.0f / 9);
    }
    // The screen size is static and would otherwise carry over into later tests.
    Platform::Screen::SetSize(Platform::Screen::kDefaultWidth, Platform::Screen::kDefaultHeight);
}

TEST(CameraResize, WithoutACameraTheFailureIsLogged) {
    Platform::Runtime runtime;
    std::vector<Platform::LogMessage> messages;
    auto token =
        Platform::Log::Subscribe([&](const Platform::LogMessage& m) { messages.push_back(m); });
    const bool echo = Platform::Log::Echo();
    Platform::Log::SetEcho(false);
    // The failure does not come out of AddComponent as an exception; it appears as a single log
    // message. Echo is off meanwhile, to keep the expected failure out of the test output.
    Platform::GameObject::Create("lonely")->AddComponent<CameraResize>();
    Platform::Log::SetEcho(echo);
    Platform::Log::Unsubscribe(token);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Platform::LogKind::UncaughtFailure);
    EXPECT_NE(messages[0].text.find("needs a camera"), std::string::npos);
}
