#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/PauseMenu", shown while a run is paused: a shade over the frozen world and the
// panel "Panel" (title "Paused") with
//   "ScoreValue"    the run's score so far
//   "ResumeButton"  back to the run (a pause button: the in-run menu slides in, then the
//                   world moves again)
//   "HomeButton"    to the main menu, which ends the run
//   "MusicButton"   the music switch (its picture shows the switch)
//   "SoundButton"   the sound switch
class PauseMenuTemplate {
public:
    static constexpr const char* kPath = "Menus/PauseMenu";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
