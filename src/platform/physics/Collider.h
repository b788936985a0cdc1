#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/scene/Component.h"

class b2Body;
class b2Fixture;

namespace Platform {

class ColliderShapeSink;
class PhysicsWorld;
class Rigidbody2D;

// The base of the 2D colliders (box, circle, polygon). A collider moves with the nearest
// Rigidbody2D on its object or its parents; without one it is static and follows its own
// transform. Its shape scales with the object's world scale. A trigger reports overlaps
// (OnTriggerEnter/Stay/Exit) instead of pushing back; a solid collider reports contacts
// (OnCollisionEnter/Exit). A disabled collider, or one on an inactive object, takes no
// part in the simulation or in queries; an exit is delivered for what it was touching.
class Collider : public Component {
public:
    Collider() = default;
    ~Collider() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void SetSharedMaterial(const PhysicsMaterial2D& material);
    float friction() const { return material_.friction; }
    float bounciness() const { return material_.bounciness; }

    // The body this collider moves with; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // The world box around the collider's shape (its current placement and scale).
    Bounds bounds() const;
    // Whether the world point lies inside the collider (false while it is not simulated).
    bool OverlapPoint(Vector2 point) const;
    // Whether the collider currently takes part in the simulation.
    bool isSimulated() const { return attached_; }
    // Box2D shapes the collider is made of now (polygons may need several).
    int shapeCount() const { return static_cast<int>(fixtures_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLayerChanged() override;

protected:
    // The collider's shapes in its object's local space, offset applied.
    virtual void DescribeShapes(ColliderShapeSink& sink) const = 0;
    // Concrete colliders call this after a change of their geometry.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    void Attach();
    void Detach(bool deliverExits);
    void BuildFixtures();
    void DestroyFixtures();
    void Rebuild();
    void Release();
    Affine2D FrameIn(const Transform& reference) const;
    Transform& referenceTransform() const;
    void RecordPlacement();

    Vector2 offset_;
    bool isTrigger_ = false;
    PhysicsMaterial2D material_;

    PhysicsWorld* world_ = nullptr;
    std::uint64_t handle_ = 0;     // identity in the world while the collider lives
    bool attached_ = false;        // has its fixtures in the world
    Rigidbody2D* body_ = nullptr;  // the rigidbody it is attached to, if any
    b2Body* host_ = nullptr;       // the Box2D body holding its fixtures
    bool ownsHost_ = false;        // host_ is this collider's own static body
    std::vector<b2Fixture*> fixtures_;
    Affine2D frame_;  // collider space -> host body space
    unsigned long long seenVersion_ = 0;
    GameObject* seenParent_ = nullptr;
    std::size_t attachedIndex_ = 0;     // place in the world's list of attached colliders
    std::size_t followerIndex_ = 0;     // place in the world's list of colliders that move alone
    bool sharesBodyTransform_ = false;  // on its rigidbody's own object
    int pairCount_ = 0;                 // contact pairs in the world's table
};

using Collider2D = Collider;

}  // namespace Platform
