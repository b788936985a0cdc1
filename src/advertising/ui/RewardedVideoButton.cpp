/*
 * Offers a rewarded video and keeps the button's visibility in step with availability. Two
 * subscriptions drive it: one from Awake to OnDestroy brings a hidden button back, the other lasts
 * from a click until the video closes or the button is disabled.
 */
#include "advertising/ui/RewardedVideoButton.h"

#include <array>
#include <cstdint>

#include "advertising/Ads.h"
#include "advertising/ui/AdButtonSupport.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "ui/TextFormat.h"
#include "ui/ZelkorMenu.h"

namespace Zelkor::Advertising::UI {

void RewardedVideoButton::Awake() {
    DrawableBase::Awake();
    AdButtonSupport::OnClick(*this, [this] { ShowRewardedVideo(); });
    // Listened to for the button's whole life: it is needed while the button is hidden.
    availableToken_ = Ads::OnRewardedVideoAvailableEvent.Add([this] { OnVideoAvailable(); });
}

void RewardedVideoButton::OnDestroy() {
    StopWaiting();
    Ads::OnRewardedVideoAvailableEvent.Remove(availableToken_);
    availableToken_ = 0;
}

void RewardedVideoButton::OnVideoAvailable() {
    Platform::GameObject* parent = gameObject().parent();
    // Nothing to do for a button already active, or for one whose screen is hidden.
    if (gameObject().activeSelf() || parent == nullptr || !parent->activeInHierarchy()) return;
    Zelkor::UI::ZelkorMenu::DrawIfNeeded(gameObject());
}

bool RewardedVideoButton::ShouldDraw() {
    return DrawableBase::ShouldDraw() && Ads::CanShowRewardedVideo();
}

void RewardedVideoButton::OnDraw() {
    if (priceText == nullptr) return;
    const std::array<std::int32_t, 1> reward{Ads::nextRewardValue};
    priceText->SetText(Zelkor::UI::TextFormat::Format(priceFormat, reward));
}

void RewardedVideoButton::ShowRewardedVideo() {
    if (!Ads::CanShowRewardedVideo()) {
        AdButtonSupport::Unavailable(*this, NO_VIDEO_TEXT);
        return;
    }
    // An earlier wait is dropped first, so that its token is not overwritten and one close does
    // not run the handler twice.
    StopWaiting();
    closedToken_ = Ads::OnRewardedVideoClosedEvent.Add([this] { OnRewardedVideoClosed(); });
    Ads::ShowRewardedVideo();
}

void RewardedVideoButton::OnRewardedVideoClosed() {
    StopWaiting();
    // The button stays when another video can be shown already.
    if (!Ads::CanShowRewardedVideo()) gameObject().SetActive(false);
}

void RewardedVideoButton::OnDisable() {
    StopWaiting();
}

void RewardedVideoButton::StopWaiting() {
    // A token of 0 means no subscription, which lets this be called repeatedly.
    if (closedToken_ != 0) Ads::OnRewardedVideoClosedEvent.Remove(closedToken_);
    closedToken_ = 0;
}

}  // namespace Zelkor::Advertising::UI
