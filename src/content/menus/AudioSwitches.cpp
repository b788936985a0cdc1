/*
 * Builds the music and sound switches the same way: an icon button that shows the "on" picture,
 * plus an audio component that is given a second face for the "off" state.
 */
#include "content/menus/AudioSwitches.h"

#include "audio/ui/MusicButton.h"
#include "audio/ui/SoundButton.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuWidgets.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using W = MenuWidgets;

GameObject& AudioSwitches::Music(GameObject& parent, Platform::Vector2 anchor,
                                 Platform::Vector2 position) {
    GameObject& button = W::IconButton(kMusicButton, parent, anchor, position, kSize,
                                       MenuArt::ButtonStyle::Teal, MenuArt::Icon::Music);
    auto& music = button.AddComponent<Zelkor::Audio::UI::MusicButton>();
    // Made with the same size and style as the button, a 72 by 72 teal square, so that only the
    // icon changes when the music is switched off.
    music.musicOffImage =
        MenuArt::ButtonFace({kSize, kSize}, MenuArt::ButtonStyle::Teal, MenuArt::Icon::MusicOff);
    return button;
}

GameObject& AudioSwitches::Sound(GameObject& parent, Platform::Vector2 anchor,
                                 Platform::Vector2 position) {
    GameObject& button = W::IconButton(kSoundButton, parent, anchor, position, kSize,
                                       MenuArt::ButtonStyle::Teal, MenuArt::Icon::Sound);
    auto& sound = button.AddComponent<Zelkor::Audio::UI::SoundButton>();
    // Only the off picture is handed over here; the on picture is the one IconButton already put
    // on the button.
    sound.soundOffImage =
        MenuArt::ButtonFace({kSize, kSize}, MenuArt::ButtonStyle::Teal, MenuArt::Icon::SoundOff);
    return button;
}

}  // namespace Content::Menus
