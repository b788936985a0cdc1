#pragma once

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/physics/ForceMode2D.h"
#include "platform/physics/RigidbodyConstraints2D.h"
#include "platform/physics/RigidbodyType2D.h"
#include "platform/scene/Component.h"

class b2Body;

namespace Platform {

class Collider;
class PhysicsWorld;

// A 2D rigid body: the colliders on its object and on children without a body of their
// own move with it. Units are world units, seconds and degrees. The body takes part in
// the simulation while its object is active, the component enabled and `simulated` set;
// out of it, it keeps its velocity and placement for when it comes back. The physics step
// writes the body's placement to the transform; a transform moved by anyone else moves
// the body before the next step (a teleport). Properties set before the object was ever
// active are kept and applied when the body is made.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // Kinematic when set, dynamic when cleared.
    void SetIsKinematic(bool kinematic);

    // Total mass; the colliders' densities follow so the mass stays as set. At least 0.0001.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return linearDrag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    // Sets or clears only the FreezeRotation flag.
    bool freezeRotation() const {
        return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
    }
    void SetFreezeRotation(bool freeze);

    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counterclockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's placement (its transform follows after the next step).
    Vector2 position() const;
    void SetPosition(Vector2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves to the target during the next step, sweeping through what lies between (for
    // kinematic bodies; the velocity is as before once the step is done).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // Force: acts over the next physics step. Impulse: changes the momentum at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    // Torque in newton-metres (impulse: angular momentum), counterclockwise positive.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();
    // Whether the body takes part in the simulation now.
    bool isSimulating() const;

    Vector2 worldCenterOfMass() const;
    // Rotational inertia about the centre of mass (0 while rotation is frozen).
    float inertia() const;
    Vector2 GetPointVelocity(Vector2 worldPoint) const;
    int attachedColliderCount() const { return static_cast<int>(colliders_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class PhysicsWorld;
    friend class WheelJoint2D;

    bool ShouldSimulate() const;
    void EnsureBody(PhysicsWorld& world);
    void ReleaseBody();
    void RefreshSimulation();
    void RefreshMass();
    void AdoptColliders();
    // Teleports the body if its transform was moved by anyone else; true when the
    // transform changed at all.
    bool SyncFromTransform();
    void RefreshParentBody();
    void PrepareStep(float dt);
    void FinishStep();
    void WriteBack(bool force);
    void RecordPlacement();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;
    Vector2 velocity_;           // kept until the body exists
    float angularVelocity_ = 0;  // degrees per second, kept until the body exists

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    bool simulating_ = false;  // body_ is enabled in the world
    std::vector<Collider*> colliders_;
    std::size_t bodyIndex_ = 0;          // place in the world's list of bodies
    Rigidbody2D* parentBody_ = nullptr;  // nearest body among the parents
    unsigned long long seenVersion_ = 0;
    GameObject* seenParent_ = nullptr;
    Vector2 writtenPosition_;  // the placement last written to the transform
    float writtenAngle_ = 0;   // radians

    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector2 movePosition_;
    float moveRotation_ = 0;  // degrees
    bool restoreVelocity_ = false;
    bool restoreAngular_ = false;
    Vector2 savedVelocity_;
    float savedAngular_ = 0;
    Vector2 frozenPosition_;
};

}  // namespace Platform
