/*
 * Passes a click on to the store layer's restore, and takes the button off the screen when no
 * store is available. Awake needs a button on the same object.
 */
#include "economy/ui/RestoreTransactionsButton.h"

#include "economy/IAP.h"
#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::InAppPurchase::UI {

void RestoreTransactionsButton::Awake() {
    button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("RestoreTransactionsButton on \"" +
                                           gameObject().name() + "\" needs a button on its object");
    }
    button->onClick().Add([this] { OnClick(); });
}

// This only hides: with a store present it returns at once and leaves the button and its row as
// they are.
void RestoreTransactionsButton::OnEnable() {
    if (IAP::IsAvailable()) return;
    if (row != nullptr) row->SetActive(false);
    gameObject().SetActive(false);
}

void RestoreTransactionsButton::OnClick() {
    IAP::RestoreTransactions(false);
}

}  // namespace Zelkor::InAppPurchase::UI
