/*
 * Brings up the loading screen and follows the background scene load to its end. Awake prepares
 * what the later steps rely on: the frames and a game state, from which Start takes the visit
 * count that picks the tip. Start also begins the load, and Update turns its progress into a frame
 * index. Error messages go to the same text box as the tip, so the latest text written there is
 * the one seen.
 */
#include "gameplay/Loading.h"

#include <algorithm>

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/Runtime.h"
#include "reporting/ErrorReporter.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace Zelkor::Gameplay {

Loading::ScreenWishes Loading::screenWishes;

void Loading::Awake() {
    loadingFrames = Platform::SpriteAtlas::LoadAll(loadingAtlas);
    if (loadingFrames.empty()) {
        throw Platform::InvalidOperationException("The loading atlas \"" + loadingAtlas +
                                                  "\" holds no loading frames");
    }
    // An existing state is kept; loading happens only when there is none, so that Start can read
    // Visits.
    if (!GameState::instance) GameStateManager::Load();

    screenWishes.neverSleep = true;
    screenWishes.autorotateToLandscapeLeft = true;
    screenWishes.autorotateToLandscapeRight = true;
    screenWishes.autorotateToPortrait = false;
    screenWishes.autorotateToPortraitUpsideDown = false;
    screenWishes.autoRotation = true;
}

void Loading::Start() {
    Platform::Runtime& runtime = Platform::Runtime::Current();
    if (!runtime.HasScene(loadedScene)) {
        throw Platform::KeyNotFoundException("The loading screen's scene \"" + loadedScene +
                                             "\" is not registered");
    }
    loadingProgress = runtime.LoadSceneAsync(loadedScene);
    // Shows a picture before the first Update. currentFrame stays at -1, so Update steps to 0
    // first and shows this frame once more.
    ShowFrame(0);

    if (loadingTips.empty()) {
        throw Platform::InvalidOperationException("The loading screen has no loading tips");
    }
    const std::uint32_t visits = GameState::instance ? GameState::instance->Visits : 0;
    if (loadingTipTextBox != nullptr) {
        loadingTipTextBox->SetText(FormatTip(ChooseTip(loadingTips, visits)));
    }
}

void Loading::Update() {
    if (loadingFrames.empty()) return;
    const float progress = loadingProgress ? std::clamp(loadingProgress->progress, 0.0f, 1.0f) : 0;
    const int frames = static_cast<int>(loadingFrames.size());
    // Rounds down: with 10 frames, progress 0.37 gives target 3. Full progress gives 10, one past
    // the last index, which is why the show below is guarded and the last picture simply stays.
    const int target = static_cast<int>(progress * static_cast<float>(frames));
    // One frame further at most per frame, so the picture runs smoothly behind the load.
    if (currentFrame < target) ++currentFrame;
    if (currentFrame < frames) ShowFrame(currentFrame);
}

void Loading::FixedUpdate() {
    if (Platform::Input::Current().GetActionDown(Platform::Action::Back)) {
        Platform::Runtime::Current().Quit();
    }
}

void Loading::OnEnable() {
    errorToken_ = Reporting::ErrorReporter::OnError.Add(
        [this](const std::string& message) { OnError(message); });
}

void Loading::OnDisable() {
    // Token 0 means not subscribed, so a repeated disable removes nothing. The handler captures
    // this component and must not outlive it.
    if (errorToken_ != 0) Reporting::ErrorReporter::OnError.Remove(errorToken_);
    errorToken_ = 0;
}

void Loading::OnError(const std::string& message) {
    if (loadingTipTextBox != nullptr) loadingTipTextBox->SetText(message);
}

void Loading::ShowFrame(int frame) {
    if (frame < 0 || frame >= static_cast<int>(loadingFrames.size())) return;
    if (loadingAnimation != nullptr) {
        loadingAnimation->SetSprite(loadingFrames[static_cast<std::size_t>(frame)]);
    }
}

const std::string& Loading::ChooseTip(const std::vector<std::string>& tips, std::uint32_t visits) {
    if (tips.empty()) {
        throw Platform::InvalidOperationException("There are no loading tips to choose from");
    }
    // A state that has not counted a visit yet sees the first tip.
    const std::uint32_t visit = std::max<std::uint32_t>(visits, 1);
    // With 5 tips, visits 1 to 5 take indexes 0 to 4 in order, and visit 6 is the first random
    // one. The result refers into `tips`, so it is valid only as long as that vector is unchanged.
    if (tips.size() >= visit) return tips[visit - 1];
    const int index = Platform::Random::Range(0, static_cast<int>(tips.size()));
    return tips[static_cast<std::size_t>(index)];
}

std::string Loading::FormatTip(std::string_view tip) {
    std::string text;
    text.reserve(tip.size());
    for (std::size_t i = 0; i < tip.size(); ++i) {
        // The bound check lets a lone backslash at the end be copied as it is. The extra step past
        // the 'n' keeps it out of the output.
        if (tip[i] == '\\' && i + 1 < tip.size() && tip[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += tip[i];
        }
    }
    return text;
}

}  // namespace Zelkor::Gameplay
