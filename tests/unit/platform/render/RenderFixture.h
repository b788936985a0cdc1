#pragma once

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/Runtime.h"

// A runtime with a 960 x 540 screen, the usual sorting layers and a main camera at the
// origin showing 5 units above and below the centre (54 pixels per unit).
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        Platform::Screen::SetSize(960, 540);
        Platform::SortingLayers::SetLayers({"Background", "Default", "Foreground", "UI"});
        cameraObject = Platform::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = &cameraObject->AddComponent<Platform::Camera>();
    }
    ~RenderFixture() override { Platform::Screen::SetSize(960, 540); }

    Platform::Runtime runtime;
    Platform::GameObject* cameraObject = nullptr;
    Platform::Camera* camera = nullptr;
};
