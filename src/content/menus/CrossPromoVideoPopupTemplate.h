#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/CrossPromoVideoPopup": the cross-promotion video popup is never offered (its
// candidate's condition never holds) and there is no video to play; the screen exists so
// a candidate list may name it, and shown anyway it is a notice with "CloseButton".
class CrossPromoVideoPopupTemplate {
public:
    static constexpr const char* kPath = "Menus/CrossPromoVideoPopup";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
