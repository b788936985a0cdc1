/*
 * Fills one offer entry from the string parameters of its screen. Picture and description are
 * handled separately, so either can be given without the other, and a child that is not found is
 * skipped.
 */
#include "economy/ui/StarterPackItem.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "utils/ComponentUtils.h"
#include "utils/ResourceUtils.h"

namespace Product::UI {

using Zelkor::Utils::ComponentUtils;

void StarterPackItem::Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    // Without parameters the entry keeps the content of its template.
    if (!parameters) return;
    auto atlas = parameters->find(ATLAS_PARAMETER);
    auto image = parameters->find(IMAGE_PARAMETER);
    // A picture needs both names; an atlas without an image, or the reverse, leaves the child
    // image untouched.
    if (atlas != parameters->end() && image != parameters->end()) {
        if (auto* target = ComponentUtils::FindChildComponent<Platform::Image>(gameObject(),
                                                                               IMAGE_NAME, true)) {
            auto sprite =
                Zelkor::Utils::ResourceUtils::GetImageInAtlas(atlas->second, image->second);
            target->SetSprite(sprite != nullptr ? std::move(sprite) : missingImage);
        }
    }
    auto description = parameters->find(DESCRIPTION_PARAMETER);
    if (description != parameters->end()) {
        if (auto* target =
                ComponentUtils::FindChildComponent<Platform::Text>(gameObject(), TEXT_NAME, true)) {
            target->SetText(description->second);
        }
    }
}

}  // namespace Product::UI
