#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class SkeletonGraphic;
}  // namespace Platform

namespace Zelkor::UI {
class ItemsList;
}  // namespace Zelkor::UI

namespace Product::UI {

// The runner on the suits screen: the player's own figure, walking in place, wearing the
// suit at the centre of the suits carousel.
class SuitPreview : public Platform::Component {
public:
    static constexpr const char* ANIMATION = "Walk";

    // Scene values.
    Zelkor::UI::ItemsList* list = nullptr;
    Platform::SkeletonGraphic* figure = nullptr;

    // The skin worn, empty before the figure has one.
    const std::string& skin() const { return skin_; }

    // Takes the player's skeleton for the figure when it has none yet.
    void OnEnable() override;
    void Update() override;

private:
    std::string skin_;
};

}  // namespace Product::UI
