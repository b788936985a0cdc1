/*
 * Runs the free-gift screen from offer to payout. Awake finds the parts and binds the button, and
 * the other methods use those parts without checking them again, except for the optional animator.
 * Each showing goes back to the closed gift, and CollectGift pays out, saves and swaps the two
 * groups. The gift's readiness is held by the shop, not here, so reopening the screen doesn't by
 * itself allow another payout.
 */
#include "economy/ui/GiftMenu.h"

#include <memory>
#include <string>

#include "audio/Music.h"
#include "economy/GameShop.h"
#include "economy/ui/CanvasEffects.h"
#include "gameplay/GameEngine.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/Exceptions.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "utils/ComponentUtils.h"
#include "utils/Utilities.h"

namespace Product::UI {

namespace {

using Zelkor::Utils::ComponentUtils;

// Turns a failed lookup into an exception naming the menu and the part, so a wrong scene fails on
// creation and not at the first click.
template <class T>
T& Require(T* found, const Platform::GameObject& menu, std::string_view what) {
    if (found == nullptr) {
        throw Platform::NullValueException("The gift menu \"" + menu.name() + "\" has no " +
                                           std::string(what));
    }
    return *found;
}

// The first descendant named `name`, at any depth, active or not.
Platform::GameObject* FindDescendant(const Platform::GameObject& parent, std::string_view name) {
    // Searches by Transform because scene objects carry one whatever else they hold, so plain
    // groups are found too.
    auto* found = ComponentUtils::FindChildComponent<Platform::Transform>(parent, name, true);
    return found != nullptr ? &found->gameObject() : nullptr;
}

}  // namespace

void GiftMenu::Awake() {
    Platform::GameObject& menu = gameObject();
    getGift = &Require(FindDescendant(menu, GET_GIFT_NAME), menu, GET_GIFT_NAME);
    gotGift = &Require(FindDescendant(menu, GOT_GIFT_NAME), menu, GOT_GIFT_NAME);
    amountText = &Require(ComponentUtils::FindChildComponent<Platform::Text>(*gotGift,
                                                                              AMOUNT_NAME, true),
                          menu, "text \"Amount\" under \"GotGift\"");
    getGiftButton =
        &Require(ComponentUtils::FindChildComponent<Platform::Button>(*getGift,
                                                                      GET_GIFT_BUTTON_NAME, true),
                 menu, "button \"GetGiftButton\" under \"GetGift\"");
    getGiftButton->onClick().Add([this] { CollectGift(); });
    animatorComponent = GetComponent<Platform::Animator>();
}

void GiftMenu::OnEnable() {
    getGift->SetActive(true);
    gotGift->SetActive(false);
    if (animatorComponent != nullptr) animatorComponent->SetBool(OPENED_FLAG, false);
    // Paired with the stop in OnDisable.
    GameEngine::PlayAmbienceMusic(Zelkor::Audio::Music::Gift);
}

void GiftMenu::OnDisable() {
    GameEngine::StopAmbienceMusic();
}

void GiftMenu::CollectGift() {
    // Holding a shared pointer keeps this state alive to the end of the method, even if the
    // instance is replaced meanwhile.
    const std::shared_ptr<Zelkor::GameState> state = Zelkor::GameState::instance;
    // Until its ready time the gift pays nothing, however the button was reached.
    if (!state || !GameShop::HasFreeCoins()) return;

    if (animatorComponent != nullptr) animatorComponent->SetBool(OPENED_FLAG, true);
    int amount = GameShop::GetFreeCoinsAmount();
    // Doubled before its first use, so text, report and wallet agree: a gift of 50 becomes 100 in
    // all three.
    if (state->DoubleCoins) amount *= 2;
    amountText->SetText(Zelkor::Utilities::ToCommaDelimitedString(amount));

    Zelkor::Reporting::EventRecord data = Zelkor::Reporting::BI::GetDataObject();
    data->Set("coins", amount);
    Zelkor::Reporting::BI::Event("Gift", data);

    // Both the restarted wait and the added coins come before Save, so the saved state can't hold
    // one without the other.
    GameShop::FreeCoinsCollected();
    state->Coins += static_cast<std::uint32_t>(amount);
    Zelkor::GameStateManager::Save();

    getGift->SetActive(false);
    gotGift->SetActive(true);
    if (state->DoubleCoins && CanvasEffects::instance != nullptr) {
        // At the amount's upper right corner, so the doubled amount stays readable.
        auto& amount = Platform::RectTransform::Of(amountText->gameObject());
        // The text has just changed and its group has just been shown, so the layout is brought up
        // to date before its rectangle is read.
        amount.UpdateLayout();
        const Platform::Rect rect = amount.GetWorldRect();
        CanvasEffects::instance->PlayDoubleCoinsEffect(
            {rect.x + rect.width, rect.y + rect.height});
    }
}

}  // namespace Product::UI
