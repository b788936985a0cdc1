#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/CrossPromoImagePopup", another game of the maker: "CrossPromoImage" (the
// promotion picture from the cross-promotion host, shown once downloaded), "OpenButton"
// (opens the promotion's page and closes), "CloseButton".
class CrossPromoImagePopupTemplate {
public:
    static constexpr const char* kPath = "Menus/CrossPromoImagePopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
