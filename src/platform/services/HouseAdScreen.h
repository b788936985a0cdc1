#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace Platform {

class AudioClip;
class AudioPlayer;
class Button;
class GameObject;
class HouseAdNetwork;
class Image;
class RectTransform;
class Text;

// What the house-ad network draws, on its own root canvas in front of everything (kept
// across scene loads): the full-screen ad ("AdCover": a shade that takes every pointer,
// so nothing under it reacts, with the creative's picture "AdCard" (a click opens the
// creative's page), its title, the "Ad" mark and "AdCloseButton"), and the banner strip
// "AdBanner" along the bottom edge. An interstitial's close button appears after the
// network's close delay (the back key closes it too, from then on); a rewarded video moves its picture, counts down to the reward
// with a progress bar and plays a jingle, and can be closed at any time. Its Update is the
// network's frame step, then it shows what the network shows.
class HouseAdScreen : public Component {
public:
    static constexpr const char* kName = "HouseAdCanvas";
    // In front of the UI (0), the effects (10) and the store's sheet (20).
    static constexpr int kSortingOrder = 30;
    static constexpr const char* CLOSE_BUTTON = "AdCloseButton";
    static constexpr const char* CARD = "AdCard";
    static constexpr const char* BANNER = "AdBanner";
    static constexpr const char* COVER = "AdCover";

    HouseAdNetwork* network = nullptr;

    GameObject* cover = nullptr;
    RectTransform* card = nullptr;
    Image* picture = nullptr;
    Text* title = nullptr;
    GameObject* countdownPlate = nullptr;
    Text* countdown = nullptr;
    Image* progress = nullptr;
    GameObject* closeButton = nullptr;
    GameObject* banner = nullptr;
    Image* bannerPicture = nullptr;
    Text* bannerTitle = nullptr;
    AudioPlayer* jingle = nullptr;

    // Makes the canvas in the current runtime's persistent scene, for `network`.
    static HouseAdScreen& Build(HouseAdNetwork& network);
    // The jingle of a rewarded video (a loop).
    static std::shared_ptr<const AudioClip> Jingle();

    void Update() override;
    void OnDestroy() override;

private:
    void ShowFullScreen();
    void ShowBanner();

    const void* shownCreative_ = nullptr;
    const void* bannerCreative_ = nullptr;
    bool playing_ = false;
};

}  // namespace Platform
