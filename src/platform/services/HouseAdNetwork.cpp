/*
 * Runs the ads as a state machine that Step advances once a frame. Init builds the screen and
 * obtains the creatives, from the server or the built-in list; CreativesReady then lets loads
 * count down. A filled load stores an index into creatives_, a show uses that index up, and
 * EndShow clears the display and, after a video, starts the next load. Listener calls are queued
 * by Raise and run at the end of Step, so they keep their order and a load, show or close call
 * returns before its listeners hear of it.
 */
#include "platform/services/HouseAdNetwork.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/HouseAdScreen.h"
#include "platform/settings/Settings.h"

namespace Platform {

namespace {

constexpr const char* kNoFill = "no fill";

// Null when no runtime is current, so callers must check before they use it.
HttpClient* Web() {
    return Runtime::HasCurrent() ? &Runtime::Current().GetService<HttpClient>() : nullptr;
}

}  // namespace

std::unique_ptr<AdNetwork> HouseAdNetwork::Create(const Settings& settings) {
    Options options;
    options.url = settings.AdsUrl();
    options.fillRate = settings.AdsFillRate();
    options.videoSeconds = settings.AdsVideoSeconds();
    return std::make_unique<HouseAdNetwork>(std::move(options));
}

HouseAdNetwork::HouseAdNetwork(Options options) : options_(std::move(options)) {}

HouseAdNetwork::~HouseAdNetwork() {
    // With its screen alive, the runtime that runs the downloads is alive too.
    if (screen_ == nullptr) return;
    // The screen outlives this call for a while, so its link back is cut first. The downloads are
    // cancelled because their callbacks hold `this`.
    screen_->network = nullptr;
    if (HttpClient* web = Web()) {
        for (std::uint64_t id : requests_) web->Cancel(id);
    }
    if (Runtime::HasCurrent() && Runtime::Current().IsAlive(screenObject_)) {
        GameObject::Destroy(screenObject_);
    }
}

// A second call after a successful start does nothing. A refused start leaves started_ false, so
// Init can be called again once the key or the runtime is there. The key is only tested for being
// empty.
void HouseAdNetwork::Init(const std::string& appKey) {
    if (started_) return;
    if (appKey.empty()) {
        Log::Error("ads: no application key is set (ads_app_key); the ad network does not start");
        return;
    }
    if (!Runtime::HasCurrent()) {
        Log::Error("ads: the ad network needs a running game; it does not start");
        return;
    }
    started_ = true;
    // The screen comes before the creatives because its Update drives Step, which delivers
    // OnInitSuccess and advances the loads.
    screen_ = &HouseAdScreen::Build(*this);
    screenObject_ = &screen_->gameObject();
    StartCreatives();
}

void HouseAdNetwork::OnApplicationPause(bool isPaused) {
    appPaused_ = isPaused;
}

// Creatives.

void HouseAdNetwork::StartCreatives() {
    if (options_.url.empty()) {
        // An empty address is a normal setup, so no problem is passed on and listError_ stays
        // empty.
        UseBuiltIn("");
        return;
    }
    HttpClient* web = Web();
    if (web == nullptr || !HttpClient::IsUrlAllowed(options_.url)) {
        UseBuiltIn("\"" + options_.url + "\" is not an http:// or https:// address");
        return;
    }
    requests_.push_back(web->Get(
        options_.url, [this](const HttpResponse& response) { OnListArrived(response); },
        kRequestTimeoutSeconds, HouseAdCreatives::kMaxListBytes));
}

// Ends in CreativesReady even when the built-in list is empty: initialisation still succeeds, and
// Fills then fails the loads.
void HouseAdNetwork::UseBuiltIn(const std::string& problem) {
    if (!problem.empty()) {
        listError_ = "ads: the creative list " + problem + "; the built-in creatives are used";
        Log::Error(listError_);
    }
    HouseAdCreatives list = HouseAdCreatives::BuiltIn();
    creatives_ = std::move(list.creatives);
    listRewardAmount_ = list.rewardAmount;
    CreativesReady();
}

void HouseAdNetwork::OnListArrived(const HttpResponse& response) {
    // The list's request has been answered; from here on the vector holds the ids of picture
    // downloads.
    requests_.clear();
    const std::string from = "from \"" + options_.url + "\"";
    if (response.HasError()) {
        UseBuiltIn(from + " could not be fetched: " + response.error);
        return;
    }
    if (response.statusCode != 200) {
        UseBuiltIn(from + " was answered with status " + std::to_string(response.statusCode));
        return;
    }
    try {
        // Parse throws before creatives_ is touched, so a malformed list leaves nothing half
        // replaced for the fallback.
        HouseAdCreatives list = HouseAdCreatives::Parse(response.body, options_.url, options_.url);
        creatives_ = std::move(list.creatives);
        listRewardAmount_ = list.rewardAmount;
    } catch (const std::exception& failure) {
        UseBuiltIn(from + " is malformed: " + failure.what());
        return;
    }
    FetchPictures();
}

// Starts a download for each creative that has an address and declares the creatives ready after
// the last answer. With three creatives of which two have pictures, the count rises to 2 and the
// second answer ends the wait. The count relies on answers arriving after this loop, not inside
// Get.
void HouseAdNetwork::FetchPictures() {
    HttpClient* web = Web();
    for (std::size_t i = 0; i < creatives_.size(); ++i) {
        const std::string url = creatives_[i].pictureUrl;
        if (url.empty() || web == nullptr) continue;
        ++picturesPending_;
        requests_.push_back(web->Get(
            url,
            [this, i, url](const HttpResponse& response) {
                std::string problem;
                if (response.HasError()) {
                    problem = response.error;
                } else if (response.statusCode != 200) {
                    problem = "status " + std::to_string(response.statusCode);
                } else {
                    try {
                        // The index stays valid because creatives_ is not replaced once the
                        // pictures are being fetched.
                        creatives_[i].picture = Picture::FromBytes(response.body);
                    } catch (const std::exception& failure) {
                        problem = failure.what();
                    }
                }
                if (!problem.empty()) {
                    Log::Warning("ads: the picture \"" + url + "\" of \"" + creatives_[i].title +
                                 "\" cannot be used (" + problem + "); its poster is shown");
                }
                // Failed downloads count down too, so a missing picture delays the start but
                // cannot block it.
                if (--picturesPending_ == 0) {
                    requests_.clear();
                    CreativesReady();
                }
            },
            kRequestTimeoutSeconds, HouseAdCreatives::kMaxPictureBytes));
    }
    // No download was started, so no callback will come to report the creatives ready.
    if (picturesPending_ == 0) {
        requests_.clear();
        CreativesReady();
    }
}

void HouseAdNetwork::CreativesReady() {
    creativesReady_ = true;
    Raise([this] { OnInitSuccess.Raise(); });
    StartVideoLoad();
}

// Loads.

bool HouseAdNetwork::Fills() {
    // The request to fail is used up by whichever load finishes first, be it interstitial, video
    // or banner.
    if (failNextLoad_) {
        failNextLoad_ = false;
        return false;
    }
    if (creatives_.empty() || options_.fillRate <= 0) return false;
    // A rate of 1 or more fills without drawing a random number; an empty list was ruled out
    // above, so PickCreative has something to pick.
    return options_.fillRate >= 1 || Random::Value() < options_.fillRate;
}

int HouseAdNetwork::PickCreative() {
    return creatives_.size() <= 1 ? 0 : Random::Range(0, static_cast<int>(creatives_.size()));
}

// Counts one load down by a frame and reports its outcome once. With loadFrames at 6, five steps
// return early and the sixth calls `done`. Until the creatives are ready the count stands still,
// so a load asked for early is kept, not failed.
void HouseAdNetwork::StepLoad(Load& load, const std::function<void(bool filled)>& done) {
    if (!load.active || !creativesReady_) return;
    if (--load.framesLeft > 0) return;
    load.active = false;
    done(Fills());
}

void HouseAdNetwork::LoadInterstitial() {
    // Asking again while a load runs or an unshown interstitial waits is ignored, and no
    // notification follows.
    if (!started_ || interstitialLoad_.active || interstitial_) return;
    interstitialLoad_ = {options_.loadFrames, true};
}

bool HouseAdNetwork::IsInterstitialReady() const {
    return interstitial_.has_value() && showing_ == Showing::Nothing;
}

void HouseAdNetwork::StartVideoLoad() {
    if (videoLoad_.active || video_) return;
    videoLoad_ = {options_.loadFrames, true};
    // Disarms the retry clock, which runs only while positive.
    videoRetryIn_ = -1;
}

bool HouseAdNetwork::IsRewardedVideoAvailable() const {
    return video_.has_value() && showing_ == Showing::Nothing;
}

void HouseAdNetwork::LoadBanner(int width, int height) {
    (void)width;  // the strip always spans the screen
    if (!started_ || bannerLoad_.active) return;
    // On a screen 720 high the limit is 180, so a request for 300 becomes 180. The inner max keeps
    // the upper bound from falling below 1, which std::clamp requires.
    bannerHeight_ = std::clamp(height, 1, std::max(1, Screen::height() / 4));
    // The previous banner counts as gone during the load: bannerCreative() gives null and
    // bannerHeight() 0.
    bannerLoaded_ = false;
    bannerLoad_ = {options_.loadFrames, true};
}

// Shows.

void HouseAdNetwork::ShowInterstitial() {
    if (!interstitial_ || showing_ != Showing::Nothing || screen_ == nullptr) {
        // The reasons are tested from the most general to the most specific, and the failure
        // reaches the listener through the queue, not as a return value.
        const std::string reason = !started_                    ? "the ad network is not started"
                                   : showing_ != Showing::Nothing ? "another ad is showing"
                                                                  : "no interstitial is loaded";
        Raise([this, reason] { OnInterstitialShowFailed.Raise(reason); });
        return;
    }
    showing_ = Showing::Interstitial;
    shownCreative_ = *interstitial_;
    // Using up the loaded ad is what allows the next LoadInterstitial to start.
    interstitial_.reset();
    shownSeconds_ = 0;
    Raise([this] { OnInterstitialOpened.Raise(); });
    Raise([this] { OnInterstitialShowSucceeded.Raise(); });
}

void HouseAdNetwork::ShowRewardedVideo() {
    if (!video_ || showing_ != Showing::Nothing || screen_ == nullptr) {
        const std::string reason = !started_                    ? "the ad network is not started"
                                   : showing_ != Showing::Nothing ? "another ad is showing"
                                                                  : "no rewarded video is available";
        Raise([this, reason] { OnRewardedVideoShowFailed.Raise(reason); });
        return;
    }
    showing_ = Showing::RewardedVideo;
    shownCreative_ = *video_;
    video_.reset();
    shownSeconds_ = 0;
    watched_ = rewardRaised_ = false;
    Raise([this] { OnRewardedVideoOpened.Raise(); });
    // Recorded here so that the next load is compared with "unavailable": a fill then announces
    // true, while a failure announces nothing new.
    videoAvailable_ = false;
    Raise([this] { OnRewardedVideoAvailabilityChanged.Raise(false); });
}

// A video may be closed at any moment, at the price of its reward; an interstitial must first have
// been up for closeDelaySeconds. With nothing showing the answer is false, which makes Close do
// nothing.
bool HouseAdNetwork::closeAllowed() const {
    if (showing_ == Showing::RewardedVideo) return true;
    return showing_ == Showing::Interstitial && shownSeconds_ >= options_.closeDelaySeconds;
}

AdNetwork::RewardPlacement HouseAdNetwork::Placement() const {
    RewardPlacement placement;
    placement.placementName = kPlacementName;
    placement.rewardName = kRewardName;
    // A list amount of 0 means the list named none, so the option applies: 0 with an option of 40
    // pays 40, while a list amount of 25 pays 25.
    placement.rewardAmount = listRewardAmount_ > 0 ? listRewardAmount_ : options_.rewardAmount;
    return placement;
}

const HouseAdCreatives::Creative* HouseAdNetwork::shownCreative() const {
    if (showing_ == Showing::Nothing || shownCreative_ < 0 ||
        shownCreative_ >= static_cast<int>(creatives_.size())) {
        return nullptr;
    }
    return &creatives_[static_cast<std::size_t>(shownCreative_)];
}

const HouseAdCreatives::Creative* HouseAdNetwork::bannerCreative() const {
    if (!bannerLoaded_ || bannerCreative_ < 0 ||
        bannerCreative_ >= static_cast<int>(creatives_.size())) {
        return nullptr;
    }
    return &creatives_[static_cast<std::size_t>(bannerCreative_)];
}

void HouseAdNetwork::Close() {
    if (!closeAllowed()) return;
    EndShow(watched_);
}

void HouseAdNetwork::EndShow(bool watched) {
    // Remembered before the state is cleared, since the notification depends on which kind of ad
    // has ended.
    const Showing was = showing_;
    showing_ = Showing::Nothing;
    shownCreative_ = -1;
    if (was == Showing::Interstitial) {
        Raise([this] { OnInterstitialClosed.Raise(); });
    } else if (was == Showing::RewardedVideo) {
        (void)watched;  // the reward, when earned, was raised as the video ended
        Raise([this] { OnRewardedVideoClosed.Raise(); });
        StartVideoLoad();
    }
}

void HouseAdNetwork::ClickAd() {
    const HouseAdCreatives::Creative* creative = shownCreative();
    if (creative == nullptr) return;
    if (showing_ == Showing::Interstitial) {
        Raise([this] { OnInterstitialClicked.Raise(); });
    } else {
        // The placement is copied at the click, so the listener gets the values of that moment
        // although it runs later. The ad stays on screen after a click.
        Raise([this, placement = Placement()] { OnRewardedVideoClicked.Raise(placement); });
    }
    Device::OpenURL(creative->target);
}

void HouseAdNetwork::ClickBanner() {
    const HouseAdCreatives::Creative* creative = bannerCreative();
    if (creative == nullptr || !bannerShown_) return;
    Raise([this] { OnBannerClicked.Raise(); });
    Raise([this] { OnBannerLeftApplication.Raise(); });
    Device::OpenURL(creative->target);
}

void HouseAdNetwork::DisplayBanner() {
    // Remembers the wish when no banner is loaded yet; Step turns it into a shown banner as soon
    // as a load fills.
    bannerWanted_ = true;
    bannerShown_ = bannerLoaded_;
}

void HouseAdNetwork::HideBanner() {
    bannerWanted_ = false;
    bannerShown_ = false;
}

int HouseAdNetwork::ScreenWidth() const {
    return Screen::width();
}

int HouseAdNetwork::MaximalAdaptiveHeight(int width) const {
    (void)width;
    // A height of 720 gives 72, 1080 gives 90 instead of 108, and 300 gives 40 instead of 30.
    return std::clamp(Screen::height() / 10, 40, 90);
}

// The frame.

void HouseAdNetwork::Raise(std::function<void()> notification) {
    due_.push_back(std::move(notification));
}

void HouseAdNetwork::Step(double realDelta) {
    // While the application is paused, loads, the retry clock and the ad's clock stand still, but
    // queued notifications are still delivered below.
    if (!appPaused_) {
        StepLoad(interstitialLoad_, [this](bool filled) {
            if (filled) {
                interstitial_ = PickCreative();
                Raise([this] { OnInterstitialReady.Raise(); });
            } else {
                Raise([this] { OnInterstitialLoadFailed.Raise(kNoFill); });
            }
        });
        StepLoad(videoLoad_, [this](bool filled) {
            if (filled) video_ = PickCreative();
            if (!filled) videoRetryIn_ = kVideoRetrySeconds;
            // videoAvailable_ starts without a value, which differs from both true and false, so
            // the first load is announced even when it fails. Later only changes are.
            if (videoAvailable_ != filled) {
                videoAvailable_ = filled;
                Raise([this, filled] { OnRewardedVideoAvailabilityChanged.Raise(filled); });
            }
        });
        StepLoad(bannerLoad_, [this](bool filled) {
            bannerLoaded_ = filled;
            if (filled) {
                bannerCreative_ = PickCreative();
                bannerShown_ = bannerWanted_;
                Raise([this] { OnBannerLoaded.Raise(); });
            } else {
                Raise([this] { OnBannerLoadFailed.Raise(kNoFill); });
            }
        });
        // The wait of 30 seconds counts down only while no full-screen ad is up.
        if (videoRetryIn_ > 0 && showing_ == Showing::Nothing) {
            videoRetryIn_ -= realDelta;
            if (videoRetryIn_ <= 0) StartVideoLoad();
        }
        if (showing_ != Showing::Nothing) {
            shownSeconds_ += realDelta;
            // rewardRaised_ limits the reward to one per show, since the clock keeps running past
            // the end. It is queued here, ahead of the closed notification that a later Close
            // adds.
            if (showing_ == Showing::RewardedVideo && !rewardRaised_ &&
                shownSeconds_ >= options_.videoSeconds) {
                watched_ = rewardRaised_ = true;
                Raise([this, placement = Placement()] { OnRewardedVideoRewarded.Raise(placement); });
            }
        }
    }
    // Only what was due at the start: a listener that asks again hears back next frame.
    std::vector<std::function<void()>> due;
    // Swapping the queue out also lets listeners call Raise during the loop, because they append
    // to due_ and not to the vector being walked.
    due.swap(due_);
    for (auto& notification : due) notification();
}

void HouseAdNetwork::ForgetScreen() {
    // The runtime is ending: its web client drops the downloads with it.
    requests_.clear();
    // A null screen makes later shows fail and tells the destructor that there is nothing left to
    // cancel or destroy.
    screen_ = nullptr;
    screenObject_ = nullptr;
    if (showing_ != Showing::Nothing) EndShow(watched_);
    bannerShown_ = false;
}

}  // namespace Platform
