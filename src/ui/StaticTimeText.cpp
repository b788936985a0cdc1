/*
 * On enabling, writes TimeText's formatted span to the widget the inherited Awake found.
 */
#include "ui/StaticTimeText.h"

#include "platform/canvas/Text.h"

namespace Zelkor::UI {

void StaticTimeText::OnEnable() {
    RefreshValue();
}

void StaticTimeText::RefreshValue() {
    if (text != nullptr) text->SetText(GetValueText());
}

}  // namespace Zelkor::UI
