#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace Platform {

// Placement of an object relative to its parent: position (x, y, z), rotation about z in
// degrees, scale. Every object has one as its first component; the world values
// compose the parents' placements. `version()` changes on every write to this transform
// or any parent's, so followers (physics bodies) can tell a teleport from their own moves.
class Transform : public Component {
public:
    Transform();

    Vector3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vector3 scale);

    Vector3 position() const;
    float rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(float degrees);
    // Moves by `delta` in world units.
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;

    Transform* parent() const;
    unsigned long long version() const;

private:
    // x' = a x + c y + tx, y' = b x + d y + ty
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Affine Then(const Affine& local) const;  // this * local
        Affine Inverse() const;
    };
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    void Touch() { ++version_; }

    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    unsigned long long version_ = 0;
};

}  // namespace Platform
