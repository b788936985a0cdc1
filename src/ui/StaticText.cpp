/*
 * Writes the subclass's string to the text widget on each enabling; when Awake found no widget,
 * RefreshValue does nothing and GetText is not called.
 */
#include "ui/StaticText.h"

#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::UI {

void StaticText::Awake() {
    text = GetComponent<Platform::Text>();
    if (text == nullptr) {
        Platform::Log::Warning("The text \"" + gameObject().name() + "\" has no text to write to");
    }
}

void StaticText::OnEnable() {
    RefreshValue();
}

void StaticText::RefreshValue() {
    if (text != nullptr) text->SetText(GetText());
}

}  // namespace Zelkor::UI
