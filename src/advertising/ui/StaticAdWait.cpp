/*
 * Joins two ad events into one callback, holding a token for each, where 0 means not subscribed.
 */
#include "advertising/ui/StaticAdWait.h"

#include <utility>

#include "advertising/Ads.h"

namespace Zelkor::Advertising::UI {

void StaticAdWait::Start(std::function<void()> onEnd) {
    Stop();
    auto end = [this, onEnd = std::move(onEnd)] {
        // Both subscriptions end before the action runs, so the other event cannot run it again.
        Stop();
        onEnd();
    };
    closedToken_ = Ads::OnStaticAdClosedEvent.Add(end);
    failedToken_ = Ads::OnStaticAdShowFailedEvent.Add(end);
}

void StaticAdWait::Stop() {
    if (closedToken_ != 0) Ads::OnStaticAdClosedEvent.Remove(closedToken_);
    if (failedToken_ != 0) Ads::OnStaticAdShowFailedEvent.Remove(failedToken_);
    closedToken_ = 0;
    failedToken_ = 0;
}

}  // namespace Zelkor::Advertising::UI
