#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Platform {

// The client of an outside ad network, as its SDK offers it to the game: initialise with
// the application key, load and show interstitials and rewarded videos, a banner at the
// bottom of the screen. Every notification is raised on the main thread, during a frame,
// in the order the network sends them.
class AdNetwork {
public:
    // What a rewarded video's placement pays.
    struct RewardPlacement {
        std::string placementName;
        std::string rewardName;
        int rewardAmount = 0;
    };

    virtual ~AdNetwork() = default;

    virtual void Init(const std::string& appKey) = 0;
    // The application goes to the background (true) or comes back.
    virtual void OnApplicationPause(bool isPaused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // Screen width in pixels, and the tallest adaptive banner for a width.
    virtual int ScreenWidth() const = 0;
    virtual int MaximalAdaptiveHeight(int width) const = 0;
    // Loads a banner of that size at the bottom of the screen.
    virtual void LoadBanner(int width, int height) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    Event<> OnInitSuccess;

    Event<> OnRewardedVideoOpened;
    Event<> OnRewardedVideoClosed;
    Event<bool> OnRewardedVideoAvailabilityChanged;
    Event<const RewardPlacement&> OnRewardedVideoRewarded;
    Event<const RewardPlacement&> OnRewardedVideoClicked;
    Event<const std::string&> OnRewardedVideoShowFailed;

    Event<> OnInterstitialReady;
    Event<const std::string&> OnInterstitialLoadFailed;
    Event<> OnInterstitialOpened;
    Event<> OnInterstitialClicked;
    Event<> OnInterstitialShowSucceeded;
    Event<const std::string&> OnInterstitialShowFailed;
    Event<> OnInterstitialClosed;

    Event<> OnBannerLoaded;
    Event<const std::string&> OnBannerLoadFailed;
    Event<> OnBannerClicked;
    Event<> OnBannerScreenPresented;
    Event<> OnBannerScreenDismissed;
    Event<> OnBannerLeftApplication;
};

}  // namespace Platform
