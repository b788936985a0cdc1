/*
 * On each enabling, takes an integer from the subclass, formats it through TextFormat and writes
 * it to the widget Awake looked up; without a widget, refreshing does nothing and GetValue is not
 * called.
 */
#include "ui/StaticNumberText.h"

#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/TextFormat.h"

namespace Zelkor::UI {

void StaticNumberText::Awake() {
    text = GetComponent<Platform::Text>();
    if (text == nullptr) {
        Platform::Log::Warning("The number text \"" + gameObject().name() +
                               "\" has no text to write to");
    }
}

void StaticNumberText::OnEnable() {
    RefreshValue();
}

void StaticNumberText::RefreshValue() {
    if (text != nullptr) text->SetText(TextFormat::FormatNumber(GetValue(), format));
}

}  // namespace Zelkor::UI
