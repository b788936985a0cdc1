#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/WinChallengePopup", after a run that beat the challenger: the beaten
// challenger's "Picture", "ChallengerName" ("You beat NAME!"), "ChallengerScore" (their
// score) and "BestValue" (the new best score); "ContinueButton" and "CloseButton" close it.
class WinChallengePopupTemplate {
public:
    static constexpr const char* kPath = "Menus/WinChallengePopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
