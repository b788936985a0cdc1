#pragma once

#include "ui/DrawableBase.h"

namespace Content::Menus {

// A group shown in place of the buy buttons while there is no store to buy from.
class StoreClosedNote : public Zelkor::UI::DrawableBase {
public:
    bool ShouldDraw() override;
};

}  // namespace Content::Menus
