/*
 * Awake finds the widget that Init writes to, so parameters that arrive before Awake, or on an
 * object without a text widget, are ignored.
 */
#include "ui/ZelkorText.h"

#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::UI {

void ZelkorText::Awake() {
    text = GetComponent<Platform::Text>();
    if (text == nullptr) {
        Platform::Log::Warning("The text \"" + gameObject().name() + "\" has no text to write to");
    }
}

void ZelkorText::Init(const std::optional<MenuParameters>& parameters) {
    if (!parameters || text == nullptr) return;
    auto it = parameters->find(textParameterName);
    if (it != parameters->end()) text->SetText(it->second);
}

}  // namespace Zelkor::UI
