/*
 * Drives one ad network client on behalf of the manager. Calls go down to the network, and its
 * notifications come back through the handlers added in RegisterEvents, which pause or resume the
 * game, set readiness flags, call the static Ads functions and send analytics names. SetNetwork
 * must come before Init and RegisterEvents, since both do nothing without a network. Showing an
 * interstitial or a video needs both its flag, set by a notification, and the network's own answer
 * at that moment.
 */
#include "advertising/SupersonicAdsProvider.h"

#include <utility>

#include "advertising/Ads.h"
#include "gameplay/Engine.h"
#include "platform/services/InstallAttribution.h"
#include "platform/settings/Settings.h"
#include "reporting/BI.h"

namespace Zelkor::Advertising {

namespace {

// Keeps the adapter behind a function so that network() and Reset() can look at it without
// creating one, as instance() would. An empty holder means that no adapter has been made yet or
// that Reset dropped it.
std::unique_ptr<SupersonicAdsProvider>& Holder() {
    static std::unique_ptr<SupersonicAdsProvider> holder;
    return holder;
}

}  // namespace

bool SupersonicAdsProvider::registered = false;
int SupersonicAdsProvider::lastRewardValue = 40;

SupersonicAdsProvider& SupersonicAdsProvider::instance() {
    std::unique_ptr<SupersonicAdsProvider>& holder = Holder();
    if (!holder) holder.reset(new SupersonicAdsProvider());
    return *holder;
}

void SupersonicAdsProvider::SetNetwork(std::unique_ptr<Platform::AdNetwork> network,
                                       std::string appKey) {
    SupersonicAdsProvider& adapter = instance();
    // Must run before the network is replaced: each stored unsubscriber holds a reference to an
    // event of the old network, which the next line destroys. It also clears registered, so the
    // new network needs its own RegisterEvents.
    adapter.UnregisterEvents();
    adapter.network_ = std::move(network);
    adapter.appKey_ = std::move(appKey);
}

Platform::AdNetwork* SupersonicAdsProvider::network() {
    return Holder() ? Holder()->network_.get() : nullptr;
}

void SupersonicAdsProvider::Reset() {
    if (Holder()) Holder()->UnregisterEvents();
    Holder().reset();
    registered = false;
    lastRewardValue = 40;
}

void SupersonicAdsProvider::Init() {
    // Without a network the initialized flag stays false, so Init can still do its work when
    // called again after SetNetwork.
    if (initialized || network_ == nullptr) return;
    initialized = true;
    network_->Init(appKey_);
    // The game-analytics service has no client on this platform: nothing to start.
}

template <class... Args, class Handler>
void SupersonicAdsProvider::Subscribe(Platform::Event<Args...>& event, Handler handler) {
    const Platform::EventToken token = event.Add(std::move(handler));
    // The event is captured by reference and the token by value, so the event has to stay alive
    // until UnregisterEvents has run this function.
    unsubscribers_.push_back([&event, token] { event.Remove(token); });
}

void SupersonicAdsProvider::RegisterEvents() {
    // Subscribed already: each handler stays subscribed once.
    if (registered || network_ == nullptr) return;
    registered = true;
    Platform::AdNetwork& net = *network_;
    using Reward = const Platform::AdNetwork::RewardPlacement&;
    using Error = const std::string&;

    Subscribe(net.OnInitSuccess, [this] { OnInitSuccess(); });

    Subscribe(net.OnRewardedVideoOpened, [this] {
        CoverGame();
        Ads::OnRewardedVideoShown();
    });
    Subscribe(net.OnRewardedVideoClosed, [this] {
        // The cover is lifted before the manager hears of the close, so its listeners run after
        // the ad's own pause has ended.
        UncoverGame();
        Ads::OnRewardedVideoClosed();
    });
    Subscribe(net.OnRewardedVideoAvailabilityChanged,
              [this](bool available) { OnRewardedVideoAvailabilityChanged(available); });
    // The credit is the amount the network reports with the notification, not lastRewardValue,
    // which only feeds the figure announced beforehand.
    Subscribe(net.OnRewardedVideoRewarded,
              [](Reward placement) { Ads::OnRewardedVideoCredited(placement.rewardAmount); });
    Subscribe(net.OnRewardedVideoClicked, [](Reward) { Ads::OnRewardedVideoClicked(); });
    // A video that cannot be shown ends as closed, without pay.
    Subscribe(net.OnRewardedVideoShowFailed, [this](Error error) {
        UncoverGame();
        Ads::OnRewardedVideoShowFailed(error);
    });

    Subscribe(net.OnInterstitialReady, [this] {
        canShowInterstitial = true;
        SendCustomEvents("InterstitialOnAdReady");
    });
    Subscribe(net.OnInterstitialLoadFailed,
              [](Error error) { SendCustomEvents("InterstitialOnAdLoadFailed " + error); });
    Subscribe(net.OnInterstitialOpened, [this] {
        CoverGame();
        SendCustomEvents("InterstitialOnAdOpenedEvent");
    });
    Subscribe(net.OnInterstitialClicked, [] { Ads::OnStaticAdClicked(); });
    Subscribe(net.OnInterstitialShowSucceeded,
              [] { SendCustomEvents("InterstitialOnAdShowSucceededEvent"); });
    // Whoever waits for the ad to close stops waiting.
    Subscribe(net.OnInterstitialShowFailed, [this](Error error) {
        SendCustomEvents("InterstitialOnAdShowFailedEvent " + error);
        UncoverGame();
        Ads::OnStaticAdShowFailed(error);
    });
    Subscribe(net.OnInterstitialClosed, [this] {
        UncoverGame();
        Ads::OnStaticAdClosed();
        SendCustomEvents("InterstitialOnAdClosedEvent");
    });

    Subscribe(net.OnBannerLoaded, [] { SendCustomEvents("BannerOnAdLoadedEvent"); });
    Subscribe(net.OnBannerLoadFailed,
              [](Error error) { SendCustomEvents("BannerOnAdLoadFailedEvent " + error); });
    Subscribe(net.OnBannerClicked, [] { SendCustomEvents("BannerOnAdClickedEvent"); });
    Subscribe(net.OnBannerScreenPresented,
              [] { SendCustomEvents("BannerOnAdScreenPresentedEvent"); });
    Subscribe(net.OnBannerScreenDismissed,
              [] { SendCustomEvents("BannerOnAdScreenDismissedEvent"); });
    Subscribe(net.OnBannerLeftApplication,
              [] { SendCustomEvents("BannerOnAdLeftApplicationEvent"); });
}

void SupersonicAdsProvider::UnregisterEvents() {
    // Each function removes one handler by its token; clearing the list afterwards keeps a second
    // call from removing the same tokens again.
    for (const std::function<void()>& unsubscribe : unsubscribers_) unsubscribe();
    unsubscribers_.clear();
    // A later RegisterEvents subscribes again (the manager unregisters on disable and
    // registers on enable).
    registered = false;
}

void SupersonicAdsProvider::OnPauseChanged(bool isPaused) {
    if (network_ != nullptr) network_->OnApplicationPause(isPaused);
}

std::string SupersonicAdsProvider::TypeName() const {
    return "Zelkor.Advertising.SupersonicAdsProvider";
}

void SupersonicAdsProvider::InitStaticAd(AdsConfig::Placement) {}

void SupersonicAdsProvider::LoadStaticAd() {
    if (network_ != nullptr) network_->LoadInterstitial();
}

bool SupersonicAdsProvider::CanShowStaticAd() {
    // No notification handler clears the flag again, so after the first ready notification it is
    // the network's live answer that decides.
    return canShowInterstitial && network_ != nullptr && network_->IsInterstitialReady();
}

void SupersonicAdsProvider::ShowStaticAd() {
    if (network_ != nullptr) network_->ShowInterstitial();
}

void SupersonicAdsProvider::DestroyStaticAd() {}

void SupersonicAdsProvider::InitRewardedVideo() {}

void SupersonicAdsProvider::LoadRewardedVideo() {}

bool SupersonicAdsProvider::CanShowRewardedVideo() {
    const bool can =
        canShowRewardedVideo && network_ != nullptr && network_->IsRewardedVideoAvailable();
    // The check has a side effect: a positive answer also publishes the coins on offer, 40 by
    // default, through the manager's nextRewardValue. When no video can be shown, the earlier
    // value stays.
    if (can) Ads::nextRewardValue = lastRewardValue;
    return can;
}

void SupersonicAdsProvider::ShowRewardedVideo() {
    if (network_ != nullptr) network_->ShowRewardedVideo();
}

void SupersonicAdsProvider::InitOfferWall() {}

bool SupersonicAdsProvider::CanShowOfferWall() {
    return false;
}

void SupersonicAdsProvider::ShowOfferWall() {}

void SupersonicAdsProvider::OnInitSuccess() {
    SendCustomEvents("SupersonicAdsProviderInitSuccess");
    if (network_ == nullptr) return;
    // The banner's height is derived from its width, so the screen width is read once and used for
    // both.
    const int width = network_->ScreenWidth();
    network_->LoadBanner(width, network_->MaximalAdaptiveHeight(width));
}

void SupersonicAdsProvider::OnRewardedVideoAvailabilityChanged(bool available) {
    // Only ever set: whether a video can be shown now is also asked of the network.
    if (!available) return;
    canShowRewardedVideo = true;
    Ads::OnRewardedVideoAvailable();
}

// Works character by character: "BannerOnAdLoadFailedEvent Error: no fill." becomes
// "BannerOnAdLoadFailedEvent_Error_no_fill". Other characters pass unchanged, and an empty name
// stays empty.
std::string SupersonicAdsProvider::CustomEventName(const std::string& eventName) {
    std::string name;
    name.reserve(eventName.size());
    for (const char c : eventName) {
        if (c == ' ') {
            name.push_back('_');
        } else if (c != ':' && c != '.') {
            name.push_back(c);
        }
    }
    return name;
}

void SupersonicAdsProvider::SendCustomEvents(const std::string& eventName) {
    const Platform::Settings& settings = Platform::Settings::Current();
    const std::string name = CustomEventName(eventName);
    // The game-analytics service's design event: the game's own event collection here.
    if (settings.ServiceEnabled("analytics")) Reporting::BI::Event(name);
    if (settings.ServiceEnabled("attribution")) {
        Platform::InstallAttribution::Current().AddAdditionalData({{name, name}});
    }
}

// Records whether the ad itself paused the game. If the game was already paused, pausedGame_ is
// false and UncoverGame leaves it paused. The covering_ guard matters when a second open arrives
// before a close: without it, the game would be found paused, pausedGame_ would turn false, and
// the close would not resume play.
void SupersonicAdsProvider::CoverGame() {
    if (covering_) return;
    covering_ = true;
    pausedGame_ = !Gameplay::Engine::IsPaused();
    if (pausedGame_) Gameplay::Engine::OnGamePaused();
}

void SupersonicAdsProvider::UncoverGame() {
    // A show can fail without any ad having opened; covering_ is then false and the game's pause
    // state is left alone.
    if (!covering_) return;
    covering_ = false;
    // The game may have been resumed by something else while the ad was up, so it is unpaused only
    // if it is still paused.
    if (pausedGame_ && Gameplay::Engine::IsPaused()) Gameplay::Engine::OnGameUnpaused();
    pausedGame_ = false;
}

}  // namespace Zelkor::Advertising
