#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The shared part "Gui/TutorialOverlay", drawn behind the in-run menu so that it is shown
// again, before the run starts, every time that menu is drawn. Its root carries the
// tutorial overlay (Product::UI::TutorialUI), which plays it in the first run and
// switches it off otherwise, and its introduction animator; its children:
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

    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
