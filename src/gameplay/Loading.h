#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
class Sprite;
class Text;
struct SceneLoad;
}  // namespace Platform

namespace Zelkor::Gameplay {

// The loading scene's component: makes sure the player state is loaded, keeps the screen
// awake in landscape, loads the main scene in the background, runs a loading picture
// behind the load's progress (at most one frame further per frame) and shows a tip, or
// the text of an error reported while loading. The back key quits.
class Loading : public Platform::Component {
public:
    // What the loading screen asks of the device's screen. The desktop platform has no
    // sleep time-out or orientation lock, so the wishes are kept here for a front end
    // that has them.
    struct ScreenWishes {
        bool neverSleep = false;
        bool autorotateToLandscapeLeft = false;
        bool autorotateToLandscapeRight = false;
        bool autorotateToPortrait = false;
        bool autorotateToPortraitUpsideDown = false;
        // The orientation follows the device within the allowed ones.
        bool autoRotation = false;
    };
    static ScreenWishes screenWishes;

    static constexpr const char* DEFAULT_LOADING_ATLAS = "Loading";

    // Scene values.
    // The main scene to load.
    std::string loadedScene;
    // Shows the loading frames.
    Platform::Image* loadingAnimation = nullptr;
    // Shows the tip, or an error message.
    Platform::Text* loadingTipTextBox = nullptr;
    // A literal backslash-n in a tip stands for a line break.
    std::vector<std::string> loadingTips;
    // Picture atlas holding every loading frame, in order.
    std::string loadingAtlas = DEFAULT_LOADING_ATLAS;

    // The main scene's load in progress.
    std::shared_ptr<const Platform::SceneLoad> loadingProgress;
    std::vector<std::shared_ptr<const Platform::Sprite>> loadingFrames;
    // Index of the frame shown.
    int currentFrame = -1;

    // Loads the frames (at least one, or an InvalidOperationException naming the atlas),
    // the player state when there is none, and sets the screen wishes.
    void Awake() override;
    // Starts the background load of `loadedScene` (an unknown scene is a
    // KeyNotFoundException naming it), shows frame 0 and the tip (there must be one, or an
    // InvalidOperationException).
    void Start() override;
    // Advances the picture towards the load's progress.
    void Update() override;
    // The back key quits the application.
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    // An error reported while loading replaces the tip.
    void OnError(const std::string& message);

    // The tip for the `visits`-th visit: tip number `visits` (index visits - 1) while there
    // are at least that many tips, else a uniformly random one. Non-empty `tips` only.
    static const std::string& ChooseTip(const std::vector<std::string>& tips, std::uint32_t visits);
    // `tip` with every two-character sequence backslash-n replaced by a line break.
    static std::string FormatTip(std::string_view tip);

private:
    void ShowFrame(int frame);

    Platform::EventToken errorToken_ = 0;
};

}  // namespace Zelkor::Gameplay
