/*
 * Keeps a Box2D wheel joint in step with the component's settings. TryConnect builds the joint
 * once the component is active and both bodies exist, and Disconnect removes it; joint_ is null
 * whenever there is none. Motor and spring values are changed on the live joint, while anchors,
 * axis and the collision flag are fixed when a joint is made, so changing them goes through
 * Reconnect. Setters store their value first, so it also counts for a joint made later.
 */
#include "platform/physics/WheelJoint2D.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/Box2DSupport.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Runtime.h"

namespace Platform {

namespace {

// Where a world point lies in a body's frame, taken from the body's transform (its body
// may not have caught up with a teleport yet).
b2Vec2 LocalTo(const Transform* t, Vector2 world) {
    // Without a transform the other side is the ground body, and the point stays in world space.
    if (t == nullptr) return ToB2(world);
    // Uses position and rotation but no scale, which Box2D bodies do not have. For a body at (2,
    // 0) turned by 90 degrees, the world point (2, 1) becomes (1, 0).
    return ToB2(Affine2D::InversePose(t->position().xy(), t->rotation() * kDegToRad).Apply(world));
}

}  // namespace

WheelJoint2D::~WheelJoint2D() {
    Disconnect();
    // After OnDestroy registered_ is false, so the joint is not removed from the world twice.
    if (registered_ && world_ != nullptr) world_->RemoveJoint(this);
}

void WheelJoint2D::OnEnable() {
    if (world_ == nullptr) world_ = &PhysicsWorld::For(Runtime::Current());
    // Registration outlives OnDisable, so enabling again must not add the joint a second time.
    if (!registered_) {
        world_->AddJoint(this);
        registered_ = true;
    }
    TryConnect();
}

void WheelJoint2D::OnDisable() {
    Disconnect();
}

void WheelJoint2D::OnDestroy() {
    Disconnect();
    if (registered_ && world_ != nullptr) world_->RemoveJoint(this);
    registered_ = false;
}

Rigidbody2D* WheelJoint2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

bool WheelJoint2D::TryConnect() {
    if (joint_ != nullptr) return true;
    // Reconnect may be called on a disabled component; it then ends here, without a joint.
    if (world_ == nullptr || !isActiveAndEnabled()) return false;
    Rigidbody2D* own = attachedRigidbody();
    if (own == nullptr) {
        // Warns once per component, however often connecting is tried.
        if (!warned_)
            Log::Warning("WheelJoint2D on " + gameObject().name() + " has no Rigidbody2D");
        warned_ = true;
        return false;
    }
    // This object's body may not have been enabled yet, so it is made on demand.
    own->EnsureBody(*world_);
    if (joint_ != nullptr) return true;  // making the body may have run callbacks
    b2Body* bodyA = own->body_;
    b2Body* bodyB = nullptr;
    const Transform* transformB = nullptr;
    if (connected_ != nullptr) {
        // An inactive object gets no body made for it; if it has none, bodyB stays null and the
        // attempt fails below.
        if (connected_->body_ == nullptr && connected_->gameObject().activeInHierarchy()) {
            connected_->EnsureBody(*world_);
        }
        // Making the connected body may have run callbacks too, which can clear connected_ or make
        // the joint, so both are checked again before use.
        if (connected_ == nullptr || joint_ != nullptr) return joint_ != nullptr;
        bodyB = connected_->body_;
        transformB = &connected_->transform();
    } else {
        bodyB = world_->groundBody();
    }
    // Box2D does not allow a joint between a body and itself.
    if (bodyA == nullptr || bodyB == nullptr || bodyA == bodyB) return false;

    Vector2 worldAnchor = transform().TransformPoint(anchor_);
    Vector2 worldConnected;
    if (autoConfigure_) {
        // Both anchors share one world point, so the joint starts with a translation of 0. The
        // result is stored, and connectedAnchor() reports it.
        worldConnected = worldAnchor;
        connectedAnchor_ =
            transformB != nullptr ? transformB->InverseTransformPoint(worldAnchor) : worldAnchor;
    } else {
        worldConnected =
            transformB != nullptr ? transformB->TransformPoint(connectedAnchor_) : connectedAnchor_;
    }
    // The suspension angle is a world direction when the joint is made, but Box2D wants the axis
    // in body A's frame. With an angle of 90 on an object turned by 30 degrees, the local axis is
    // at 60; from then on it turns with the body.
    float angle = suspension_.angle * kDegToRad - transform().rotation() * kDegToRad;

    b2WheelJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.collideConnected = enableCollision_;
    def.localAnchorA = LocalTo(&transform(), worldAnchor);
    def.localAnchorB = LocalTo(transformB, worldConnected);
    def.localAxisA = {std::cos(angle), std::sin(angle)};
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint_ = static_cast<b2WheelJoint*>(world_->box2d().CreateJoint(&def));
    // The spring needs the masses of both joined bodies, so it is set on the finished joint and
    // not in the definition.
    ApplySpring();
    return joint_ != nullptr;
}

void WheelJoint2D::Disconnect() {
    // Clearing joint_ afterwards makes repeated calls harmless.
    if (joint_ != nullptr && world_ != nullptr) world_->box2d().DestroyJoint(joint_);
    joint_ = nullptr;
}

void WheelJoint2D::Reconnect() {
    Disconnect();
    TryConnect();
}

void WheelJoint2D::ApplyMotor() {
    if (joint_ == nullptr) return;
    joint_->EnableMotor(useMotor_);
    joint_->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
    joint_->SetMaxMotorTorque(motor_.maxMotorTorque);
}

void WheelJoint2D::ApplySpring() {
    if (joint_ == nullptr) return;
    if (suspension_.frequency > 0) {
        float stiffness = 0, damping = 0;
        // Turns frequency and damping ratio into Box2D's stiffness and damping, using the combined
        // mass of both bodies. Two bodies of mass 2 count as 1, so 2 Hz with a ratio of 0.7 gives
        // a stiffness of about 158 and a damping of about 17.6.
        b2LinearStiffness(stiffness, damping, suspension_.frequency, suspension_.dampingRatio,
                          joint_->GetBodyA(), joint_->GetBodyB());
        if (joint_->GetStiffness() != stiffness) joint_->SetStiffness(stiffness);
        if (joint_->GetDamping() != damping) joint_->SetDamping(damping);
        // The limit is left over from a time without a spring and would hold the wheel still.
        if (joint_->IsLimitEnabled()) joint_->EnableLimit(false);
    } else {
        // No spring: the wheel stays at the anchor along the axis.
        joint_->SetStiffness(0);
        joint_->SetDamping(0);
        joint_->SetLimits(0, 0);
        if (!joint_->IsLimitEnabled()) joint_->EnableLimit(true);
    }
}

void WheelJoint2D::SetConnectedBody(Rigidbody2D* body) {
    if (body == connected_) return;
    connected_ = body;
    // Tried even when there was no joint, since the new body may be what was lacking. With null
    // the joint goes to the ground body.
    Reconnect();
}

void WheelJoint2D::SetAnchor(Vector2 anchor) {
    anchor_ = anchor;
    if (joint_ != nullptr) Reconnect();
}

void WheelJoint2D::SetConnectedAnchor(Vector2 anchor) {
    connectedAnchor_ = anchor;
    // With automatic anchors the value is not used, as TryConnect replaces it when it makes a
    // joint.
    if (joint_ != nullptr && !autoConfigure_) Reconnect();
}

void WheelJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
}

void WheelJoint2D::SetEnableCollision(bool enable) {
    if (enable == enableCollision_) return;
    enableCollision_ = enable;
    if (joint_ != nullptr) Reconnect();
}

void WheelJoint2D::SetSuspension(const JointSuspension2D& suspension) {
    bool axisChanged = suspension.angle != suspension_.angle;
    suspension_ = suspension;
    // Box2D cannot turn the axis of an existing joint, so a new angle needs a new joint; frequency
    // and damping can be changed in place.
    if (axisChanged && joint_ != nullptr) {
        Reconnect();
    } else {
        ApplySpring();
    }
}

void WheelJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotor();
}

void WheelJoint2D::SetMotor(const JointMotor2D& motor) {
    motor_ = motor;
    ApplyMotor();
}

float WheelJoint2D::jointSpeed() const {
    return joint_ != nullptr ? joint_->GetJointAngularSpeed() * kRadToDeg : 0.0f;
}

float WheelJoint2D::jointTranslation() const {
    return joint_ != nullptr ? joint_->GetJointTranslation() : 0.0f;
}

float WheelJoint2D::GetMotorTorque(float timeStep) const {
    // Box2D expects steps per second and multiplies the motor's impulse by it: a step of 0.02
    // gives 50, so an impulse of 0.1 is a torque of 5. A step of 0 or less gives 0 instead of
    // dividing by it.
    return joint_ != nullptr && timeStep > 0 ? joint_->GetMotorTorque(1.0f / timeStep) : 0.0f;
}

}  // namespace Platform
