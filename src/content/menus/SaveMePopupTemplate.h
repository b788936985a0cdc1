#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/SaveMePopup", the offer to run on after a fall for gems: the panel "Panel"
// (title "Keep running?") with
//   "WalletValue"      the player's gems ("You have", beside a sunstone)
//   "CountdownEffect"  a bar and the seconds left ("Seconds"); when it runs out the
//                      popup closes (its animator, which the save-me button holds while
//                      the player lacks gems)
//   "SaveMeButton"     pays the price ("SaveMePrice", beside a sunstone) and runs on
//   "NoThanksButton"   closes the offer
// Closing the popup, by the button or the countdown, lets the run end.
class SaveMePopupTemplate {
public:
    static constexpr const char* kPath = "Menus/SaveMePopup";
    // Real seconds the offer stays open.
    static constexpr float kCountdownSeconds = 5;
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
