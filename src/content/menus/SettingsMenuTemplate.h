#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/SettingsMenu", over the menu backdrop: the panel "Panel" (title "Settings") with
//   "MusicRow"/"MusicButton"   the music switch
//   "SoundRow"/"SoundButton"   the sound switch
//   "VersionRow"/"Version"     the build version
// and "BackButton" under it, back to the menu it came from.
class SettingsMenuTemplate {
public:
    static constexpr const char* kPath = "Menus/SettingsMenu";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
