#pragma once

#include <string>

#include "platform/core/Event.h"
#include "ui/DrawableBase.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Zelkor::Advertising::UI {

// A button that plays a rewarded video; shown only while one can be shown. Its price text
// shows the gems the next video pays.
class RewardedVideoButton : public Zelkor::UI::DrawableBase {
public:
    static constexpr const char* NO_VIDEO_TEXT = "Sorry,\nno video available at this time";

    // Shows the reward (or none).
    Platform::Text* priceText = nullptr;
    // The composite format of the reward in priceText (TextFormat::Format, argument 0).
    std::string priceFormat = "{0:#,0}";

    // The drawable set-up; the click of the button on the object calls ShowRewardedVideo.
    void Awake() override;
    // isEnabled and a rewarded video can be shown (the check also picks the provider).
    bool ShouldDraw() override;
    // Shows Ads::nextRewardValue in priceText.
    void OnDraw() override;
    // Plays a video and waits for its close, or hides the button and tells the player
    // there is none.
    void ShowRewardedVideo();
    // Stops waiting; hides the button when no further video can be shown now.
    void OnRewardedVideoClosed();
    // Stops waiting for the video's close.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopWaiting();
    // A video is ready again: a hidden button on a shown screen comes back.
    void OnVideoAvailable();

    Platform::EventToken closedToken_ = 0;
    Platform::EventToken availableToken_ = 0;
};

}  // namespace Zelkor::Advertising::UI
