/*
 * Turns a sprite, or a plain colour when there is none, into triangles for the canvas draw list.
 * Draw works in stages on the scratch_ buffer: it fits the rectangle to the sprite's proportions,
 * fills the buffer with triangles in the element's own space, cuts them for a partial fill and
 * then maps them to the screen. The cut has to come before that mapping, because its line is
 * axis-aligned in own space but need not be on a rotated element.
 */
#include "platform/canvas/Image.h"

#include <algorithm>

#include "platform/canvas/CanvasDrawContext.h"
#include "platform/canvas/RectTransform.h"

namespace Platform {

namespace {

DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Vector2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
            Vector2::Lerp(a.uv, b.uv, t)};
}

float Coordinate(const DrawVertex& v, bool horizontal) {
    return horizontal ? v.position.x : v.position.y;
}

// Keeps the part of a convex polygon on one side of an axis-aligned line (Sutherland-
// Hodgman); `out` needs room for n + 1 vertices.
std::size_t ClipPolygon(const DrawVertex* in, std::size_t n, DrawVertex* out, bool horizontal,
                        float bound, bool keepBelow) {
    auto inside = [&](const DrawVertex& v) {
        float c = Coordinate(v, horizontal);
        return keepBelow ? c <= bound : c >= bound;
    };
    // Walks the edges a to b, keeping each inside corner and adding a point where an edge crosses
    // the line. A triangle with one corner cut off becomes four vertices, which is why Draw passes
    // room for four.
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const DrawVertex& a = in[i];
        const DrawVertex& b = in[(i + 1) % n];
        bool aIn = inside(a), bIn = inside(b);
        if (aIn) out[count++] = a;
        if (aIn != bIn) {
            float ca = Coordinate(a, horizontal), cb = Coordinate(b, horizontal);
            // The ends lie on different sides here, so cb - ca is not zero. With ca = 0, cb = 10
            // and bound = 4 the new vertex is 0.4 of the way, colour and uv included.
            out[count++] = Lerp(a, b, (bound - ca) / (cb - ca));
        }
    }
    return count;
}

}  // namespace

void Image::SetPicture(std::shared_ptr<const Picture> picture) {
    sprite_ = picture ? Sprite::FromPicture(std::move(picture)) : nullptr;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Vector2 Image::nativeSize() const {
    if (!sprite_) return {};
    if (sprite_->picture() != nullptr) {
        return {static_cast<float>(sprite_->rect().width),
                static_cast<float>(sprite_->rect().height)};
    }
    return sprite_->size() * Sprite::kDefaultPixelsPerUnit;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    Vector2 size = nativeSize();
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void Image::Draw(CanvasDrawContext& context) {
    Color color = drawColor();
    color.a *= context.alpha();
    Rect r = context.rect();
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    if (type_ == Type::Filled && fillAmount_ <= 0) return;

    Vector2 spriteMin, spriteSize{1, 1};
    if (sprite_) {
        spriteMin = sprite_->min();
        spriteSize = sprite_->size();
    }
    if (preserveAspect_ && sprite_ && spriteSize.x > 0 && spriteSize.y > 0) {
        // The axis with room to spare shrinks, and the pivot shares out the gap. A square sprite
        // in a 200 x 100 rectangle becomes 100 wide, and with pivot.x = 0.5 it moves right by 50.
        Vector2 pivot = rectTransform().pivot();
        float spriteRatio = spriteSize.x / spriteSize.y;
        if (r.width / r.height > spriteRatio) {
            float full = r.width;
            r.width = r.height * spriteRatio;
            r.x += (full - r.width) * pivot.x;
        } else {
            float full = r.height;
            r.height = r.width / spriteRatio;
            r.y += (full - r.height) * pivot.y;
        }
    }

    // Map the sprite's mesh (or a plain quad) onto the rectangle, in own space.
    scratch_.clear();
    // A sprite with no extent on an axis is put in the middle of the rectangle there, which avoids
    // dividing by zero.
    auto map = [&](Vector2 p) {
        float tx = spriteSize.x > 0 ? (p.x - spriteMin.x) / spriteSize.x : 0.5f;
        float ty = spriteSize.y > 0 ? (p.y - spriteMin.y) / spriteSize.y : 0.5f;
        return Vector2{r.x + tx * r.width, r.y + ty * r.height};
    };
    std::uint32_t picture = 0;
    if (sprite_) {
        picture = sprite_->pictureId();
        for (const MeshVertex& v : sprite_->mesh().vertices) {
            scratch_.push_back({map(v.position), v.color * color, v.uv});
        }
    } else {
        // The v coordinate runs down from the picture's top while y runs up, so the bottom corners
        // get v = 1.
        DrawVertex bl{{r.xMin(), r.yMin()}, color, {0, 1}};
        DrawVertex br{{r.xMax(), r.yMin()}, color, {1, 1}};
        DrawVertex tr{{r.xMax(), r.yMax()}, color, {1, 0}};
        DrawVertex tl{{r.xMin(), r.yMax()}, color, {0, 0}};
        // One push at a time: GCC 12 misjudges an initializer-list insert after clear().
        for (const DrawVertex& v : {bl, br, tr, bl, tr, tl}) scratch_.push_back(v);
    }

    if (type_ == Type::Filled && fillAmount_ < 1) {
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        float start = horizontal ? r.xMin() : r.yMin();
        float length = horizontal ? r.width : r.height;
        bool fromStart = fillOrigin_ == FillOrigin::Start;
        // For a rectangle from -100 to 100 and an amount of 0.25, Start keeps everything up to -50
        // and End everything from 50 on.
        float bound = fromStart ? start + length * fillAmount_ : start + length * (1 - fillAmount_);
        std::vector<DrawVertex> clipped;
        for (std::size_t i = 0; i + 2 < scratch_.size(); i += 3) {
            DrawVertex polygon[4];
            std::size_t n = ClipPolygon(&scratch_[i], 3, polygon, horizontal, bound, fromStart);
            // Splits the convex remainder into a fan around its first vertex: four vertices give
            // two triangles, and a triangle cut away entirely gives none.
            for (std::size_t k = 1; k + 1 < n; ++k) {
                clipped.push_back(polygon[0]);
                clipped.push_back(polygon[k]);
                clipped.push_back(polygon[k + 1]);
            }
        }
        scratch_.swap(clipped);
    }

    const Matrix2D& toScreen = context.toScreen();
    for (DrawVertex& v : scratch_) v.position = toScreen.Apply(v.position);
    context.drawList().AddTriangles(scratch_.data(), scratch_.size(), picture);
}

}  // namespace Platform
