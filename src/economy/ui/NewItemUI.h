#pragma once

#include "ui/DrawableBase.h"

namespace Product::UI {

// The new-item badge: shown while a weapon or a suit was just won and not yet looked at.
class NewItemUI : public Zelkor::UI::DrawableBase {
public:
    bool ShouldDraw() override;
};

}  // namespace Product::UI
