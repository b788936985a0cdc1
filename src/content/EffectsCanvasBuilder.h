#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content {

// The effects canvas over the menus: a root canvas drawn in front of the UI canvas with
// the CanvasEffects and its two effects, the purchase burst ("PurchaseEffect") and the
// doubled-coins badge ("DoubleCoinsEffect"), each hidden until played and hidden again
// by its own animation. Nothing on it takes a pointer.
class EffectsCanvasBuilder {
public:
    static constexpr const char* kName = "EffectsCanvas";
    // In front of the UI canvas (order 0).
    static constexpr int kSortingOrder = 10;
    // Seconds each effect lasts, on real time.
    static constexpr float kPurchaseSeconds = 0.8f;
    static constexpr float kDoubleCoinsSeconds = 1.3f;

    static Platform::GameObject& Build();
};

}  // namespace Content
