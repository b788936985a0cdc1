/*
 * Chooses which ad network shows a static ad, a rewarded video or an offer wall, and passes the
 * networks' callbacks on as events and reports. Settings come from the component's own fields and
 * the remote "ads" object, which is parsed whole into an AdsDocument before any of it is applied.
 * Showing takes two steps: a check picks a provider and keeps it as the current one for that kind,
 * then the show call picks again and starts it. The static On... functions are the way back: they
 * report with the current provider's type and raise the events that screens wait on. Awake must
 * come before the static calls, which do nothing useful while instance is null.
 */
#include "advertising/Ads.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "advertising/IOfferWallProvider.h"
#include "advertising/IRewardedVideoAdsProvider.h"
#include "advertising/IStaticAdsProvider.h"
#include "advertising/SupersonicAdsProvider.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/NoAdvertisingIdSource.h"
#include "state/GameState.h"
#include "state/RemoteConfigManager.h"
#include "utils/DebugUtils.h"
#include "utils/JsonDictionary.h"
#include "utils/RandomUtils.h"

namespace Zelkor::Advertising {

using Utils::JsonDictionary;
using Utils::JsonList;
using Utils::JsonValue;

// Not owned: Awake points it at the component and OnDestroy clears it, so static functions that
// use it test it for null first.
Ads* Ads::instance = nullptr;
int Ads::nextRewardValue = 0;
// Cache of the advertising id. Empty means not known yet, and FetchAdvertisingId then asks the
// source again.
std::string Ads::_adid;
bool Ads::_limitTracking = false;
Platform::Event<> Ads::OnStaticAdClosedEvent;
Platform::Event<> Ads::OnStaticAdShowFailedEvent;
Platform::Event<> Ads::OnRewardedVideoClosedEvent;
Platform::Event<> Ads::OnRewardedVideoAvailableEvent;
Platform::Event<int> Ads::OnRewardedVideoCreditedEvent;
Platform::Event<> Ads::OnAfterRewardedVideoCreditedEvent;
Platform::Event<> Ads::OnOfferWallClosedEvent;
Platform::Event<int> Ads::OnOfferWallCreditedEvent;

namespace {

// The placements that get a default chance in Awake and an InitStaticAd call at set-up. A
// placement missing here and from the settings would read as chance 0, because
// placementChance[...] inserts a zero for an unknown key.
constexpr AdsConfig::Placement kPlacements[] = {AdsConfig::Placement::GameOver,
                                                AdsConfig::Placement::Exit};

// Held in a function so that it is built at first use, whatever the order in which other statics
// are initialised. The pointer can be null after SetAdvertisingIdSource(nullptr), so users test
// it.
std::unique_ptr<Platform::AdvertisingIdSource>& IdSource() {
    static std::unique_ptr<Platform::AdvertisingIdSource> source =
        std::make_unique<Platform::NoAdvertisingIdSource>();
    return source;
}

// A failed advertising-id query has been reported in this launch.
bool adidFailureReported = false;

// Real buyers get no static ads; rewarded videos and offer walls do not ask this. Without a game
// state the player counts as no buyer.
bool IsRealBuyer() {
    return GameState::instance != nullptr &&
           GameState::instance->ShopEngagement == GameState::ShopEngagementType::RealBuyer;
}

// The remote "ads" object, read before anything is applied: a document of the wrong shape
// is a FormatException naming the member, and the manager keeps its settings. Provider
// lists that break the rules are left out (and reported); placements are taken entry by
// entry.
struct AdsDocument {
    // An unset optional (member absent or list rejected) keeps the current list, while a present
    // but empty list replaces it. So "static": [] leaves no static provider to choose.
    std::optional<std::vector<Ads::ProviderUsage>> staticList, rewardedList, offerList;
    std::vector<Ads::PlacementChance> placements;
    std::optional<int> rvLimit;
};

// Builds the message from the path of the member: where "static[1].chance" gives "ads:
// static[1].chance: expected a number".
[[noreturn]] void Malformed(const std::string& where, const std::string& what) {
    throw Platform::FormatException("ads: " + where + ": " + what);
}

// The number under "chance", or -1 when absent.
float ChanceOf(const JsonDictionary& entry, const std::string& where) {
    const JsonValue* chance = entry.Find("chance");
    if (chance == nullptr) return -1;
    // The parser's integers and doubles are separate types, so both are tried: 1 arrives as an
    // integer and 0.5 as a double, and either becomes a float.
    if (const auto* value = chance->TryGet<std::int64_t>()) return static_cast<float>(*value);
    if (const auto* value = chance->TryGet<double>()) return static_cast<float>(*value);
    Malformed(where + ".chance", "expected a number");
}

// The text under "name"; empty when absent.
std::string NameOf(const JsonDictionary& entry, const std::string& where) {
    const JsonValue* name = entry.Find("name");
    if (name == nullptr) return {};
    const std::string* text = name->TryGet<std::string>();
    if (text == nullptr) Malformed(where + ".name", "expected a text");
    return *text;
}

// A missing chance reads as -1, which rejects the list.
bool IsMissingChance(float chance) {
    // The tolerance is relative for large values and at least 0.000001, so -1 matches and 0 does
    // not. An explicit -1 in the document is taken for a missing chance too, but another negative
    // such as -0.5 is not.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(chance), 1.0f),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(chance - -1.0f) < tolerance;
}

// Exact, case-sensitive search through the enum's name table; an unknown name gives nullopt, and
// the caller decides whether that is an error.
template <class E>
std::optional<E> EnumByName(const std::string& name) {
    for (const auto& entry : Utils::EnumNames<E>::entries) {
        if (entry.second == name) return entry.first;
    }
    return std::nullopt;
}

// The key must be present, since the found value is used without a null test; both callers look it
// up first. One entry that is not an object refuses the whole document, not just that entry.
std::vector<std::shared_ptr<JsonDictionary>> Entries(const JsonDictionary& ads,
                                                     const std::string& key) {
    const JsonValue* value = ads.Find(key);
    std::vector<std::shared_ptr<JsonDictionary>> entries;
    const auto* list = value->TryGet<std::shared_ptr<JsonList>>();
    if (list == nullptr || *list == nullptr) Malformed(key, "expected a list of objects");
    for (std::size_t i = 0; i < (*list)->size(); ++i) {
        const auto* entry = (**list)[i].TryGet<std::shared_ptr<JsonDictionary>>();
        if (entry == nullptr || *entry == nullptr) {
            Malformed(key + "[" + std::to_string(i) + "]", "expected an object");
        }
        entries.push_back(*entry);
    }
    return entries;
}

// Two kinds of failure are kept apart. A wrong type throws and refuses the whole document; an
// unknown network or a missing chance rejects this list alone, which returns nullopt like an
// absent one.
std::optional<std::vector<Ads::ProviderUsage>> ProviderList(const JsonDictionary& ads,
                                                            const std::string& key) {
    if (ads.Find(key) == nullptr) return std::nullopt;
    std::vector<Ads::ProviderUsage> list;
    std::string rejection;
    const auto entries = Entries(ads, key);
    // The loop goes on after a rejection so that the shapes of later entries are still checked. If
    // entry 0 names an unknown network and entry 1 has a text as its chance, entry 1 still throws.
    // Just the first rejection is kept for the report.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string where = key + "[" + std::to_string(i) + "]";
        const std::string name = NameOf(*entries[i], where);
        const float chance = ChanceOf(*entries[i], where);
        const std::optional<Ads::Provider> provider = EnumByName<Ads::Provider>(name);
        if (rejection.empty() && !provider) {
            rejection = where + ": no ad network named \"" + name + "\"";
        } else if (rejection.empty() && IsMissingChance(chance)) {
            rejection = where + ": no chance";
        }
        if (provider) list.push_back({*provider, chance});
    }
    if (!rejection.empty()) {
        Reporting::BI::Error("AdsConfig", "ads: " + rejection + "; the list stays as it was");
        return std::nullopt;
    }
    return list;
}

// Both callers test for "ads" first. Nothing of the component is touched here, so a throw at any
// member leaves the settings as they were.
AdsDocument ReadDocument(const JsonDictionary& config) {
    const auto* ads = config.Get("ads").TryGet<std::shared_ptr<JsonDictionary>>();
    if (ads == nullptr || *ads == nullptr) {
        throw Platform::FormatException("ads: expected an object");
    }
    AdsDocument document;
    document.staticList = ProviderList(**ads, "static");
    document.rewardedList = ProviderList(**ads, "rewarded_video");
    document.offerList = ProviderList(**ads, "offer_wall");
    if ((*ads)->Find("placements") != nullptr) {
        const auto entries = Entries(**ads, "placements");
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string where = "placements[" + std::to_string(i) + "]";
            const std::string name = NameOf(*entries[i], where);
            const std::optional<AdsConfig::Placement> placement =
                EnumByName<AdsConfig::Placement>(name);
            // An unknown placement or one without a chance is skipped, leaving the others in
            // force. This comes before ChanceOf, so a badly typed chance under an unknown name
            // does not throw, while a badly typed name does.
            if (!placement || entries[i]->Find("chance") == nullptr) continue;
            document.placements.push_back({*placement, ChanceOf(*entries[i], where)});
        }
    }
    if (const JsonValue* limit = (*ads)->Find("rvLimit")) {
        const auto* value = limit->TryGet<std::int64_t>();
        // The range is checked before the narrowing cast below, which would otherwise change a
        // value too large for int. Negative limits pass and, like 0, allow no videos.
        if (value == nullptr || *value < std::numeric_limits<int>::min() ||
            *value > std::numeric_limits<int>::max()) {
            Malformed("rvLimit", "expected a whole number");
        }
        document.rvLimit = static_cast<int>(*value);
    }
    return document;
}

// The "type" key is set to null when there is no provider, so the event keeps the same fields
// either way.
Reporting::EventRecord TypeData(const IAdsProvider* provider) {
    Reporting::EventRecord data = Reporting::BI::GetDataObject();
    if (provider != nullptr) {
        data->Set("type", provider->TypeName());
    } else {
        data->Set("type", nullptr);
    }
    return data;
}

bool HasProvider(const std::vector<Ads::ProviderUsage>& list, Ads::Provider provider) {
    return std::any_of(list.begin(), list.end(),
                       [provider](const Ads::ProviderUsage& u) { return u.provider == provider; });
}

}  // namespace

// Gives null for a network that is unknown here or has no network object set; callers skip such
// entries, so a list may name them without harm. The result is a shared instance that callers do
// not own.
IAdsProvider* Ads::ResolveProvider(Provider provider) {
    if (provider != Provider::Supersonic || SupersonicAdsProvider::network() == nullptr) {
        return nullptr;
    }
    return &SupersonicAdsProvider::instance();
}

// Walks the list in order: the first provider passing the test whose chance is at least
// 0.999 or whose draw succeeds; else the first that passed the test; else none.
template <class Kind, class Test>
Kind* Ads::ChooseProvider(const std::vector<ProviderUsage>& list, Test test) {
    // Remembers the fallback, so losing every draw still yields an ad: with two passing providers
    // at 0.3 and 0.5 and both draws failed, the first is returned. The chances thus set a
    // preference between providers, not whether an ad appears.
    Kind* first = nullptr;
    for (const ProviderUsage& usage : list) {
        auto* provider = dynamic_cast<Kind*>(ResolveProvider(usage.provider));
        if (provider == nullptr || !test(*provider)) continue;
        if (usage.chance >= 0.999f || Utils::RandomUtils::RandBool(usage.chance)) return provider;
        if (first == nullptr) first = provider;
    }
    return first;
}

// The test has a side effect: a provider with no ad ready is told to load one, so that a later
// check may find it. Providers after the chosen one are not tested and so not asked to load.
IStaticAdsProvider* Ads::ChooseStaticAdProvider() {
    return ChooseProvider<IStaticAdsProvider>(staticAdProviders, [](IStaticAdsProvider& p) {
        if (p.CanShowStaticAd()) return true;
        p.LoadStaticAd();
        return false;
    });
}

IRewardedVideoAdsProvider* Ads::ChooseRewardedVideoProvider() {
    // With a limit of 3, the check passes at 0, 1 and 2 videos shown and stops at 3. The count
    // goes up in OnRewardedVideoShown, so a video that fails to start does not use it up.
    if (rewardedVideosShown >= maxRewardedVideosPerSession) return nullptr;
    return ChooseProvider<IRewardedVideoAdsProvider>(
        rewardedVideoProviders, [](IRewardedVideoAdsProvider& p) { return p.CanShowRewardedVideo(); });
}

IOfferWallProvider* Ads::ChooseOfferWallProvider() {
    return ChooseProvider<IOfferWallProvider>(
        offerWallProviders, [](IOfferWallProvider& p) { return p.CanShowOfferWall(); });
}

// The placement's chance is drawn here, once for each call, unless onlyCheckAvailability is set. A
// refusal also clears the current provider, so a ShowStaticAd that follows does nothing instead of
// using an earlier choice.
bool Ads::ShouldShowStaticAd(AdsConfig::Placement placement, bool onlyCheckAvailability) {
    if (instance == nullptr) return false;
    if (IsRealBuyer() ||
        (!onlyCheckAvailability &&
         !Utils::RandomUtils::RandBool(instance->placementChance[placement]))) {
        instance->currentStaticAdsProvider = nullptr;
        return false;
    }
    instance->currentStaticAdsProvider = instance->ChooseStaticAdProvider();
    return instance->currentStaticAdsProvider != nullptr;
}

// Needs a ShouldShowStaticAd that returned true beforehand. Without one it returns silently and
// raises no event, so a caller must not wait for an answer.
void Ads::ShowStaticAd(AdsConfig::Placement placement) {
    if (instance == nullptr || instance->currentStaticAdsProvider == nullptr) return;
    // The ad chosen at the check may have gone since: choose again (the placement's
    // chance was drawn at the check). If none can show, whoever waits stops waiting.
    instance->currentStaticAdsProvider = IsRealBuyer() ? nullptr : instance->ChooseStaticAdProvider();
    if (instance->currentStaticAdsProvider == nullptr) {
        OnStaticAdShowFailed("no static ad can be shown now");
        return;
    }
    // Set before the ad starts, because OnStaticAdClosed reads it to decide whether to load the
    // next ad.
    instance->lastStaticAdPlacement = placement;
    Reporting::BI::Event("StaticAdShowAttempt", GetStaticAdEventData());
    instance->currentStaticAdsProvider->ShowStaticAd();
}

// Also stores the choice that ShowRewardedVideo requires, so it is more than a query: each call
// replaces the current provider, which the event reports read.
bool Ads::CanShowRewardedVideo() {
    if (instance == nullptr) return false;
    instance->currentRewardedVideoProvider = instance->ChooseRewardedVideoProvider();
    return instance->currentRewardedVideoProvider != nullptr;
}

void Ads::ShowRewardedVideo() {
    if (instance == nullptr || instance->currentRewardedVideoProvider == nullptr) return;
    // Chances are drawn afresh, so this may settle on a different provider from the one found at
    // the check.
    instance->currentRewardedVideoProvider = instance->ChooseRewardedVideoProvider();
    if (instance->currentRewardedVideoProvider == nullptr) {
        OnRewardedVideoShowFailed("no rewarded video can be shown now");
        return;
    }
    instance->currentRewardedVideoProvider->ShowRewardedVideo();
}

bool Ads::CanShowOfferWall() {
    if (instance == nullptr) return false;
    instance->currentOfferWallProvider = instance->ChooseOfferWallProvider();
    return instance->currentOfferWallProvider != nullptr;
}

void Ads::ShowOfferWall() {
    if (instance == nullptr || instance->currentOfferWallProvider == nullptr) return;
    instance->currentOfferWallProvider = instance->ChooseOfferWallProvider();
    if (instance->currentOfferWallProvider != nullptr) {
        instance->currentOfferWallProvider->ShowOfferWall();
    } else {
        // No wall opened, but the close is reported and raised so that a screen waiting for it can
        // go on. The report's type is null, as the current provider has just been cleared.
        OnOfferWallClosed();
    }
}

// An id that is already cached stays in use; the new source is asked only while _adid is empty.
void Ads::SetAdvertisingIdSource(std::unique_ptr<Platform::AdvertisingIdSource> source) {
    IdSource() = std::move(source);
}

namespace {

void FetchAdvertisingId() {
    // Once an id is held the source is left alone. A query that returns an empty id caches
    // nothing, so the next use asks again.
    if (!Ads::_adid.empty() || IdSource() == nullptr) return;
    try {
        const Platform::AdvertisingIdSource::Info info = IdSource()->Query();
        Ads::_adid = info.id;
        Ads::_limitTracking = info.limitTracking;
    } catch (const std::exception& failure) {
        // Asked again at the next use, reported only the first time.
        if (!adidFailureReported) {
            adidFailureReported = true;
            Reporting::BI::Error("ADID", Reporting::BI::FailureText(failure));
        }
    }
}

}  // namespace

std::string Ads::ADID() {
    FetchAdvertisingId();
    return _adid;
}

bool Ads::limitTracking() {
    FetchAdvertisingId();
    return _limitTracking;
}

// Puts back the advertising-id state and its default source, and lets a failed query be reported
// again. The instance pointer and the events with their subscribers are left as they are.
void Ads::ResetStatics() {
    nextRewardValue = 0;
    _adid.clear();
    _limitTracking = false;
    adidFailureReported = false;
    IdSource() = std::make_unique<Platform::NoAdvertisingIdSource>();
}

Reporting::EventRecord Ads::GetStaticAdEventData() {
    return TypeData(instance != nullptr ? instance->currentStaticAdsProvider : nullptr);
}

Reporting::EventRecord Ads::GetRewardedVideoEventData() {
    return TypeData(instance != nullptr ? instance->currentRewardedVideoProvider : nullptr);
}

Reporting::EventRecord Ads::GetOfferWallEventData() {
    return TypeData(instance != nullptr ? instance->currentOfferWallProvider : nullptr);
}

void Ads::OnStaticAdShown() {
    Reporting::BI::Event("StaticAdShow", GetStaticAdEventData());
}

void Ads::OnStaticAdClicked() {
    Reporting::BI::Event("StaticAdClick", GetStaticAdEventData());
    // For a provider whose ad ends with the click, this raises the close event alone, without the
    // reload or the "StaticAdClosed" report that OnStaticAdClosed makes.
    if (instance != nullptr && instance->currentStaticAdsProvider != nullptr &&
        instance->currentStaticAdsProvider->clickClosesStaticAd()) {
        OnStaticAdClosedEvent.Raise();
    }
}

void Ads::OnStaticAdClosed() {
    // Loads the next ad as soon as this one closes, except after an ad at the Exit placement.
    if (instance != nullptr && instance->currentStaticAdsProvider != nullptr &&
        instance->lastStaticAdPlacement != AdsConfig::Placement::Exit) {
        instance->currentStaticAdsProvider->LoadStaticAd();
    }
    Reporting::BI::Event("StaticAdClosed", GetStaticAdEventData());
    OnStaticAdClosedEvent.Raise();
}

// Raises its own event, not the close event, so a screen that waits for a static ad must listen to
// both.
void Ads::OnStaticAdShowFailed(const std::string& error) {
    Utils::DebugUtils::Log("Static ad not shown: " + error);
    OnStaticAdShowFailedEvent.Raise();
}

void Ads::OnRewardedVideoShown() {
    if (instance != nullptr) ++instance->rewardedVideosShown;
    Reporting::BI::Event("RewardedShow", GetRewardedVideoEventData());
}

void Ads::OnRewardedVideoClicked() {
    Reporting::BI::Event("RewardedVideoClick", GetRewardedVideoEventData());
}

void Ads::OnRewardedVideoClosed() {
    Reporting::BI::Event("RewardedClose", GetRewardedVideoEventData());
    OnRewardedVideoClosedEvent.Raise();
}

void Ads::OnRewardedVideoAvailable() {
    OnRewardedVideoAvailableEvent.Raise();
}

// Two phases: every subscriber of the first event gets the amount before the second is raised, so
// listeners of the second can rely on the first having run.
void Ads::OnRewardedVideoCredited(int amount) {
    OnRewardedVideoCreditedEvent.Raise(amount);
    OnAfterRewardedVideoCreditedEvent.Raise();
}

void Ads::OnRewardedVideoShowFailed(const std::string& error) {
    // Ends as a close without pay, so the screens waiting for the video go on.
    Utils::DebugUtils::Log("Rewarded video not shown: " + error);
    OnRewardedVideoClosedEvent.Raise();
}

void Ads::OnOfferWallShown() {
    Reporting::BI::Event("OfferWallShow", GetOfferWallEventData());
}

void Ads::OnOfferWallClosed() {
    Reporting::BI::Event("OfferWallClosed", GetOfferWallEventData());
    OnOfferWallClosedEvent.Raise();
}

void Ads::OnOfferWallCredited(int amount) {
    // Zero and negative amounts are dropped here, unlike in OnRewardedVideoCredited, which passes
    // on what it gets.
    if (amount > 0) OnOfferWallCreditedEvent.Raise(amount);
}

// Init comes before the per-placement calls. A placement with chance 0 is still initialised, in
// case a later configuration raises it, but does not ask for an ad.
void Ads::SetUpStaticAdProvider(IStaticAdsProvider& provider) {
    provider.Init();
    for (AdsConfig::Placement placement : kPlacements) {
        provider.InitStaticAd(placement);
        if (placementChance[placement] > 0) provider.LoadStaticAd();
    }
}

void Ads::SetUpRewardedVideoProvider(IRewardedVideoAdsProvider& provider) {
    provider.Init();
    provider.InitRewardedVideo();
    provider.LoadRewardedVideo();
}

void Ads::SetUpOfferWallProvider(IOfferWallProvider& provider) {
    provider.Init();
    provider.InitOfferWall();
}

// Merges instead of replacing: placements not named keep their chance, and an absent rvLimit keeps
// the old one. The limit is compared with the videos already shown, so lowering it to 2 after 3
// videos ends them for the session.
void Ads::ApplyPlacements(const std::vector<PlacementChance>& placements,
                          const std::optional<int>& rvLimit) {
    for (const PlacementChance& entry : placements) placementChance[entry.placement] = entry.chance;
    if (rvLimit) maxRewardedVideosPerSession = *rvLimit;
}

// A null config or one without "ads" is fine: set-up then runs with the lists already held. A
// malformed one throws before anything is changed or registered.
void Ads::Init(const std::shared_ptr<const JsonDictionary>& config) {
    if (config != nullptr && config->ContainsKey("ads")) {
        AdsDocument document = ReadDocument(*config);
        if (document.staticList) staticAdProviders = std::move(*document.staticList);
        if (document.rewardedList) rewardedVideoProviders = std::move(*document.rewardedList);
        if (document.offerList) offerWallProviders = std::move(*document.offerList);
        ApplyPlacements(document.placements, document.rvLimit);
    }
    // usedProviders is a set, so a network named in several lists registers its events once.
    for (const auto* list : {&staticAdProviders, &rewardedVideoProviders, &offerWallProviders}) {
        for (const ProviderUsage& usage : *list) {
            if (IAdsProvider* provider = ResolveProvider(usage.provider)) {
                usedProviders.insert(provider);
            }
        }
    }
    // Events are registered before any provider is set up, so a callback raised during set-up
    // finds its handlers in place.
    for (IAdsProvider* provider : usedProviders) provider->RegisterEvents();
    for (const ProviderUsage& usage : rewardedVideoProviders) {
        auto* provider = dynamic_cast<IRewardedVideoAdsProvider*>(ResolveProvider(usage.provider));
        if (provider != nullptr) SetUpRewardedVideoProvider(*provider);
    }
    for (const ProviderUsage& usage : offerWallProviders) {
        auto* provider = dynamic_cast<IOfferWallProvider*>(ResolveProvider(usage.provider));
        if (provider != nullptr) SetUpOfferWallProvider(*provider);
    }
    const std::string adid = ADID();
    if (!adid.empty()) {
        Reporting::EventRecord data = Reporting::BI::GetDataObject();
        data->Set("ADID", adid);
        data->Set("AdTracking", limitTracking());
        Reporting::BI::Event("ADID", data);
    }
    // Runs after ApplyPlacements because SetUpStaticAdProvider reads placementChance to decide
    // what to load. For real buyers the static providers are not set up at all.
    if (!IsRealBuyer()) {
        for (const ProviderUsage& usage : staticAdProviders) {
            auto* provider = dynamic_cast<IStaticAdsProvider*>(ResolveProvider(usage.provider));
            if (provider != nullptr) SetUpStaticAdProvider(*provider);
        }
    }
}

template <class Kind, class SetUp>
void Ads::RegisterNewProviders(const std::vector<ProviderUsage>& current,
                               const std::vector<ProviderUsage>& next, SetUp setUp) {
    // Must run while current is still the old list; once it is replaced, no provider would count
    // as new. Providers missing from next stay in usedProviders with their events registered.
    for (const ProviderUsage& usage : next) {
        if (HasProvider(current, usage.provider)) continue;
        IAdsProvider* provider = ResolveProvider(usage.provider);
        if (provider == nullptr) continue;
        // A network already used for another kind of ad is in the set, so its events are not
        // registered twice, yet it is still set up for the new kind. While the component is
        // disabled, registration is left to OnEnable.
        if (usedProviders.insert(provider).second && isActiveAndEnabled()) {
            provider->RegisterEvents();
        }
        if (auto* kind = dynamic_cast<Kind*>(provider)) setUp(*kind);
    }
}

// Applies a changed document to a running component: providers new to a list are set up, those
// already in it are not initialised again. For a real buyer the static list is ignored, while the
// other members still apply.
void Ads::Reconfigure(const std::shared_ptr<const JsonDictionary>& config) {
    if (config == nullptr || !config->ContainsKey("ads")) return;
    AdsDocument document = ReadDocument(*config);
    if (document.staticList && !IsRealBuyer()) {
        RegisterNewProviders<IStaticAdsProvider>(
            staticAdProviders, *document.staticList,
            [this](IStaticAdsProvider& p) { SetUpStaticAdProvider(p); });
        staticAdProviders = std::move(*document.staticList);
    }
    if (document.rewardedList) {
        RegisterNewProviders<IRewardedVideoAdsProvider>(
            rewardedVideoProviders, *document.rewardedList,
            [this](IRewardedVideoAdsProvider& p) { SetUpRewardedVideoProvider(p); });
        rewardedVideoProviders = std::move(*document.rewardedList);
    }
    if (document.offerList) {
        RegisterNewProviders<IOfferWallProvider>(
            offerWallProviders, *document.offerList,
            [this](IOfferWallProvider& p) { SetUpOfferWallProvider(p); });
        offerWallProviders = std::move(*document.offerList);
    }
    ApplyPlacements(document.placements, document.rvLimit);
}

void Ads::Awake() {
    instance = this;
    Platform::Runtime::Current().DontDestroyOnLoad(&gameObject());
    placementChance.clear();
    for (const PlacementChance& entry : _placementChance) placementChance[entry.placement] = entry.chance;
    // try_emplace leaves chances from the settings alone and gives the placements without one the
    // value 1.
    for (AdsConfig::Placement placement : kPlacements) placementChance.try_emplace(placement, 1.0f);
    State::RemoteConfigManager::Register(*this);
}

// Does nothing until Init has filled usedProviders; later it puts back the registrations that
// OnDisable removed.
void Ads::OnEnable() {
    for (IAdsProvider* provider : usedProviders) provider->RegisterEvents();
}

void Ads::OnDisable() {
    for (IAdsProvider* provider : usedProviders) provider->UnregisterEvents();
}

void Ads::OnApplicationPause(bool paused) {
    for (IAdsProvider* provider : usedProviders) provider->OnPauseChanged(paused);
}

void Ads::OnDestroy() {
    for (AdsConfig::Placement placement : kPlacements) {
        (void)placement;
        for (const ProviderUsage& usage : staticAdProviders) {
            auto* provider = dynamic_cast<IStaticAdsProvider*>(ResolveProvider(usage.provider));
            if (provider != nullptr) provider->DestroyStaticAd();
        }
    }
    // Cleared only by its current holder, so destroying an older component does not cut off one
    // whose Awake has since taken over.
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::Advertising
