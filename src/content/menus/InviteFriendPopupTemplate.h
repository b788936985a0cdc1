#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/InviteFriendPopup", offered to a logged-in player with no challenger:
// "FacebookInviteButton" invites friends and closes it, "LaterButton" only closes it.
class InviteFriendPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/InviteFriendPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
