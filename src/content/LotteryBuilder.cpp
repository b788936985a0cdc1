#include "content/LotteryBuilder.h"

#include <string>

#include "audio/GameAudio.h"
#include "content/DrawLayers.h"
#include "content/MainSceneParts.h"
#include "content/SkeletonLibrary.h"
#include "content/LotteryPrizeIcons.h"
#include "economy/Lottery.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/SmoothCameraFollow.h"
#include "platform/render/Animator.h"
#include "platform/render/Color.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"

namespace Content {

namespace {

using namespace Platform;
using Product::Lottery;

// The figure's animations (skeletons/lottery.json) and the length of the prize's rise.
constexpr const char* kClosed = "Closed";
constexpr const char* kRise = "Rise";
constexpr const char* kRevealed = "Revealed";
constexpr const char* kClear = "Clear";
constexpr float kRiseSeconds = 2.2f;
// The name and description over the prize.
constexpr Vector2 kNamePosition{0, 6.0f};
constexpr float kNameSize = 0.62f;
constexpr Vector2 kDescriptionPosition{0, 5.3f};
constexpr float kDescriptionSize = 0.33f;

TextMesh& Caption(const char* name, GameObject& parent, Vector2 at, float size, bool bold,
                  Color color) {
    GameObject* object = GameObject::Create(name, &parent);
    object->transform().SetLocalPosition({at.x, at.y, 0});
    auto& text = object->AddComponent<TextMesh>();
    text.SetFontSize(size);
    text.SetBold(bold);
    text.SetAlignment(TextAlign::Center);
    text.SetColor(color);
    text.SetSortingLayerName(DrawLayers::Temple);
    text.SetSortingOrder(10);
    return text;
}

// A state that plays the figure's animation of the same name when entered.
Animator::State FigureState(const char* name, SkeletonAnimation& figure, bool loop,
                            float duration) {
    Animator::State state;
    state.name = name;
    state.loop = loop;
    state.duration = duration;
    state.onEnter = [&figure, name, loop] { figure.state().SetAnimation(0, name, loop); };
    return state;
}

void BuildAnimator(Animator& animator, SkeletonAnimation& figure, Lottery& lottery) {
    animator.SetUseUnscaledTime(true);
    animator.AddBool(Lottery::RISE_FLAG);
    animator.AddBool(Lottery::CLEAR_FLAG);
    animator.AddState(FigureState(kClosed, figure, true, 2));
    animator.AddState(FigureState(kRise, figure, false, kRiseSeconds));
    animator.AddState(FigureState(kRevealed, figure, true, 3));
    animator.AddState(FigureState(kClear, figure, false, 0.8f));
    animator.AddEvent(kRise, 1, "LotteryOver", [&lottery] { lottery.OnLotteryOver(); });
    const std::string rise(Lottery::RISE_FLAG);
    const std::string clear(Lottery::CLEAR_FLAG);
    using Mode = Animator::ConditionMode;
    animator.AddTransition({kClosed, kRise, {{rise, Mode::If}}, {}, false});
    animator.AddTransition({kRise, kRevealed, {}, 1.0f, false});
    animator.AddTransition({kRevealed, kClosed, {{rise, Mode::IfNot}}, {}, false});
    animator.AddTransition({"", kClear, {{clear, Mode::If}}, {}, false});
    animator.AddTransition({kClear, kClosed, {{clear, Mode::IfNot}}, {}, false});
}

}  // namespace

GameObject& LotteryBuilder::Build(MainSceneParts& parts) {
    GameObject* root = GameObject::Create(kName, parts.stage);
    // Hidden from the start: it comes to life when the lottery menu shows it.
    root->SetActive(false);
    root->transform().SetPosition({kX, 0, 0});

    GameObject* figureObject = GameObject::Create("Pedestal", root);
    auto& figure = figureObject->AddComponent<SkeletonAnimation>();
    figure.SetSkeletonData(parts.skeletons.Get(SkeletonLibrary::kLottery));
    figure.SetSortingLayerName(DrawLayers::Temple);
    figure.SetUseUnscaledTime(true);

    // First on the root, so the prize shows the catalogue's icons before anything plays.
    root->AddComponent<LotteryPrizeIcons>().figure = &figure;
    auto& animator = root->AddComponent<Animator>();
    auto& lottery = root->AddComponent<Lottery>();
    BuildAnimator(animator, figure, lottery);
    lottery.animatorComponent = &animator;
    lottery.gunImage = &figure;
    lottery.gunName = &Caption("Gun Name", *root, kNamePosition, kNameSize, true,
                               Color::Hex(0xfff4c2));
    lottery.gunDescription = &Caption("Gun Description", *root, kDescriptionPosition,
                                      kDescriptionSize, false, Color::Hex(0xffe9b8));
    lottery.playSound = Product::Audio::GameAudio::Sound(Product::Audio::GameAudio::kLotterySpin);

    // The camera follows a target whose offset nearly cancels its own: the lottery sits a
    // little right of the middle of the view, clear of the menu's buttons and title.
    GameObject* holder = GameObject::Create(kCameraHolderName, parts.stage);
    GameObject* target = GameObject::Create("Camera Target", holder);
    if (parts.cameraFollow != nullptr) {
        const Vector3 offset = parts.cameraFollow->offset;
        target->transform().SetLocalPosition({-offset.x - kViewShift, 0, 0});
    }
    lottery.mainCamera = parts.cameraFollow;
    lottery.cameraTarget = &target->transform();
    if (parts.game != nullptr) parts.game->lottery = root;
    return *root;
}

}  // namespace Content
