#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace WorldTesting {

constexpr double kFrame = 1.0 / 60;

// A runtime with one physics step per 1/60 s frame.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() { runtime.clock().SetFixedDeltaTime(kFrame); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
    }
    // An empty object at a world position.
    static Platform::GameObject* Thing(const std::string& name, Platform::Vector3 position = {},
                                       Platform::GameObject* parent = nullptr) {
        Platform::GameObject* object = Platform::GameObject::Create(name, parent);
        object->transform().SetPosition(position);
        return object;
    }
    // An inactive object, for components whose fields are set before they are created.
    static Platform::GameObject* Inactive(const std::string& name,
                                          Platform::Vector3 position = {}) {
        Platform::GameObject* object = Thing(name, position);
        object->SetActive(false);
        return object;
    }

    Platform::Runtime runtime;
};

}  // namespace WorldTesting
