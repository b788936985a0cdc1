#pragma once

namespace Zelkor::UI {

// A widget that takes part in its screen's drawing: each time the screen is drawn it is
// asked whether it is shown (ShouldDraw) and, when every drawable on its object agrees,
// refreshed (OnDraw). An object whose drawable says false is deactivated.
class IDrawable {
public:
    virtual ~IDrawable() = default;
    virtual bool ShouldDraw() = 0;
    virtual void OnDraw() = 0;
};

}  // namespace Zelkor::UI
