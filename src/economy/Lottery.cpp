/*
 * Runs a lottery spin from its paid start to the end of the reveal. Showing the object resets the
 * animator flags and buttons and points the camera at the pedestal. Play then picks and grants the
 * weapon, locks the menu input and starts the rise. Either the animator or a real-time bound
 * reports the end through OnLotteryOver, and revealing_ lets just the first of them act. Hiding
 * the object mid-reveal also releases the input, through the same EndReveal.
 */
#include "economy/Lottery.h"

#include <memory>

#include "audio/AudioManager.h"
#include "audio/Music.h"
#include "economy/GameShop.h"
#include "gameplay/GameEngine.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/Player.h"
#include "gameplay/world/SmoothCameraFollow.h"
#include "platform/render/Animator.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"
#include "utils/ComponentUtils.h"
#include "utils/CoroutineUtils.h"

namespace Product {

namespace {

using Zelkor::GameState;
using Zelkor::UI::Menu;
using Zelkor::UI::UIManager;

void SetShown(Platform::GameObject& menu, std::string_view name, bool shown) {
    auto* found =
        Zelkor::Utils::ComponentUtils::FindChildComponent<Platform::Transform>(menu, name, true);
    if (found != nullptr) found->gameObject().SetActive(shown);
}

}  // namespace

void Lottery::Awake() {
    animatorComponent = GetComponent<Platform::Animator>();
}

void Lottery::OnEnable() {
    ResetLottery();
    if (cameraTarget != nullptr && mainCamera != nullptr) {
        // The holder is moved rather than the target itself, so the target keeps its own offset
        // from the holder.
        if (Platform::Transform* holder = cameraTarget->parent())
            holder->SetPosition(transform().position());
        mainCamera->SetTarget(cameraTarget);
    }
}

void Lottery::OnDisable() {
    GameEngine::StopAmbienceMusic();
    EndReveal();
    // The camera goes back to the runner; a run sets its own target when it is prepared.
    GameImpl* run = GameImpl::instance;
    // Without a run or a player there is nothing to turn back to, and the camera keeps the target
    // it has.
    if (mainCamera != nullptr && run != nullptr && run->player != nullptr)
        mainCamera->SetTarget(&run->player->transform());
}

void Lottery::ResetLottery() {
    if (animatorComponent != nullptr) {
        animatorComponent->SetBool(RISE_FLAG, false);
        animatorComponent->SetBool(CLEAR_FLAG, false);
    }
    prize.reset();
    SetButtonsVisibility(true, false);
    GameEngine::PlayAmbienceMusic(Zelkor::Audio::Music::Lottery);
}

void Lottery::SetButtonsVisibility(bool abortVisibility, bool afterLotteryVisibility) {
    // A missing UI manager or menu is no error: the lottery runs on without its buttons.
    if (UIManager::instance == nullptr) return;
    Zelkor::UI::ZelkorMenu* menu = UIManager::instance->GetMenu(Menu::LotteryMenu, false);
    if (menu == nullptr) return;
    SetShown(menu->gameObject(), ABORT_BUTTON_NAME, abortVisibility);
    SetShown(menu->gameObject(), AFTER_LOTTERY_BUTTON_NAME, afterLotteryVisibility);
}

bool Lottery::Play() {
    const std::shared_ptr<GameState> state = GameState::instance;
    GameEngine::StopAmbienceMusic();
    Zelkor::Audio::AudioManager::PlayClip(playSound);
    const std::optional<std::string> won = GameShop::SelectRandomNotOwnedWeapon();
    if (!won || state == nullptr) {
        // Nothing left to win: the price goes back.
        if (state != nullptr) state->Coins += GameShop::SPIN_PRICE;
        if (UIManager::instance != nullptr) UIManager::instance->ToggleMenu(Menu::MainMenu);
        return false;
    }

    Zelkor::Reporting::EventRecord data = Zelkor::Reporting::BI::GetDataObject();
    data->Set("type", *won);
    Zelkor::Reporting::BI::Event("Lottery", data);
    // The weapon is owned and equipped before the animation starts, so a reveal that is cut short
    // cannot cost the player the prize.
    GameState::OwnedWeapons.insert(*won);
    state->CurrentWeapon = *won;
    prize = won;

    if (UIManager::instance != nullptr) UIManager::instance->DisableInput();
    // Set before the bound and the animator start, since OnLotteryOver ignores a signal that comes
    // while this is false.
    revealing_ = true;
    // Bounded: the input returns even if the reveal never reports its end.
    bound_ = StartCoroutine(Zelkor::Utils::CoroutineUtils::DelayRealSeconds(
        *this,
        [this] {
            bound_ = {};  // this routine is ending: nothing to stop
            OnLotteryOver();
        },
        MAX_REVEAL_SECONDS));
    if (animatorComponent != nullptr) animatorComponent->SetBool(RISE_FLAG, true);
    ShowPrize(*won);
    // Both buttons stay hidden during the rise; OnLotteryOver later shows the way on.
    SetButtonsVisibility(false, false);
    return true;
}

void Lottery::ShowPrize(const std::string& productId) {
    const GameShop::WeaponConfig* weapon = GameShop::FindWeapon(productId);
    if (weapon == nullptr) return;
    if (gunName != nullptr) gunName->SetText(weapon->displayName);
    if (gunDescription != nullptr) gunDescription->SetText(weapon->displayDescription);
    if (gunImage != nullptr && gunImage->skeleton() != nullptr) {
        // A weaponConfigName of "laser", for example, selects the attachment "gun_laser" in the
        // prize slot.
        gunImage->skeleton()->SetAttachment(
            PRIZE_SLOT, std::string(PRIZE_ATTACHMENT_PREFIX) + weapon->weaponConfigName);
    }
}

void Lottery::EndReveal() {
    // The input is given back once per reveal, so hiding the lottery with no spin running leaves
    // an input lock held elsewhere alone.
    if (!revealing_) return;
    revealing_ = false;
    // When the animator or OnDisable ends the reveal first, the waiting bound must be stopped, or
    // it could fire during a later spin and end that reveal early.
    if (bound_) StopCoroutine(bound_);
    bound_ = {};
    if (UIManager::instance != nullptr) UIManager::instance->EnableInput();
}

void Lottery::OnLotteryOver() {
    if (!revealing_) return;
    EndReveal();
    SetButtonsVisibility(false, true);
    // Raised here and not in EndReveal, so a reveal ended by hiding the lottery raises no badge.
    GameShop::haveNewGun = true;
}

void Lottery::Clear() {
    if (animatorComponent != nullptr) animatorComponent->SetBool(CLEAR_FLAG, true);
    GameEngine::StopAmbienceMusic();
}

}  // namespace Product
