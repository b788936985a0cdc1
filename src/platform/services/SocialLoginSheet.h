#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

class GameObject;
class HttpSocialNetwork;
class Text;

// The social network's own log-in sheet, on its own root canvas in front of the game and
// its menus (kept across scene loads): a shade that takes every pointer, a panel with
// "Log in", "Continue as NAME", what the game asks to see or do, and the buttons
// "SocialLoginContinueButton" and "SocialLoginCancelButton" (the back key cancels too).
// It shows while the network waits for the player's answer to a log-in.
class SocialLoginSheet : public Component {
public:
    static constexpr const char* kName = "SocialLoginCanvas";
    // In front of the store's sheet (20), behind the house ads (30).
    static constexpr int kSortingOrder = 25;
    static constexpr const char* CONTINUE_BUTTON = "SocialLoginContinueButton";
    static constexpr const char* CANCEL_BUTTON = "SocialLoginCancelButton";

    HttpSocialNetwork* network = nullptr;
    GameObject* sheet = nullptr;
    Text* account = nullptr;
    Text* asked = nullptr;

    // Makes the canvas in the current runtime's persistent scene, for `network`.
    static SocialLoginSheet& Build(HttpSocialNetwork& network);
    // "Continue as NAME".
    static std::string ContinueText(const std::string& accountName);
    // What the permissions let the game do, in the player's words: "your public profile,
    // your email address". A name without a description is shown as it is.
    static std::string PermissionsText(const std::vector<std::string>& permissions);

    void Update() override;
    void OnDestroy() override;
};

}  // namespace Platform
