#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/ChallengeFriendPopup", the challenge before a run: the challenger's "Picture",
// "ChallengerName" ("Beat NAME!") and "ChallengerScore" (the score to beat);
// "PlayButton" and "CloseButton" close it, and the run it was shown on the way to starts.
class ChallengeFriendPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/ChallengeFriendPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
