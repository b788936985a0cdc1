#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"
#include "platform/services/HouseAdCreatives.h"

namespace Platform {

class GameObject;
class HouseAdScreen;
class Settings;

// The house-ad network: the game's own ads (other games of the house) served like an
// outside network's. Creatives come from an ad server (`ads_url`, a JSON list, see
// HouseAdCreatives) or from the built-in list when no server is set or the server's list
// is unusable. Interstitials and banners load on request, rewarded videos by themselves
// after the start and after each show; every load takes a few frames and fills with the
// fill rate's chance. Every notification is raised from the network's frame step (its
// screen's Update), in the order a network sends them: for an interstitial opened, show
// succeeded, clicked (any number), closed; for a rewarded video opened, clicked, rewarded
// (only when watched to the end), closed, then availability changes as the next video
// loads. What it shows is drawn by its screen (HouseAdScreen) over everything.
class HouseAdNetwork : public AdNetwork {
public:
    struct Options {
        // The ad server's creative list; empty: the built-in creatives.
        std::string url;
        // Chance (0..1) that a load fills.
        double fillRate = 1;
        // What a watched rewarded video pays, unless the creative list says otherwise.
        int rewardAmount = kDefaultRewardAmount;
        // Length of a rewarded video, and the wait before an interstitial can be closed,
        // in real seconds.
        double videoSeconds = kDefaultVideoSeconds;
        double closeDelaySeconds = kDefaultCloseDelaySeconds;
        // Frames a load takes once the creatives are there.
        int loadFrames = kDefaultLoadFrames;
    };

    static constexpr int kDefaultRewardAmount = 40;
    static constexpr double kDefaultVideoSeconds = 15;
    static constexpr double kDefaultCloseDelaySeconds = 2;
    static constexpr int kDefaultLoadFrames = 6;
    // A failed rewarded-video load is tried again after this many real seconds.
    static constexpr double kVideoRetrySeconds = 30;
    static constexpr double kRequestTimeoutSeconds = 10;
    static constexpr const char* kPlacementName = "DefaultRewardedVideo";
    static constexpr const char* kRewardName = "Gems";

    // The network the game uses, set up from the settings (`ads_url`, `ads_fill_rate`,
    // `ads_video_seconds`).
    static std::unique_ptr<AdNetwork> Create(const Settings& settings);

    explicit HouseAdNetwork(Options options);
    ~HouseAdNetwork() override;
    HouseAdNetwork(const HouseAdNetwork&) = delete;
    HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;

    // An empty key: the network does not start (logged) and nothing ever loads. Otherwise
    // the screen is made in the current runtime (kept across scene loads), the creatives
    // are fetched and OnInitSuccess follows once they are there.
    void Init(const std::string& appKey) override;
    void OnApplicationPause(bool isPaused) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;

    int ScreenWidth() const override;
    // A tenth of the screen height, 40 to 90 pixels.
    int MaximalAdaptiveHeight(int width) const override;
    void LoadBanner(int width, int height) override;
    void DisplayBanner() override;
    void HideBanner() override;

    // What is on screen.
    enum class Showing { Nothing, Interstitial, RewardedVideo };
    Showing showing() const { return showing_; }
    bool bannerShown() const { return bannerShown_; }
    bool started() const { return started_; }
    // The banner's height in screen pixels as loaded (0 before a banner loaded).
    int bannerHeight() const { return bannerLoaded_ ? bannerHeight_ : 0; }

    // Test hooks: a fill rate 0 makes every later load fail; FailNextLoad fails one.
    void SetFillRate(double fillRate) { options_.fillRate = fillRate; }
    void FailNextLoad() { failNextLoad_ = true; }
    const Options& options() const { return options_; }
    // The creatives in use, and the last problem with the server's list (empty: none).
    const std::vector<HouseAdCreatives::Creative>& creatives() const { return creatives_; }
    bool creativesReady() const { return creativesReady_; }
    const std::string& creativeListError() const { return listError_; }
    // The creative of the ad on screen (or of the banner), or null.
    const HouseAdCreatives::Creative* shownCreative() const;
    const HouseAdCreatives::Creative* bannerCreative() const;
    // Real seconds the full-screen ad has been shown, and whether the video was watched.
    double shownSeconds() const { return shownSeconds_; }
    bool closeAllowed() const;
    RewardPlacement Placement() const;

    // The player's answers on the screen.
    void Close();
    void ClickAd();
    void ClickBanner();

    // One frame: the downloads' results, the loads' progress, the video's clock, and every
    // notification due. Called by the screen's Update; `realDelta` in seconds.
    void Step(double realDelta);
    // The screen went away (its runtime ended); the network shows nothing from then on.
    void ForgetScreen();

private:
    struct Load {
        int framesLeft = 0;
        bool active = false;
    };

    void Raise(std::function<void()> notification);
    void StartCreatives();
    void UseBuiltIn(const std::string& problem);
    void OnListArrived(const struct HttpResponse& response);
    void FetchPictures();
    void CreativesReady();
    bool Fills();
    int PickCreative();
    void StepLoad(Load& load, const std::function<void(bool filled)>& done);
    void StartVideoLoad();
    void EndShow(bool watched);

    Options options_;
    bool started_ = false;
    bool creativesReady_ = false;
    bool failNextLoad_ = false;
    std::vector<HouseAdCreatives::Creative> creatives_;
    std::string listError_;
    int listRewardAmount_ = 0;
    std::vector<std::uint64_t> requests_;
    int picturesPending_ = 0;

    Load interstitialLoad_;
    bool interstitialRequested_ = false;
    std::optional<int> interstitial_;  // the loaded creative
    Load videoLoad_;
    bool videoRequested_ = false;
    std::optional<int> video_;
    std::optional<bool> videoAvailable_;
    double videoRetryIn_ = -1;
    Load bannerLoad_;
    bool bannerRequested_ = false;
    bool bannerLoaded_ = false;
    bool bannerWanted_ = false;
    bool bannerShown_ = false;
    int bannerHeight_ = 0;
    int bannerCreative_ = -1;

    Showing showing_ = Showing::Nothing;
    int shownCreative_ = -1;
    double shownSeconds_ = 0;
    bool watched_ = false;
    bool rewardRaised_ = false;

    std::vector<std::function<void()>> due_;
    GameObject* screenObject_ = nullptr;
    HouseAdScreen* screen_ = nullptr;
    bool appPaused_ = false;
};

}  // namespace Platform
