#include "social/ui/FacebookShareButton.h"

#include "utils/DebugUtils.h"

namespace Zelkor::Social::UI {

void FacebookShareButton::OnClick() {
    // Shares go through the network's own feed dialog, which this game does not have: the
    // post is only logged.
    Utils::DebugUtils::Log("Share to " + (toId.empty() ? std::string("me") : toId) + ": " + postBody);
}

}  // namespace Zelkor::Social::UI
