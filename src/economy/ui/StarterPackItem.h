#pragma once

#include <memory>
#include <optional>

#include "platform/scene/Component.h"
#include "ui/IUIScript.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace Product::UI {

// One thing in the starter pack, given by its screen's parameters: with "atlas" and
// "image" the child image "ItemImage" shows that picture of that atlas, and with
// "description" the child text "ItemText" shows it.
class StarterPackItem : public Platform::Component, public Zelkor::UI::IUIScript {
public:
    static constexpr const char* ATLAS_PARAMETER = "atlas";
    static constexpr const char* IMAGE_PARAMETER = "image";
    static constexpr const char* DESCRIPTION_PARAMETER = "description";
    static constexpr const char* IMAGE_NAME = "ItemImage";
    static constexpr const char* TEXT_NAME = "ItemText";

    // Set in the template: shown when the atlas has no picture of that name.
    std::shared_ptr<const Platform::Sprite> missingImage;

    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override;
};

}  // namespace Product::UI
