/*
 * Checks that Disable clears the active flag of the object holding the component and leaves the
 * flags of its parent and child alone.
 */
#include <gtest/gtest.h>

#include "platform/scene/Runtime.h"
#include "utils/Disabler.h"

TEST(Disabler, SwitchesOffItsOwnObjectOnly) {
    Platform::Runtime runtime;
    Platform::GameObject* parent = Platform::GameObject::Create("parent");
    Platform::GameObject* object = Platform::GameObject::Create("banner", parent);
    Platform::GameObject* child = Platform::GameObject::Create("child", object);
    auto& disabler = object->AddComponent<Zelkor::Disabler>();
    disabler.Disable();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_TRUE(child->activeSelf());
    // The child is inactive only through the object above it.
    EXPECT_FALSE(child->activeInHierarchy());
}
