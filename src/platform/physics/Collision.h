#pragma once

#include <array>

#include "platform/core/Vector2.h"
#include "platform/physics/ContactPoint2D.h"

namespace Platform {

class Collider;
class GameObject;
class Rigidbody2D;
class Transform;

// A contact between two solid colliders, as delivered to one side of it: `collider()` is
// the other side, `otherCollider()` the receiver's own collider. An exit carries no
// contact points.
class Collision {
public:
    static constexpr int kMaxContacts = 2;

    Collision(Collider& collider, Collider& otherCollider);

    // The other object's collider, rigidbody (null when static), object and transform.
    Collider& collider() const { return *collider_; }
    Rigidbody2D* rigidbody() const;
    GameObject& gameObject() const;
    Transform& transform() const;
    // The receiving side's own collider and rigidbody.
    Collider& otherCollider() const { return *otherCollider_; }
    Rigidbody2D* otherRigidbody() const;

    int contactCount() const { return contactCount_; }
    // Contact `index` in 0..contactCount()-1 (IndexOutOfRangeException otherwise).
    const ContactPoint2D& GetContact(int index) const;
    // Velocity of the other side relative to the receiver where they touch.
    Vector2 relativeVelocity() const { return relativeVelocity_; }

    void AddContact(const ContactPoint2D& contact);
    void SetRelativeVelocity(Vector2 velocity) { relativeVelocity_ = velocity; }

private:
    Collider* collider_;
    Collider* otherCollider_;
    std::array<ContactPoint2D, kMaxContacts> contacts_{};
    int contactCount_ = 0;
    Vector2 relativeVelocity_;
};

}  // namespace Platform
