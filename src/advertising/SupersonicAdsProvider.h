#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "advertising/IOfferWallProvider.h"
#include "advertising/IRewardedVideoAdsProvider.h"
#include "advertising/IStaticAdsProvider.h"
#include "platform/core/Event.h"
#include "platform/services/AdNetwork.h"

namespace Zelkor::Advertising {

// The adapter between the ads manager and the ad network client: interstitials as static
// ads, rewarded videos, no offer wall. It initialises the network once, loads the banner
// when the network is ready, remembers which ad kinds the network has reported ready,
// routes the network's notifications to the manager, and reports each network
// notification it handles under its own name (see SendCustomEvents).
// While an interstitial or a rewarded video covers the game, the game is paused, and
// resumed afterwards when the ad was what paused it.
class SupersonicAdsProvider : public IStaticAdsProvider,
                              public IRewardedVideoAdsProvider,
                              public IOfferWallProvider {
public:
    // The single adapter object of the launch.
    static SupersonicAdsProvider& instance();
    // The network the adapter drives and its application key; with no network (ads
    // switched off) the manager finds no provider behind the name.
    static void SetNetwork(std::unique_ptr<Platform::AdNetwork> network, std::string appKey);
    static Platform::AdNetwork* network();
    // Drops the network and the adapter's state (a fresh launch), for tests.
    static void Reset();

    bool canShowOfferWall = false;
    bool canShowRewardedVideo = false;
    bool canShowInterstitial = false;
    bool initialized = false;
    // The notifications are subscribed now.
    static bool registered;
    // Coins a rewarded video pays, as shown to the player.
    static int lastRewardValue;

    void Init() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void OnPauseChanged(bool isPaused) override;
    std::string TypeName() const override;

    bool clickClosesStaticAd() const override { return false; }
    void InitStaticAd(AdsConfig::Placement placement) override;
    void LoadStaticAd() override;
    bool CanShowStaticAd() override;
    void ShowStaticAd() override;
    void DestroyStaticAd() override;

    void InitRewardedVideo() override;
    void LoadRewardedVideo() override;
    bool CanShowRewardedVideo() override;
    void ShowRewardedVideo() override;

    void InitOfferWall() override;
    bool CanShowOfferWall() override;
    void ShowOfferWall() override;

    void OnInitSuccess();
    void OnRewardedVideoAvailabilityChanged(bool available);
    // The analytics name of a network notification: spaces become underscores, colons and
    // full stops are removed.
    static std::string CustomEventName(const std::string& eventName);
    // Reports the notification under that name as a design event to the game-analytics
    // service (on this platform the game's own event collection) while services.analytics
    // is on, and as additional data (name to name) to the install-attribution service
    // while services.attribution is on.
    static void SendCustomEvents(const std::string& eventName);

private:
    SupersonicAdsProvider() = default;

    // Pauses the game while an ad covers it, unless it was already paused.
    void CoverGame();
    void UncoverGame();

    template <class... Args, class Handler>
    void Subscribe(Platform::Event<Args...>& event, Handler handler);

    std::unique_ptr<Platform::AdNetwork> network_;
    std::string appKey_;
    std::vector<std::function<void()>> unsubscribers_;
    bool covering_ = false;
    bool pausedGame_ = false;
};

}  // namespace Zelkor::Advertising
