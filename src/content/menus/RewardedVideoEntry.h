#pragma once

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The rewarded-video button of the main and game-over menus, "RewardedVideoButton"
// ("Watch a video: +40 gems", the gems the next video pays): plays a rewarded video;
// shown only while one can be shown.
class RewardedVideoEntry {
public:
    // The main menu's button, in a shared part of its own ("Gui/<kMainMenuPart>"), over
    // the temple above the store screens: the main menu's own drawables fill the screen's
    // capacity.
    static constexpr const char* kMainMenuPart = "MainMenuRewardedVideo";
    static void BuildMainMenuPart(Platform::GameObject& root);

    // The button on `parent` (with a play sign left of the text when `withIcon`).
    static Platform::GameObject& Build(Platform::GameObject& parent, Platform::Vector2 anchor,
                                       Platform::Vector2 position, Platform::Vector2 size,
                                       int fontSize, bool withIcon);
};

}  // namespace Content::Menus
