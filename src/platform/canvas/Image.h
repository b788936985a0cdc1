#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/Graphic.h"
#include "platform/render/DrawList.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"

namespace Platform {

// A sprite (a picture region or a procedural shape) stretched over the layout rectangle,
// or a plain rectangle of its colour when it has none. With `preserveAspect` the sprite
// keeps its proportions inside the rectangle, placed by the pivot. A filled image shows
// only `fillAmount` of itself along one axis, from the chosen end.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Where a fill starts: the left (horizontal) or bottom (vertical) end, or the other.
    enum class FillOrigin { Start, End };

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // Shows a whole picture (null shows no sprite).
    void SetPicture(std::shared_ptr<const Picture> picture);

    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // The sprite's own size in canvas units: a picture region's pixels, a shape's size at
    // the default pixels per unit; zero without a sprite.
    Vector2 nativeSize() const;
    // Sizes the rectangle to the native size (keeping the anchors); nothing without a sprite.
    void SetNativeSize();

    void Draw(CanvasDrawContext& context) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    bool preserveAspect_ = false;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Start;
    float fillAmount_ = 1;
    std::vector<DrawVertex> scratch_;
};

}  // namespace Platform
