#pragma once

#include "platform/canvas/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Matrix2D.h"
#include "platform/scene/Component.h"

namespace Platform {

class CanvasDrawContext;
class RectTransform;

// Something a canvas draws inside its object's layout rectangle. Graphics draw in
// hierarchy order (parents behind their children, earlier siblings behind later ones),
// in component order on one object. A graphic with `raycastTarget` takes the pointers
// that fall on it, even when fully transparent, and hides what lies behind it from them.
// The drawn colour is `color` times the tint (which transitions such as a button's set),
// its alpha times the canvas groups' alpha.
class Graphic : public Component {
public:
    Graphic() { JoinFamily(kGraphic); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    Color tintColor() const { return tint_; }
    void SetTintColor(Color tint) { tint_ = tint; }
    // `color` times the tint.
    Color drawColor() const { return color_ * tint_; }

    RectTransform& rectTransform() const;

    // Appends the graphic's triangles or texts.
    virtual void Draw(CanvasDrawContext& context) = 0;
    // Whether a screen point falls on the graphic, given its layout rectangle and the map
    // from its own space to the screen; by default when it is inside the rectangle.
    virtual bool Raycast(Vector2 screenPoint, const Rect& rect, const Matrix2D& toScreen) const;

    // Graphics need a layout rectangle; one is made when the object has none.
    void Awake() override;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Platform
