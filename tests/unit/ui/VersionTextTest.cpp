/*
 * Checks that VersionText fills the Text beside it as soon as it is added, without a frame; the
 * literals must follow the version.
 */
#include <gtest/gtest.h>

#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/VersionText.h"

TEST(VersionText, ShowsTheBuildVersion) {
    Platform::Runtime runtime;
    Platform::GameObject* o = Platform::GameObject::Create("version");
    auto& text = o->AddComponent<Platform::Text>();
    auto& version = o->AddComponent<Zelkor::UI::VersionText>();
    EXPECT_EQ(version.GetText(), "1.1.06");
    EXPECT_EQ(text.text(), "1.1.06");
}
