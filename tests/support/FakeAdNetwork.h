#pragma once

#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace TestSupport {

// An ad network that answers like one, driven by the test: loads finish when the test
// says (filled or not), shows of an ad that is not there fail, and a shown ad sends its
// notifications in the network's order. Every call is written to `calls`.
class FakeAdNetwork : public Platform::AdNetwork {
public:
    std::vector<std::string> calls;
    // Whether loads are filled, and whether shows of a ready ad still fail.
    bool fill = true;
    bool failShows = false;
    bool interstitialReady = false;
    bool rewardedVideoAvailable = false;

    void Init(const std::string& appKey) override { calls.push_back("Init " + appKey); }
    void OnApplicationPause(bool isPaused) override {
        calls.push_back(isPaused ? "Pause" : "Resume");
    }

    void LoadInterstitial() override {
        calls.push_back("LoadInterstitial");
        loading_ = true;
    }
    // Answers the pending load, as the network does some frames later.
    void FinishLoading() {
        if (!loading_) return;
        loading_ = false;
        if (fill) {
            interstitialReady = true;
            OnInterstitialReady.Raise();
        } else {
            OnInterstitialLoadFailed.Raise("No Fill: code 509.");
        }
    }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override {
        calls.push_back("ShowInterstitial");
        if (!interstitialReady || failShows) {
            OnInterstitialShowFailed.Raise("Show Fail: no ad");
            return;
        }
        interstitialReady = false;
        OnInterstitialOpened.Raise();
        OnInterstitialShowSucceeded.Raise();
    }
    void CloseInterstitial() { OnInterstitialClosed.Raise(); }

    void MakeRewardedVideoAvailable() {
        rewardedVideoAvailable = true;
        OnRewardedVideoAvailabilityChanged.Raise(true);
    }
    bool IsRewardedVideoAvailable() const override { return rewardedVideoAvailable; }
    void ShowRewardedVideo() override {
        calls.push_back("ShowRewardedVideo");
        if (!rewardedVideoAvailable || failShows) {
            OnRewardedVideoShowFailed.Raise("Show Fail: no video");
            return;
        }
        OnRewardedVideoOpened.Raise();
    }
    // The player watched to the end: rewarded, then closed.
    void WatchRewardedVideo(int amount) {
        OnRewardedVideoRewarded.Raise({"DefaultRewardedVideo", "Coins", amount});
        OnRewardedVideoClosed.Raise();
    }

    int ScreenWidth() const override { return 960; }
    int MaximalAdaptiveHeight(int width) const override { return width / 16; }
    void LoadBanner(int width, int height) override {
        calls.push_back("LoadBanner " + std::to_string(width) + "x" + std::to_string(height));
    }
    void DisplayBanner() override { calls.push_back("DisplayBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }

private:
    bool loading_ = false;
};

}  // namespace TestSupport
