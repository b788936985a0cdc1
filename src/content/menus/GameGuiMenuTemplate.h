#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/GameGuiMenu", the in-run screen. Showing it starts a run (or resumes the one
// that exists) through its "GameStarter"; leaving it pauses the run. Over the world:
//   "InputGroup"/"InputArea"  the full-screen touch surface (GameInputCapture under the
//                             canvas group of "InputGroup"); left half jumps, right shoots
//   "ScorePlate"              top left: "Score" and the run's score ("ScoreCounter")
//   "BestScore"               below it, the best-score marker: a cup and the best score
//                             ("BestValue"), until the run passes it
//   "GemsPlate"               top right: a sunstone and the run's gems ("GemsCounter")
//   "PauseButton"             top-right corner, 76 x 76: pauses behind the pause menu
//   "GameStarter"             starts or resumes the run when the screen is drawn
// The tutorial overlay "Gui/TutorialOverlay" is drawn behind it.
class GameGuiMenuTemplate {
public:
    static constexpr const char* kPath = "Menus/GameGuiMenu";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
