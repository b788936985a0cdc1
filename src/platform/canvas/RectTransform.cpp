/*
 * Turns anchors, pivot and size delta into a rectangle and a local position, while still accepting
 * positions written straight to the transform. Sizes and anchor points are computed on demand by
 * walking up the parents, so a changed parent needs no notification. Adopt reads an outside write
 * back into the anchored position and Apply writes the layout out; the setters of anchors, pivot
 * and anchored position run them in that order around their change. Both work on mutable state, so
 * even const queries can update the element.
 */
#include "platform/canvas/RectTransform.h"

#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/render/Matrix2D.h"
#include "platform/scene/GameObject.h"

namespace Platform {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.transform().As<RectTransform>(kRectTransform)) return *existing;
    return object.ReplaceTransform<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent != nullptr ? parent->transform().As<RectTransform>(kRectTransform) : nullptr;
}

void RectTransform::DriveFromCanvas() const {
    if (drivingCanvas_ != nullptr) drivingCanvas_->DriveRootTransform();
}

// Recomputed up the parent chain on each call. With anchors 0 and 1 in a parent 400 wide, a size
// delta of -20 gives 380; with equal anchors the span is zero and the size delta is the whole
// size.
Vector2 RectTransform::Size() const {
    DriveFromCanvas();
    RectTransform* parent = parentRect();
    if (parent == nullptr) return sizeDelta_;
    return Vector2::Scale(parent->Size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

// The result is in the parent's own space, whose origin is the parent's pivot. In a parent 400
// wide with pivot 0.5, anchors 0.25 and 0.75 and an own pivot of 0 give the point 0.25, which is x
// = -100.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (parent == nullptr) return {};
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent->rect().PointAt(anchor);
}

void RectTransform::Adopt() const {
    DriveFromCanvas();
    Vector2 local = localPosition().xy();
    // A position equal to the last one written came from the layout itself. Returning here keeps
    // the anchored position when the parent has been resized, so that the next Apply moves the
    // element along with its anchors.
    if (local == written_) return;
    anchoredPosition_ = local - AnchorReference();
    written_ = local;
}

void RectTransform::Apply() const {
    Vector2 local = AnchorReference() + anchoredPosition_;
    Vector3 current = localPosition();
    if (current.x != local.x || current.y != local.y) {
        // The layout owns the local position of a UI element; the object itself is not
        // const, only this view of it.
        const_cast<RectTransform*>(this)->SetLocalPosition({local.x, local.y, current.z});
    }
    written_ = local;
}

void RectTransform::UpdateLayout() const {
    // Parents go first because world matrices are built from the local positions of the whole
    // chain. The walk ends at the first parent without a layout rectangle.
    if (RectTransform* parent = parentRect()) parent->UpdateLayout();
    Adopt();
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    Adopt();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Adopt();
    anchoredPosition_ = position;
    Apply();
}

void RectTransform::SetPivot(Vector2 pivot) {
    // A pending direct write has to be converted against the old pivot, since the anchor reference
    // depends on it. The anchor setters adopt first for the same reason.
    Adopt();
    pivot_ = pivot;
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Adopt();
    anchorMin_ = anchor;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Adopt();
    anchorMax_ = anchor;
    Apply();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    // Moving the pivot by this share leaves the opposite corner in place. With size 100, pivot 0.5
    // and position 0, raising the minimum from -50 to -30 gives size 80 and position 10, so the
    // maximum stays at 50.
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(change, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(change, pivot_));
}

Rect RectTransform::rect() const {
    Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector2, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
            Vector2{r.xMax(), r.yMin()}};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    UpdateLayout();
    std::array<Vector2, 4> corners = GetLocalCorners();
    Matrix2D world = Matrix2D::WorldOf(*this);
    for (Vector2& c : corners) c = world.Apply(c);
    return corners;
}

Rect RectTransform::GetWorldRect() const {
    std::array<Vector2, 4> c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // All four corners are compared because rotation or a negative scale can make any of them the
    // extreme one.
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool RectTransform::WorldPointToLocalPoint(Vector2 point, Vector2& local) const {
    UpdateLayout();
    Matrix2D world = Matrix2D::WorldOf(*this);
    // A zero scale on either axis leaves no inverse; `local` is then not written.
    if (world.Determinant() == 0) return false;
    local = world.Inverse().Apply(point);
    return true;
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    Vector2 local;
    return WorldPointToLocalPoint(point, local) && rect().Contains(local);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent != nullptr ? parent->Size() : Vector2{};
    if (axis == Axis::Horizontal) {
        // Solves the size formula for the size delta. The position needs no update, because the
        // anchor reference does not depend on the element's own size.
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool far = edge == Edge::Right || edge == Edge::Top;
    float anchor = far ? 1.0f : 0.0f;
    Adopt();
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        // Measured from the anchored edge to the pivot, inwards. For the right edge with inset 10,
        // size 50 and pivot 0.5 this is -35, which puts the element's right side at -10.
        anchoredPosition_.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    Apply();
}

}  // namespace Platform
