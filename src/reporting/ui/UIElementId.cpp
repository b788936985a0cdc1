/*
 * Picks the text that identifies a UI element in events, preferring one qualified by the parent's
 * name.
 */
#include "reporting/ui/UIElementId.h"

#include "platform/scene/GameObject.h"
#include "utils/ZelkorExtensions.h"

namespace Zelkor::Reporting::UI {

namespace {

bool Fits(const std::string& text) {
    return ZelkorExtensions::Clamp(text, UIElementId::MAX_LENGTH).size() == text.size();
}

}  // namespace

std::string UIElementId::Of(const Platform::GameObject& element) {
    const std::string& name = element.name();
    if (!Fits(name)) return ZelkorExtensions::Clamp(name, MAX_LENGTH);
    if (const Platform::GameObject* parent = element.parent()) {
        // A 30-character parent and a 25-character name make 56 with the dot, over the limit of
        // 50, so the name stands alone.
        std::string qualified = parent->name() + "." + name;
        if (Fits(qualified)) return qualified;
    }
    return name;
}

}  // namespace Zelkor::Reporting::UI
