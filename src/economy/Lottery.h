#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "audio/AdjustableAudioClip.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace Platform {
class Animator;
class GameObject;
class SkeletonAnimation;
class TextMesh;
class Transform;
}  // namespace Platform

namespace Zelkor::Gameplay {
class SmoothCameraFollow;
}  // namespace Zelkor::Gameplay

namespace Product {

// The lottery in the world: a pedestal that rises with the prize, seen through the game
// camera while its object is shown. A paid spin always wins a winnable weapon the player
// does not own, which is owned and equipped at once; with every winnable owned the price
// goes back and the player returns to the main menu.
//
// While the prize rises the menus take no input. The reveal's end is signalled by the
// animator ("Rise" state's end calls OnLotteryOver), and, should that signal never come,
// by a real-time bound of MAX_REVEAL_SECONDS, so the game cannot stay locked.
class Lottery : public Platform::Component {
public:
    // The animator's flags.
    static constexpr std::string_view RISE_FLAG = "Rise";
    static constexpr std::string_view CLEAR_FLAG = "Clear";
    // Children of the lottery menu, found by name.
    static constexpr std::string_view ABORT_BUTTON_NAME = "AbortButton";
    static constexpr std::string_view AFTER_LOTTERY_BUTTON_NAME = "AfterLotteryButton";
    // The skeleton slot that shows the prize; its attachment is "gun_" + the weapon's
    // weaponConfigName.
    static constexpr std::string_view PRIZE_SLOT = "prize";
    static constexpr std::string_view PRIZE_ATTACHMENT_PREFIX = "gun_";
    // Real seconds after a spin's start at which the input comes back whatever the
    // animation did.
    static constexpr double MAX_REVEAL_SECONDS = 6;

    // Scene references.
    Zelkor::Gameplay::SmoothCameraFollow* mainCamera = nullptr;
    // Its parent is moved to the lottery while the lottery is shown.
    Platform::Transform* cameraTarget = nullptr;
    Platform::SkeletonAnimation* gunImage = nullptr;
    Platform::TextMesh* gunName = nullptr;
    Platform::TextMesh* gunDescription = nullptr;
    Zelkor::Audio::AdjustableAudioClip playSound;
    // Found on the same object when created (may be absent).
    Platform::Animator* animatorComponent = nullptr;

    // The prize of the last spin, while it is shown.
    std::optional<std::string> prize;

    // Runs a paid spin. Returns false when there was no prize (the price was refunded).
    bool Play();
    // The reveal is over: input back, the way on shown, the new-weapon badge raised. Only
    // the first call after a spin acts.
    void OnLotteryOver();
    // Starts the clearing animation and stops the ambience.
    void Clear();
    // The lottery afresh: flags cleared, abort shown, the way on hidden, the ambience on.
    void ResetLottery();
    // Shows or hides the lottery menu's two buttons (when the menu is loaded).
    static void SetButtonsVisibility(bool abortVisibility, bool afterLotteryVisibility);

    // Whether a spin's reveal holds the input.
    bool isRevealing() const { return revealing_; }

    void Awake() override;
    // ResetLottery, and the camera turned to the lottery.
    void OnEnable() override;
    // Stops the ambience, gives the camera back to the player, and ends a reveal in
    // progress (its input lock ends with it).
    void OnDisable() override;

private:
    void ShowPrize(const std::string& productId);
    void EndReveal();

    bool revealing_ = false;
    Platform::RoutineHandle bound_{};
};

}  // namespace Product
