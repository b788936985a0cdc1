#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content {

// The store's confirmation sheet: a root canvas in front of the menus and the effects
// with the StoreSheet and its "Sheet": a shade over the whole screen (it takes every
// pointer, so nothing under the sheet reacts) and the panel "StorePanel" with
// "ProductName", "Price", "StoreBuyButton" ("Buy") and "StoreCancelButton" ("Cancel").
class StoreSheetBuilder {
public:
    static constexpr const char* kName = "StoreSheetCanvas";
    // In front of the UI canvas (0) and the effects canvas (10).
    static constexpr int kSortingOrder = 20;

    static Platform::GameObject& Build();
};

}  // namespace Content
