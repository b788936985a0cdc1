#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace Platform {
class Button;
class GameObject;
class SandboxBilling;
class Text;
}  // namespace Platform

namespace Product::UI {

// The sandbox store's own confirmation sheet, drawn over everything while a purchase is
// open: the product's name and price, "Buy" (completes the purchase) and "Cancel" (or the
// back key). The game is paused under it (and resumed after, when the sheet paused it) and
// the menus under it take no input. It follows the store: it shows whenever the store layer's
// sandbox has a purchase open and hides when none is.
class StoreSheet : public Platform::Component {
public:
    static constexpr const char* BUY_BUTTON = "StoreBuyButton";
    static constexpr const char* CANCEL_BUTTON = "StoreCancelButton";
    static constexpr std::string_view BUY_TEXT = "Buy";
    static constexpr std::string_view CANCEL_TEXT = "Cancel";

    // Scene: the sheet (shown only while a purchase is open), its texts and buttons.
    Platform::GameObject* sheet = nullptr;
    Platform::Text* productName = nullptr;
    Platform::Text* price = nullptr;
    Platform::Button* buyButton = nullptr;
    Platform::Button* cancelButton = nullptr;

    // The product whose purchase the sheet shows, when it shows.
    const std::optional<std::string>& shownProduct() const { return shown_; }

    // The sandbox store behind the store layer, or null (no store, or another kind).
    static Platform::SandboxBilling* Sandbox();

    // Binds the buttons and hides the sheet.
    void Awake() override;
    // Shows or hides the sheet as the store's open purchase comes and goes; the back key
    // on the sheet cancels.
    void Update() override;
    // Gives back the pause and the menus' input it took.
    void OnDestroy() override;

private:
    void Show(const std::string& productId);
    void Hide();
    // The player's answer: the sheet goes, then the store hears it.
    void Answer(bool buy);

    std::optional<std::string> shown_;
    bool pausedGame_ = false;
    bool lockedMenus_ = false;
};

}  // namespace Product::UI
