#pragma once

#include <memory>
#include <optional>
#include <string>

#include "audio/AdjustableAudioClip.h"
#include "platform/scene/Component.h"
#include "ui/IUIScript.h"
#include "ui/MenuParameters.h"

namespace Platform {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Product::UI {

// One day slot of the daily reward menu, given its day within the cycle by the screen's
// parameter "slot". It shows that day of the current cycle ("Day 9"), the day's reward
// (coins with their value, or an item with its description; the grand day shows its own
// group instead), a green frame for today and the days collected, and runs its animation
// (the today highlight, then particles and a sound) on today's slot only.
class DailyReward : public Platform::Component, public Zelkor::UI::IUIScript {
public:
    static constexpr const char* SLOT_PARAMETER = "slot";

    // Set in the template.
    Platform::Text* dayText = nullptr;
    Platform::Image* rewardImage = nullptr;
    // The slot's own background and its two looks.
    Platform::Image* background = nullptr;
    std::shared_ptr<const Platform::Sprite> normalFrame;
    std::shared_ptr<const Platform::Sprite> greenFrame;
    Platform::GameObject* price = nullptr;
    Platform::Text* priceText = nullptr;
    Platform::Text* rewardName = nullptr;
    Platform::GameObject* regularReward = nullptr;
    Platform::GameObject* grandReward = nullptr;
    // Today's highlight, carrying the slot's animation (which calls ActivateParticles).
    Platform::GameObject* todayHighlight = nullptr;
    Platform::Animator* animation = nullptr;
    Platform::GameObject* coinParticles = nullptr;
    Platform::GameObject* confettiParticles = nullptr;
    Zelkor::Audio::AdjustableAudioClip winSound;
    // The picture atlas of the rewards' images.
    std::string rewardAtlas;
    // An item's picture is scaled by this, and a weapon's turned by itemImageAngle degrees.
    float itemImageScale = 0.25f;
    float itemImageAngle = 18;

    // Worked out by Init.
    int day = 0;
    bool isCoinReward = false;

    // Reads "slot" and shows that day; nothing without it, a daily challenge or a state.
    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override;
    // Shows the coin particles (coins) or the confetti (an item) and plays winSound.
    void ActivateParticles();
};

}  // namespace Product::UI
