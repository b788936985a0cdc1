#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Vector2.h"
#include "platform/render/Mesh.h"
#include "platform/render/Picture.h"
#include "platform/render/Shape.h"

namespace Platform {

// What a sprite renderer (or a skeleton attachment, or a particle) draws: a region of a
// picture, sized by pixels per unit around a pivot, or a procedural shape. Immutable;
// its mesh in local world units is built once: a shape's when it is first asked for (on
// the game's thread, as drawing is), its bounds at once.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    static std::shared_ptr<const Sprite> FromShape(Shape shape, std::string name = {});
    // `rect` defaults to the whole picture; `pivot` is 0..1 of the rectangle from its
    // bottom left. Throws FormatException for a rectangle outside the picture.
    static std::shared_ptr<const Sprite> FromPicture(std::shared_ptr<const Picture> picture,
                                                     std::optional<Picture::Rect> rect = {},
                                                     Vector2 pivot = {0.5f, 0.5f},
                                                     float pixelsPerUnit = kDefaultPixelsPerUnit,
                                                     std::string name = {});
    // A picture region stretched to `size` world units (skeleton attachments use it).
    static std::shared_ptr<const Sprite> FromPictureSized(std::shared_ptr<const Picture> picture,
                                                          std::optional<Picture::Rect> rect,
                                                          Vector2 size,
                                                          Vector2 pivot = {0.5f, 0.5f},
                                                          std::string name = {});

    const std::string& name() const { return name_; }
    const Picture* picture() const { return picture_.get(); }
    const std::shared_ptr<const Picture>& sharedPicture() const { return picture_; }
    // The picture id draw commands sample, 0 for a shape.
    std::uint32_t pictureId() const { return picture_ ? picture_->id() : 0; }
    const Shape* shape() const { return shape_ ? &*shape_ : nullptr; }
    const Picture::Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    const Mesh& mesh() const {
        if (!meshMade_) MakeMesh();
        return mesh_;
    }
    // Builds the mesh now if it is not built yet; whether it built it.
    bool PrepareMesh() const {
        if (meshMade_) return false;
        MakeMesh();
        return true;
    }
    // Bounds of the mesh in local units.
    Vector2 min() const { return min_; }
    Vector2 max() const { return max_; }
    Vector2 size() const { return max_ - min_; }

private:
    Sprite() = default;
    void Finish();
    void MakeMesh() const;

    std::string name_;
    std::shared_ptr<const Picture> picture_;
    std::optional<Shape> shape_;
    Picture::Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    mutable Mesh mesh_;
    mutable bool meshMade_ = true;
    Vector2 min_, max_;
};

}  // namespace Platform
