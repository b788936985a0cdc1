#pragma once

#include <array>

#include "platform/canvas/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Transform.h"

namespace Platform {

class Canvas;
class GameObject;

// The placement of a UI element as a layout rectangle inside its parent's rectangle:
//   anchorMin, anchorMax  two points of the parent's rectangle (0..1 per axis); apart on an
//                         axis, the element stretches with the parent on that axis
//   pivot                 the element's own reference point (0..1 of its rectangle)
//   anchoredPosition      offset of the pivot from the anchor point (the anchors' point
//                         interpolated by the pivot), in the parent's units
//   sizeDelta             the size minus the anchors' span of the parent's size
// The plain transform's local position is kept equal to where the layout puts the pivot
// in the parent's space, so rotation, scale and world conversions work as for any object.
// A direct write to the local or world position (SetParent keeping the world placement,
// placing an element at a screen point) is taken over as a new anchored position.
// Under a screen-space canvas, world coordinates are screen pixels (origin bottom left).
// An element whose parent has no layout rectangle has the size `sizeDelta` and its
// anchored position is its local position.
class RectTransform : public Transform {
public:
    RectTransform() { JoinFamily(kRectTransform); }
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's layout rectangle, made in place of its plain transform when it has none
    // (only before other components hold on to that transform).
    static RectTransform& Of(GameObject& object);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // The rectangle in the element's own space: the pivot is at the origin.
    Rect rect() const;
    // Corners in own space and in world space (screen pixels under a screen-space canvas):
    // bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> GetLocalCorners() const;
    std::array<Vector2, 4> GetWorldCorners() const;
    // The bounds of the world corners.
    Rect GetWorldRect() const;
    // Whether a world (screen) point falls inside the rectangle, rotation and scale included.
    bool ContainsWorldPoint(Vector2 point) const;
    // The world (screen) point in the element's own space; false when the element is
    // scaled to nothing.
    bool WorldPointToLocalPoint(Vector2 point, Vector2& local) const;

    // Makes the size along `axis` equal to `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, `inset` from it, `size` long across
    // that edge's axis (the other axis is left alone).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's layout rectangle, or null when the parent has none (or there is no parent).
    RectTransform* parentRect() const;
    // Brings the plain transform's position in line with the layout of this element and
    // its parents (canvases do it for every element before input and drawing).
    void UpdateLayout() const;

private:
    friend class Canvas;
    friend class CanvasSystem;

    Vector2 Size() const;
    Vector2 AnchorReference() const;
    // Takes over a direct write to the local position as the anchored position.
    void Adopt() const;
    // Writes the layout's pivot point into the local position.
    void Apply() const;
    void DriveFromCanvas() const;

    mutable Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    mutable Vector2 written_{};        // the local position the layout wrote last
    Canvas* drivingCanvas_ = nullptr;  // the canvas on this object, which may size it
};

}  // namespace Platform
