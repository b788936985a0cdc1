#pragma once

#include "platform/core/Vector2.h"
#include "platform/physics/JointMotor2D.h"
#include "platform/physics/JointSuspension2D.h"
#include "platform/scene/Component.h"

class b2WheelJoint;

namespace Platform {

class PhysicsWorld;
class Rigidbody2D;

// A wheel on a spring: joins the Rigidbody2D on this object to `connectedBody` (the
// wheel), which may slide along the suspension axis against its spring and turns freely,
// or driven by the motor. Anchors are in each object's local space; with
// `autoConfigureConnectedAnchor` (the default) the connected anchor is placed where the
// anchor is when the joint is made. Without a connected body the joint holds on to the
// world. The motor speed is the wheel's turn relative to this body, in degrees per second,
// counterclockwise positive: a wheel under a body rolls right with a negative speed.
// Every change applies at once.
class WheelJoint2D : public Component {
public:
    WheelJoint2D() = default;
    ~WheelJoint2D() override;

    Rigidbody2D* connectedBody() const { return connected_; }
    void SetConnectedBody(Rigidbody2D* body);
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor);
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // Whether the two joined bodies collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    const JointSuspension2D& suspension() const { return suspension_; }
    void SetSuspension(const JointSuspension2D& suspension);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    const JointMotor2D& motor() const { return motor_; }
    void SetMotor(const JointMotor2D& motor);

    // The body on this object.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the joint is in the simulation now.
    bool isConnected() const { return joint_ != nullptr; }
    // The wheel's turning speed relative to the body (degrees per second).
    float jointSpeed() const;
    // How far the wheel has moved along the suspension axis from the anchor.
    float jointTranslation() const;
    // The motor's torque over the last step of `timeStep` seconds.
    float GetMotorTorque(float timeStep) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    // Makes the Box2D joint when both bodies exist; true when it is there.
    bool TryConnect();
    void Disconnect();
    void ApplyMotor();
    void ApplySpring();
    void Reconnect();

    Rigidbody2D* connected_ = nullptr;
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    JointSuspension2D suspension_;
    bool useMotor_ = false;
    JointMotor2D motor_;

    PhysicsWorld* world_ = nullptr;
    b2WheelJoint* joint_ = nullptr;
    bool registered_ = false;
    bool warned_ = false;
};

}  // namespace Platform
