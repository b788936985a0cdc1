#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "advertising/AdsConfig.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "reporting/BI.h"
#include "state/IConfigurable.h"
#include "utils/EnumNames.h"

namespace Platform {
class AdvertisingIdSource;
}  // namespace Platform

namespace Zelkor::Advertising {

class IAdsProvider;
class IOfferWallProvider;
class IRewardedVideoAdsProvider;
class IStaticAdsProvider;

// The advertising manager: static ads (interstitials at a placement), rewarded videos and
// the offer wall, each over an ordered list of providers with a chance each. It picks a
// provider that can show, forwards the show, and turns the providers' notifications into
// analytics events and its own events. Kept across scene loads; configured by the remote
// document's "ads" object.
class Ads : public Platform::Component, public State::IConfigurable {
public:
    // Ad networks known by name; only Supersonic has an adapter.
    enum class Provider : std::int32_t {
        None = 0,
        Vungle = 1,
        PublisherIQ = 2,
        MoPub = 3,
        Supersonic = 4,
        Chartboost = 5
    };
    struct ProviderUsage {
        Provider provider = Provider::None;
        float chance = 1;
    };
    struct PlacementChance {
        AdsConfig::Placement placement = AdsConfig::Placement::GameOver;
        float chance = 1;
    };

    static Ads* instance;

    // Scene values.
    std::vector<ProviderUsage> staticAdProviders;
    std::vector<ProviderUsage> rewardedVideoProviders;
    std::vector<ProviderUsage> offerWallProviders;
    std::vector<PlacementChance> _placementChance;

    std::map<AdsConfig::Placement, float> placementChance;
    int maxRewardedVideosPerSession = 10;
    int rewardedVideosShown = 0;
    std::set<IAdsProvider*> usedProviders;
    IStaticAdsProvider* currentStaticAdsProvider = nullptr;
    IRewardedVideoAdsProvider* currentRewardedVideoProvider = nullptr;
    IOfferWallProvider* currentOfferWallProvider = nullptr;
    AdsConfig::Placement lastStaticAdPlacement = AdsConfig::Placement::GameOver;

    static int nextRewardValue;

    static Platform::Event<> OnStaticAdClosedEvent;
    // A static ad that was to be shown could not be: whoever waits for its close stops
    // waiting (the exit quits, the static-ad popup closes).
    static Platform::Event<> OnStaticAdShowFailedEvent;
    static Platform::Event<> OnRewardedVideoClosedEvent;
    // A provider has a rewarded video ready again (the screens' video buttons come back).
    static Platform::Event<> OnRewardedVideoAvailableEvent;
    static Platform::Event<int> OnRewardedVideoCreditedEvent;
    static Platform::Event<> OnAfterRewardedVideoCreditedEvent;
    static Platform::Event<> OnOfferWallClosedEvent;
    static Platform::Event<int> OnOfferWallCreditedEvent;

    static bool ShouldShowStaticAd(AdsConfig::Placement placement, bool onlyCheckAvailability);
    static void ShowStaticAd(AdsConfig::Placement placement);
    static bool CanShowRewardedVideo();
    static void ShowRewardedVideo();
    static bool CanShowOfferWall();
    static void ShowOfferWall();

    // The device's advertising identifier and limit-tracking setting, asked of the
    // platform on first use.
    static std::string ADID();
    static bool limitTracking();
    // Where the advertising-id data comes from (this platform's answer by default); a
    // failed query is reported once per launch and asked again at the next use.
    static void SetAdvertisingIdSource(std::unique_ptr<Platform::AdvertisingIdSource> source);
    static std::string _adid;
    static bool _limitTracking;

    // Notifications from the providers.
    static void OnStaticAdShown();
    static void OnStaticAdClicked();
    static void OnStaticAdClosed();
    static void OnStaticAdShowFailed(const std::string& error);
    static void OnRewardedVideoShown();
    static void OnRewardedVideoClicked();
    static void OnRewardedVideoClosed();
    static void OnRewardedVideoAvailable();
    static void OnRewardedVideoCredited(int amount);
    static void OnRewardedVideoShowFailed(const std::string& error);
    static void OnOfferWallShown();
    static void OnOfferWallClosed();
    static void OnOfferWallCredited(int amount);

    // Event records with the single key "type": the current provider's TypeName(), or null.
    static Reporting::EventRecord GetStaticAdEventData();
    static Reporting::EventRecord GetRewardedVideoEventData();
    static Reporting::EventRecord GetOfferWallEventData();

    // The provider object behind a network's name; null for networks without an adapter.
    virtual IAdsProvider* ResolveProvider(Provider provider);

    // Back to a fresh launch's static values (no advertising id asked yet, nothing
    // reported), for tests.
    static void ResetStatics();

    void Init(const std::shared_ptr<const Utils::JsonDictionary>& config) override;
    void Reconfigure(const std::shared_ptr<const Utils::JsonDictionary>& config) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    template <class Kind, class Test>
    Kind* ChooseProvider(const std::vector<ProviderUsage>& list, Test test);
    // The provider that can show now (the check and the show both choose).
    IStaticAdsProvider* ChooseStaticAdProvider();
    IRewardedVideoAdsProvider* ChooseRewardedVideoProvider();
    IOfferWallProvider* ChooseOfferWallProvider();
    void SetUpStaticAdProvider(IStaticAdsProvider& provider);
    void SetUpRewardedVideoProvider(IRewardedVideoAdsProvider& provider);
    void SetUpOfferWallProvider(IOfferWallProvider& provider);
    void ApplyPlacements(const std::vector<PlacementChance>& placements,
                         const std::optional<int>& rvLimit);
    template <class Kind, class SetUp>
    void RegisterNewProviders(const std::vector<ProviderUsage>& current,
                              const std::vector<ProviderUsage>& next, SetUp setUp);
};

}  // namespace Zelkor::Advertising

namespace Zelkor::Utils {

template <>
struct EnumNames<Advertising::Ads::Provider> {
    using T = Advertising::Ads::Provider;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},     {T::Vungle, "Vungle"},         {T::PublisherIQ, "PublisherIQ"},
        {T::MoPub, "MoPub"},   {T::Supersonic, "Supersonic"}, {T::Chartboost, "Chartboost"}};
};

}  // namespace Zelkor::Utils
