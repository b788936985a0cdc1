/*
 * Mirrors the sandbox store's pending purchase on screen by polling it on each update and
 * comparing it with the product last shown. Showing takes the global pause and the menus' input,
 * and hiding returns just what this sheet took, as two flags record. A button or the back key goes
 * through Answer, which hides the sheet and then confirms or cancels at the store.
 */
#include "economy/ui/StoreSheet.h"

#include "economy/ui/IAPPriceStaticText.h"

#include "economy/GameIAP.h"
#include "economy/IAP.h"
#include "economy/Shop.h"
#include "gameplay/Engine.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/core/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/services/SandboxBilling.h"
#include "ui/UIManager.h"
#include "utils/LocaleUtils.h"

namespace Product::UI {

using Zelkor::InAppPurchase::IAP;

Platform::SandboxBilling* StoreSheet::Sandbox() {
    // The cast gives null for a billing service of another kind, and then Update sees no open
    // purchase.
    if (IAP::instance == nullptr) return nullptr;
    return dynamic_cast<Platform::SandboxBilling*>(IAP::instance->Billing());
}

void StoreSheet::Awake() {
    // Both handlers and all later showing use these three without checks, so a scene lacking one
    // fails here; the two texts are optional.
    if (sheet == nullptr || buyButton == nullptr || cancelButton == nullptr) {
        throw Platform::NullValueException("StoreSheet on \"" + gameObject().name() +
                                           "\" needs its sheet and both buttons");
    }
    buyButton->onClick().Add([this] { Answer(true); });
    cancelButton->onClick().Add([this] { Answer(false); });
    sheet->SetActive(false);
}

void StoreSheet::Update() {
    const Platform::SandboxBilling* store = Sandbox();
    const std::optional<std::string> open =
        store != nullptr ? store->PendingProduct() : std::nullopt;
    // Equal means nothing to change: both empty, or both the same product id.
    if (open == shown_) {
        // The back key closes the sheet as "Cancel" does (the menus under it ignore it).
        if (shown_ && Platform::Input::Current().GetActionDown(Platform::Action::Back)) Answer(false);
        return;
    }
    // When one product directly replaces another, the old sheet is hidden first, so its pause and
    // input lock are released before Show takes them again.
    if (shown_) Hide();
    if (open) Show(*open);
}

void StoreSheet::Show(const std::string& productId) {
    shown_ = productId;
    if (productName != nullptr)
        productName->SetText(InAppPurchase::GameIAP::DisplayName(productId));
    if (price != nullptr) price->SetText(Zelkor::InAppPurchase::UI::IAPPriceStaticText::PriceText(productId));
    sheet->SetActive(true);
    // A game already paused, for instance by its pause menu, is left alone and the flag stays
    // false, so hiding the sheet does not resume it.
    if (!Zelkor::Gameplay::Engine::IsPaused()) {
        Zelkor::Gameplay::Engine::OnGamePaused();
        pausedGame_ = true;
    }
    // Pointers stop at the sheet's shade; the menus' own switch keeps the back key and
    // scripted presses off them too.
    Zelkor::UI::UIManager* menus = Zelkor::UI::UIManager::instance;
    // Input that was already off belongs to someone else and must not be switched on by Hide.
    if (menus != nullptr && menus->IsInputEnabled()) {
        menus->DisableInput();
        lockedMenus_ = true;
    }
}

void StoreSheet::Hide() {
    shown_.reset();
    sheet->SetActive(false);
    // The flag is cleared before the unpause event goes out, so a listener that leads back here
    // cannot release the pause twice.
    if (pausedGame_) {
        pausedGame_ = false;
        Zelkor::Gameplay::Engine::OnGameUnpaused();
    }
    if (lockedMenus_) {
        lockedMenus_ = false;
        if (Zelkor::UI::UIManager::instance != nullptr)
            Zelkor::UI::UIManager::instance->EnableInput();
    }
}

void StoreSheet::Answer(bool buy) {
    Platform::SandboxBilling* store = Sandbox();
    // Hiding comes first, so the store's work runs with the pause and input already given back. If
    // the purchase is still pending afterwards, the next Update shows the sheet again.
    if (shown_) Hide();
    if (store == nullptr) return;
    if (buy) {
        store->Confirm();
    } else {
        store->Cancel();
    }
}

void StoreSheet::OnDestroy() {
    // The sheet's objects may be gone already; only the pause and the input are given back.
    if (pausedGame_) Zelkor::Gameplay::Engine::OnGameUnpaused();
    if (lockedMenus_ && Zelkor::UI::UIManager::instance != nullptr) {
        Zelkor::UI::UIManager::instance->EnableInput();
    }
    pausedGame_ = lockedMenus_ = false;
    shown_.reset();
}

}  // namespace Product::UI
