#pragma once

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The music and sound switches as the pause and settings menus show them: square
// buttons whose picture shows the switch (a note or a speaker, struck through when off).
class AudioSwitches {
public:
    static constexpr const char* kMusicButton = "MusicButton";
    static constexpr const char* kSoundButton = "SoundButton";
    static constexpr float kSize = 72;

    // A music switch on the child "MusicButton" of `parent`, placed as MenuWidgets::Node
    // places an object.
    static Platform::GameObject& Music(Platform::GameObject& parent, Platform::Vector2 anchor,
                                       Platform::Vector2 position);
    // A sound switch on the child "SoundButton".
    static Platform::GameObject& Sound(Platform::GameObject& parent, Platform::Vector2 anchor,
                                       Platform::Vector2 position);
};

}  // namespace Content::Menus
