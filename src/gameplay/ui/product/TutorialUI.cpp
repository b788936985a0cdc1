#include "gameplay/ui/product/TutorialUI.h"

#include <cstdint>
#include <memory>

#include "gameplay/GameImpl.h"
#include "gameplay/world/Player.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"
#include "utils/ComponentUtils.h"

namespace Product::UI {

namespace {

void SetShown(Platform::GameObject* hint, bool shown) {
    if (hint != nullptr) hint->SetActive(shown);
}

bool IsShown(const Platform::GameObject* hint) {
    return hint != nullptr && hint->activeSelf();
}

}  // namespace

void TutorialUI::Awake() {
    if (animatorComponent == nullptr) {
        animatorComponent =
            Zelkor::Utils::ComponentUtils::FindChildComponent<Platform::Animator>(gameObject());
    }
    if (jumpTutorial == nullptr)
        jumpTutorial = Zelkor::Utils::ComponentUtils::FindChild(gameObject(), JUMP_HINT_NAME);
    if (shootTutorial == nullptr)
        shootTutorial = Zelkor::Utils::ComponentUtils::FindChild(gameObject(), SHOOT_HINT_NAME);
}

bool TutorialUI::Applies(int gamesToShowTutorial) {
    const GameImpl* run = GameImpl::instance;
    const std::shared_ptr<Zelkor::GameState>& state = Zelkor::GameState::instance;
    if (run == nullptr || state == nullptr || run->completedTutorial) return false;
    const std::int64_t games = state->Games;
    const std::int64_t limit = gamesToShowTutorial;
    return games <= limit && (games != limit || run->hasStarted());
}

void TutorialUI::OnEnable() {
    if (!Applies(GAMES_TO_SHOW_TUTORIAL)) {
        // A tutorial run that ended before the player both jumped and shot left the run in
        // tutorial mode; without the overlay the next run would stay there (no spawner,
        // no score), so the mode ends here.
        if (GameImpl::instance != nullptr) GameImpl::instance->showingTutorial = false;
        gameObject().SetActive(false);
        return;
    }
    if (GameImpl::instance->showingTutorial) {
        // Shown again during the tutorial (after a pause, say): the hints go on waiting.
        WaitForPlayer();
        return;
    }
    GameImpl::instance->showingTutorial = true;
    SetShown(jumpTutorial, false);
    SetShown(shootTutorial, false);
    if (animatorComponent != nullptr) animatorComponent->SetEnabled(true);
    StartCoroutine(WaitThenWaitForPlayer());
}

void TutorialUI::Update() {
    if (GameImpl::instance != nullptr && GameImpl::instance->completedTutorial) {
        gameObject().SetActive(false);
    }
}

void TutorialUI::OnDisable() {
    StopListening();
}

void TutorialUI::OnDestroy() {
    StopListening();
}

Platform::Routine TutorialUI::WaitThenWaitForPlayer() {
    co_await Platform::WaitForSeconds{delay};
    WaitForPlayer();
}

void TutorialUI::WaitForPlayer() {
    StopListening();
    // A player who both jumped and shot during the introduction has finished the tutorial
    // already: the hints would only stay on screen for the rest of the run.
    if (GameImpl::instance != nullptr && GameImpl::instance->completedTutorial) {
        gameObject().SetActive(false);
        return;
    }
    jumpToken_ = Gameplay::Player::OnJump.Add([this] { SetShown(jumpTutorial, false); });
    shootToken_ = Gameplay::Player::OnShoot.Add(
        [this](Platform::Vector2, const Weapon&) { SetShown(shootTutorial, false); });
    if (!IsShown(jumpTutorial) && !IsShown(shootTutorial)) {
        SetShown(jumpTutorial, true);
        SetShown(shootTutorial, true);
    }
    if (animatorComponent != nullptr) animatorComponent->SetEnabled(false);
}

void TutorialUI::StopListening() {
    if (jumpToken_ != 0) Gameplay::Player::OnJump.Remove(jumpToken_);
    if (shootToken_ != 0) Gameplay::Player::OnShoot.Remove(shootToken_);
    jumpToken_ = 0;
    shootToken_ = 0;
}

}  // namespace Product::UI
