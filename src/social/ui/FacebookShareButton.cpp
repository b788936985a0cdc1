/*
 * Hands the scene's post to the share action; the arguments follow another order than the fields,
 * with `toId` first.
 */
#include "social/ui/FacebookShareButton.h"

#include "social/FacebookSocialActions.h"

namespace Zelkor::Social::UI {

void FacebookShareButton::OnClick() {
    FacebookSocialActions::Share(toId, link, title, subTitle, postBody, pictureURL, actionName);
}

}  // namespace Zelkor::Social::UI
