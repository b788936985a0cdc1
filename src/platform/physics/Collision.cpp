/*
 * Presents a contact pair from one collider's side, with its contact points in a fixed array.
 * Bodies, objects and transforms are looked up through the collider pointers on each call, so both
 * colliders must outlive it.
 */
#include "platform/physics/Collision.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/physics/Collider.h"

namespace Platform {

Collision::Collision(Collider& collider, Collider& otherCollider)
    : collider_(&collider), otherCollider_(&otherCollider) {}

Rigidbody2D* Collision::rigidbody() const {
    return collider_->attachedRigidbody();
}

GameObject& Collision::gameObject() const {
    return collider_->gameObject();
}

Transform& Collision::transform() const {
    return collider_->transform();
}

Rigidbody2D* Collision::otherRigidbody() const {
    return otherCollider_->attachedRigidbody();
}

const ContactPoint2D& Collision::GetContact(int index) const {
    // Valid indices run from 0 to contactCount_ - 1; a negative one throws too.
    if (index < 0 || index >= contactCount_) {
        throw IndexOutOfRangeException("Contact index " + std::to_string(index) +
                                       " is outside 0.." + std::to_string(contactCount_ - 1));
    }
    return contacts_[static_cast<std::size_t>(index)];
}

void Collision::AddContact(const ContactPoint2D& contact) {
    // Once the array is full, further points are dropped silently and the earlier ones stay.
    if (contactCount_ < kMaxContacts)
        contacts_[static_cast<std::size_t>(contactCount_++)] = contact;
}

}  // namespace Platform
