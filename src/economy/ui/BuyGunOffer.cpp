/*
 * Offers one random weapon the player does not own, for real money. Drawing picks the weapon and
 * fills in its picture, name and price; a click buys that same pick, which offered_ holds between
 * the two. When the weapon purchase event reports that id, the weapon is equipped, the state saved
 * and the offer hidden. The event is listened to only while the offer is enabled.
 */
#include "economy/ui/BuyGunOffer.h"

#include "economy/GameIAP.h"
#include "economy/GameShop.h"
#include "economy/IAP.h"
#include "economy/ui/IAPPriceStaticText.h"
#include "economy/ui/ShopButton.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace Product::UI {

using InAppPurchase::GameIAP;
using Zelkor::InAppPurchase::IAP;

namespace {

// The first object called `name` under `root`, depth first.
Platform::GameObject* FindUnder(const Platform::GameObject& root, const std::string& name) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        Platform::GameObject* child = root.GetChild(i);
        // A child is tested before its own subtree, and the root itself is never a match.
        if (child->name() == name) return child;
        if (Platform::GameObject* found = FindUnder(*child, name)) return found;
    }
    return nullptr;
}

template <class T>
T* FindComponentUnder(const Platform::GameObject& root, const std::string& name) {
    // Only the first object of that name counts: if it lacks the component, the result is null and
    // the search does not go on. Callers treat each such part as optional.
    Platform::GameObject* object = FindUnder(root, name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void BuyGunOffer::Awake() {
    DrawableBase::Awake();
    gunImage_ = FindComponentUnder<Platform::Image>(gameObject(), GUN_IMAGE_NAME);
    gunName_ = FindComponentUnder<Platform::Text>(gameObject(), GUN_NAME_NAME);
    priceText_ = FindComponentUnder<Platform::Text>(gameObject(), PRICE_TEXT_NAME);
    if (auto* button = GetComponent<Platform::Button>()) {
        button->onClick().Add([this] { OnClick(); });
    }
}

bool BuyGunOffer::ShouldDraw() {
    return DrawableBase::ShouldDraw() && IAP::IsAvailable() && !GameShop::HasAllWeapons();
}

void BuyGunOffer::OnDraw() {
    // Each draw picks anew, so the weapon on offer can change from one draw to the next.
    offered_ = GameShop::SelectRandomNotOwnedWeapon();
    const GameShop::WeaponConfig* weapon = offered_ ? GameShop::FindWeapon(*offered_) : nullptr;
    // With no pick, or an id the shop has no record of, the offer hides itself and forgets the id,
    // so a click cannot buy anything.
    if (weapon == nullptr) {
        offered_.reset();
        gameObject().SetActive(false);
        return;
    }
    if (gunImage_ != nullptr) gunImage_->SetSprite(ShopButton::Icon(weapon->iconImage));
    if (gunName_ != nullptr) gunName_->SetText(weapon->displayName);
    if (priceText_ != nullptr) {
        // The US-dollar price goes along with the id for the case where the store has no localized
        // price.
        priceText_->SetText(
            Zelkor::InAppPurchase::UI::IAPPriceStaticText::PriceText(*offered_, weapon->priceInUSD));
    }
}

void BuyGunOffer::OnClick() {
    if (offered_) IAP::Purchase(*offered_);
}

void BuyGunOffer::OnWeaponPurchased(const std::string& id) {
    // The event reports other weapon purchases too; those must neither change the equipped weapon
    // nor close this offer.
    if (!offered_ || id != *offered_) return;
    if (Zelkor::GameState::instance != nullptr) {
        Zelkor::GameState::instance->CurrentWeapon = id;
        Zelkor::GameStateManager::Save();
    }
    offered_.reset();
    gameObject().SetActive(false);
}

void BuyGunOffer::OnEnable() {
    // Zero means not subscribed. The check keeps a repeated enable from adding a second handler
    // whose predecessor's handle would be lost.
    if (purchased_ != 0) return;
    purchased_ = GameIAP::OnWeaponPurchased.Add([this](const std::string& id) { OnWeaponPurchased(id); });
}

void BuyGunOffer::OnDisable() {
    if (purchased_ == 0) return;
    // The handler captures this object, so it must not stay registered after the offer is
    // disabled.
    GameIAP::OnWeaponPurchased.Remove(purchased_);
    purchased_ = 0;
}

}  // namespace Product::UI
