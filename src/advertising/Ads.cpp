#include "advertising/Ads.h"

// Placeholder bodies: no provider, nothing to show. The manager itself replaces them.
namespace Zelkor::Advertising {

Ads* Ads::instance = nullptr;
int Ads::nextRewardValue = 0;
Platform::Event<> Ads::OnStaticAdClosedEvent;
Platform::Event<> Ads::OnStaticAdShowFailedEvent;
Platform::Event<> Ads::OnRewardedVideoClosedEvent;
Platform::Event<int> Ads::OnRewardedVideoCreditedEvent;
Platform::Event<> Ads::OnAfterRewardedVideoCreditedEvent;
Platform::Event<> Ads::OnOfferWallClosedEvent;
Platform::Event<int> Ads::OnOfferWallCreditedEvent;

bool Ads::ShouldShowStaticAd(AdsConfig::Placement, bool) { return false; }
void Ads::ShowStaticAd(AdsConfig::Placement) {}
bool Ads::CanShowRewardedVideo() { return false; }
void Ads::ShowRewardedVideo() {}
bool Ads::CanShowOfferWall() { return false; }
void Ads::ShowOfferWall() {}
std::string Ads::ADID() { return {}; }
bool Ads::limitTracking() { return true; }
void Ads::OnStaticAdShown() {}
void Ads::OnStaticAdClicked() {}
void Ads::OnStaticAdClosed() { OnStaticAdClosedEvent.Raise(); }
void Ads::OnStaticAdShowFailed(const std::string&) { OnStaticAdShowFailedEvent.Raise(); }
void Ads::OnRewardedVideoShown() {}
void Ads::OnRewardedVideoClicked() {}
void Ads::OnRewardedVideoClosed() { OnRewardedVideoClosedEvent.Raise(); }
void Ads::OnRewardedVideoCredited(int amount) {
    OnRewardedVideoCreditedEvent.Raise(amount);
    OnAfterRewardedVideoCreditedEvent.Raise();
}
void Ads::OnRewardedVideoShowFailed(const std::string&) { OnRewardedVideoClosedEvent.Raise(); }
void Ads::OnOfferWallShown() {}
void Ads::OnOfferWallClosed() { OnOfferWallClosedEvent.Raise(); }
void Ads::OnOfferWallCredited(int amount) {
    if (amount > 0) OnOfferWallCreditedEvent.Raise(amount);
}
void Ads::Init(const std::shared_ptr<const Utils::JsonDictionary>&) {}
void Ads::Reconfigure(const std::shared_ptr<const Utils::JsonDictionary>&) {}
void Ads::Awake() { instance = this; }
void Ads::OnEnable() {}
void Ads::OnDisable() {}
void Ads::OnApplicationPause(bool) {}
void Ads::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::Advertising
