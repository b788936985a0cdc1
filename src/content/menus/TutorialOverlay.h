#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The shared part "Gui/TutorialOverlay": the first run's hints over the in-run screen.
// Its root carries the introduction animator; its children:
//   "GetReady"  a banner that fades in and out during the introduction
//   "Jump"      the hint over the left half: an arrow, "Jump", "Tap the left half"
//   "Shoot"     the hint over the right half: a crosshair, "Shoot", "Tap the right half"
//   "Divider"   a faint line between the halves
// Nothing on it catches pointers: touches go to the in-run menu's input area.
class TutorialOverlay {
public:
    static constexpr const char* kName = "TutorialOverlay";
    static constexpr const char* kPath = "Gui/TutorialOverlay";
    // The tutorial runs while at most this many runs were started.
    static constexpr int kGamesToShowTutorial = 1;
    // Game seconds of the introduction before the hints appear.
    static constexpr float kIntroSeconds = 1.6f;
    // The hints the overlay shows and hides.
    static constexpr const char* kJumpHint = "Jump";
    static constexpr const char* kShootHint = "Shoot";

    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
