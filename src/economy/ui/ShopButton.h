#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/render/Color.h"
#include "ui/ListItem.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Product::UI {

// A store item in a carousel (the weapon and suit buttons derive from it): shows the
// item's picture, name and ownership. An owned item shows its picture in full colour and
// is chosen by a click; an item not owned is tinted and offers its buy button with the
// store's price (or the US-dollar price) while a store is there to buy from; a click
// starts its purchase. When the store reports the item bought, it is chosen.
class ShopButton : public Zelkor::UI::ListItem {
public:
    // Scene: the buy button (with its price text), the item's picture and texts, and what
    // shows the item is owned. Each may be left unset.
    Platform::GameObject* buyButton = nullptr;
    Platform::Text* priceText = nullptr;
    Platform::Image* itemImage = nullptr;
    Platform::Text* nameText = nullptr;
    Platform::Text* descriptionText = nullptr;
    Platform::GameObject* ownedMarker = nullptr;
    Platform::Color notOwnedColor{0.5f, 0.48f, 0.5f, 1};

    // The bound item's texts, for screens that show the item at the centre.
    std::string displayName;
    std::string displayDescription;

    // The picture atlas the catalogue's icons (iconImage) are looked up in.
    static constexpr const char* ICONS_ATLAS = "ShopIcons";

    // The catalogue icon named `iconImage`, or null when no picture has that name.
    static std::shared_ptr<const Platform::Sprite> Icon(const std::string& iconImage);

    // Binds item `index` (through _Configure) and shows its selection and ownership.
    void Configure(int index) final;
    // Owned: chosen; not owned: its store purchase starts.
    void OnClick();
    // The store sold `id`: when it is this item, it is chosen and shown owned.
    void OnItemPurchased(const std::string& id);

    // Binds the clicks of the button on its object and of the buy button (set by then).
    void Start() override;

protected:
    // Binds item `index` (productId, picture, texts) and gives its US-dollar price.
    virtual float _Configure(int index) = 0;
    // The buy button hidden, the picture in full colour (its alpha kept).
    void ItemOwned();
    // Subscribes OnItemPurchased to `event` while shown (call from OnEnable / OnDisable).
    void ListenTo(Platform::Event<const std::string&>& event);
    void StopListening(Platform::Event<const std::string&>& event);
    // Binds an item: its id, texts and icon.
    void Bind(const std::string& id, const std::string& name, const std::string& description,
              const std::string& iconImage);

private:
    void ShowBuyButton(bool shown);
    void Tint(Platform::Color color);
    float priceInUSD_ = 0;
    Platform::EventToken purchased_ = 0;
};

}  // namespace Product::UI
