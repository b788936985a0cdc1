/*
 * Awake turns on the flag that ShouldDraw returns, so drawing depends on it.
 */
#include "ui/DrawableBase.h"

namespace Zelkor::UI {

void DrawableBase::Awake() {
    isEnabled = true;
}

bool DrawableBase::ShouldDraw() {
    return isEnabled;
}

void DrawableBase::OnDraw() {}

}  // namespace Zelkor::UI
