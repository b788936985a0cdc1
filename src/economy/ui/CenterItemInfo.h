#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Zelkor::UI {
class ItemsList;
}  // namespace Zelkor::UI

namespace Product::UI {

// The name and description of the store item at the centre of a carousel, kept up to date
// as the row moves.
class CenterItemInfo : public Platform::Component {
public:
    // Scene values.
    Zelkor::UI::ItemsList* list = nullptr;
    Platform::Text* nameText = nullptr;
    Platform::Text* descriptionText = nullptr;

    // The product id shown, empty before the first item.
    const std::string& shownId() const { return shownId_; }

    void Update() override;

private:
    std::string shownId_;
};

}  // namespace Product::UI
