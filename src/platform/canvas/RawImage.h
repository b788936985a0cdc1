#pragma once

#include <memory>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Rect.h"
#include "platform/render/Picture.h"

namespace Platform {

// A picture stretched over the layout rectangle, as it is (downloaded pictures, profile
// pictures). `uvRect` is the part of the picture shown, 0..1 from its top left. Without a
// picture it is a plain rectangle of its colour.
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Picture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Picture> texture) { texture_ = std::move(texture); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { uvRect_ = uv; }

    // Sizes the rectangle to the shown part of the picture in pixels (keeping the anchors).
    void SetNativeSize();

    void Draw(CanvasDrawContext& context) override;

private:
    std::shared_ptr<const Picture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Platform
