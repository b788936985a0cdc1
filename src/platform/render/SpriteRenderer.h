#pragma once

#include <memory>
#include <optional>

#include "platform/render/Color.h"
#include "platform/render/Matrix2D.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

namespace Platform {

// Draws one sprite (a picture region or a procedural shape) at its object, tinted,
// optionally mirrored about the object's local axes.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    // Null draws nothing.
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    void SetShape(Shape shape) { sprite_ = Sprite::FromShape(std::move(shape)); }
    void SetPicture(std::shared_ptr<const Picture> picture,
                    std::optional<Picture::Rect> rect = {}) {
        sprite_ = Sprite::FromPicture(std::move(picture), rect);
    }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The local map this renderer applies before its object's transform (the flips).
    Matrix2D LocalMatrix() const {
        return Matrix2D::Scale(flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f);
    }

    void Render(RenderContext& context) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace Platform
