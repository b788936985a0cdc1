/*
 * Builds sprites as a mesh with its bounds, from a shape or a rectangle of a picture. Both picture
 * factories end in FromPictureSized, which checks the rectangle and makes a textured quad at once.
 * A shape is tessellated for its bounds, then again by MakeMesh on first use. For pictures
 * meshMade_ stays true, so MakeMesh never runs without a shape.
 */
#include "platform/render/Sprite.h"

#include "platform/core/Exceptions.h"

namespace Platform {

void Sprite::Finish() {
    min_ = mesh_.Min();
    max_ = mesh_.Max();
}

std::shared_ptr<const Sprite> Sprite::FromShape(Shape shape, std::string name) {
    std::shared_ptr<Sprite> s(new Sprite());
    s->name_ = std::move(name);
    // Tessellated now for the bounds; the triangles are kept only once drawn (a skin or
    // frame never shown, or a game without a window, keeps none).
    shape.Tessellate(s->mesh_);
    // Bounds must be taken before the next line empties the mesh.
    s->Finish();
    s->mesh_ = Mesh{};
    s->meshMade_ = false;
    s->shape_ = std::move(shape);
    return s;
}

// Writes mutable members without a lock, so the first request for a mesh must not come from two
// threads at once.
void Sprite::MakeMesh() const {
    shape_->Tessellate(mesh_);
    mesh_.vertices.shrink_to_fit();  // kept for the sprite's life: no growth room
    meshMade_ = true;
}

std::shared_ptr<const Sprite> Sprite::FromPicture(std::shared_ptr<const Picture> picture,
                                                  std::optional<Picture::Rect> rect, Vector2 pivot,
                                                  float pixelsPerUnit, std::string name) {
    if (!picture) throw NullValueException("sprite: no picture");
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (!(pixelsPerUnit > 0)) throw FormatException("sprite: pixels per unit must be above 0");
    Picture::Rect r = rect.value_or(picture->bounds());
    Vector2 size{static_cast<float>(r.width) / pixelsPerUnit,
                 static_cast<float>(r.height) / pixelsPerUnit};
    return FromPictureSized(std::move(picture), r, size, pivot, std::move(name));
}

std::shared_ptr<const Sprite> Sprite::FromPictureSized(std::shared_ptr<const Picture> picture,
                                                       std::optional<Picture::Rect> rect,
                                                       Vector2 size, Vector2 pivot,
                                                       std::string name) {
    if (!picture) throw NullValueException("sprite: no picture");
    Picture::Rect r = rect.value_or(picture->bounds());
    if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x + r.width > picture->width() ||
        r.y + r.height > picture->height()) {
        throw FormatException("sprite: rectangle " + std::to_string(r.x) + "," +
                              std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                              std::to_string(r.height) + " is not inside the " +
                              std::to_string(picture->width()) + "x" +
                              std::to_string(picture->height()) + " picture");
    }
    std::shared_ptr<Sprite> s(new Sprite());
    s->name_ = std::move(name);
    s->rect_ = r;
    s->pivot_ = pivot;
    float pw = static_cast<float>(picture->width()), ph = static_cast<float>(picture->height());
    // For x 64 and width 32 in a picture 256 wide, u runs from 0.25 to 0.375.
    float u0 = static_cast<float>(r.x) / pw, u1 = static_cast<float>(r.x + r.width) / pw;
    float v0 = static_cast<float>(r.y) / ph, v1 = static_cast<float>(r.y + r.height) / ph;
    // Puts the pivot at the local origin: a width of 2 spans -1 to 1 with pivot 0.5, and 0 to 2
    // with pivot 0.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    // uv v grows downwards (row 0 is the top), local y upwards.
    MeshVertex bl{{x0, y0}, Color::White(), {u0, v1}};
    MeshVertex br{{x1, y0}, Color::White(), {u1, v1}};
    MeshVertex tr{{x1, y1}, Color::White(), {u1, v0}};
    MeshVertex tl{{x0, y1}, Color::White(), {u0, v0}};
    // The two triangles share the bl to tr diagonal and wind the same way.
    s->mesh_.Add(bl, br, tr);
    s->mesh_.Add(bl, tr, tl);
    s->picture_ = std::move(picture);
    s->Finish();
    return s;
}

}  // namespace Platform
