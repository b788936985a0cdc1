/*
 * Builds the invitation popup in two steps: PopupParts::Request lays out the frame, the text and
 * the buttons and returns the inviting button, which then gets a FacebookInviteButton with the
 * title and message that the invitation is to carry.
 */
#include "content/menus/InviteFriendPopupTemplate.h"

#include "content/menus/MenuArt.h"
#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"
#include "social/ui/FacebookInviteButton.h"

namespace Content::Menus {

void InviteFriendPopupTemplate::Build(Platform::GameObject& root) {
    Platform::GameObject& invite = PopupParts::Request(
        root, {580, 320}, "Invite friends",
        "Nobody ahead of you in this level.\nInvite friends to race you!", -100,
        "FacebookInviteButton", "Invite", MenuArt::Icon::Star);
    auto& button = invite.AddComponent<Zelkor::Social::UI::FacebookInviteButton>();
    button.title = "Race me in Mirk-Zal";
    button.message = "Can you outrun the sun? Beat my best score in Mirk-Zal!";
    button.inviteAppUsers = false;
}

}  // namespace Content::Menus
