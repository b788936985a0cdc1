/*
 * Ties a scene object to a Box2D body and carries placement both ways between the body and the
 * transform. Settings are held in fields, so they work before a body exists; EnsureBody copies
 * them over, and later setters update field and body together. Around a physics step,
 * SyncFromTransform takes in outside moves, PrepareStep turns pending moves into velocities,
 * FinishStep puts the old velocities back and WriteBack updates the transform. The version stored
 * by RecordPlacement tells the body's own writes from those of others. Angles are degrees outside
 * and radians in Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Box2DSupport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Runtime.h"

namespace Platform {

namespace {

// Keeps the mass above zero, since Box2D's SetMassData takes a mass of zero or less as 1.
constexpr float kMinMass = 1e-4f;

b2BodyType BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            // Dynamic leaves the switch and shares the final return, so a value outside the enum
            // also gives a dynamic body.
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    ReleaseBody();
    // Joints may name this body without it ever having been simulated.
    if (Runtime::HasCurrent()) {
        if (auto* world = Runtime::Current().FindService<PhysicsWorld>()) world->BodyGone(this);
    }
}

void Rigidbody2D::OnEnable() {
    // The world is looked up once and kept. A body made here starts out enabled if it should
    // simulate, and RefreshSimulation then finds nothing to do; a body left from an earlier enable
    // is switched back on by it.
    if (world_ == nullptr) world_ = &PhysicsWorld::For(Runtime::Current());
    EnsureBody(*world_);
    RefreshSimulation();
}

void Rigidbody2D::OnDisable() {
    // Relies on isActiveAndEnabled() being false by now; otherwise ShouldSimulate stays true and
    // the body is not switched off. The body itself is kept, with its velocity.
    RefreshSimulation();
}

void Rigidbody2D::OnDestroy() {
    ReleaseBody();
}

bool Rigidbody2D::ShouldSimulate() const {
    return simulated_ && isActiveAndEnabled();
}

bool Rigidbody2D::isSimulating() const {
    return body_ != nullptr && simulating_;
}

void Rigidbody2D::EnsureBody(PhysicsWorld& world) {
    // May be called by anyone who needs the body, such as a joint that is enabled first; once the
    // body exists the call changes nothing.
    if (body_ != nullptr) return;
    world_ = &world;
    Transform& t = transform();
    b2BodyDef def;
    def.type = BodyTypeOf(bodyType_);
    def.position = ToB2(t.position().xy());
    def.angle = t.rotation() * kDegToRad;
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDegToRad;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation();
    def.enabled = ShouldSimulate();
    // Lets code that is handed a b2Body find its way back to this component.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world.box2d().CreateBody(&def);
    simulating_ = def.enabled;
    world.AddBody(this);
    // The body starts where the transform is, so an unforced WriteBack leaves the transform alone
    // until the body really moves.
    writtenPosition_ = FromB2(def.position);
    writtenAngle_ = def.angle;
    frozenPosition_ = writtenPosition_;
    RefreshParentBody();
    RecordPlacement();
    RefreshMass();
    AdoptColliders();
}

void Rigidbody2D::AdoptColliders() {
    // Colliders that were static (or on an outer body) before this body existed move to it.
    std::vector<Collider*> found;
    gameObject().GetComponentsInChildren<Collider>(found);
    // Handles are gathered first and resolved again before each use, so a collider that is gone
    // after an earlier Detach or Attach comes back as null and is skipped.
    std::vector<std::uint64_t> moving;
    for (Collider* c : found) {
        // A collider moves only if this is the nearest body above it; one below a child with its
        // own Rigidbody2D stays with that child.
        if (c->attached_ && c->body_ != this &&
            c->gameObject().GetComponentInParent<Rigidbody2D>() == this) {
            moving.push_back(c->handle_);
        }
    }
    for (std::uint64_t handle : moving) {
        Collider* c = world_->Resolve(handle);
        if (c == nullptr || !c->attached_) continue;
        c->Detach(true);
        if ((c = world_->Resolve(handle)) != nullptr) c->Attach();
    }
}

void Rigidbody2D::ReleaseBody() {
    // Makes a second call harmless: after OnDestroy the destructor finds no body and returns here.
    if (body_ == nullptr || world_ == nullptr) return;
    // Works on a copy, so the loop holds even if Detach takes the collider out of colliders_.
    std::vector<Collider*> attached = colliders_;
    for (Collider* c : attached) c->Detach(false);
    world_->BodyGone(this);
    {
        // Destroying a body ends its contacts, which Box2D reports to the contact listener; the
        // mute covers that call.
        PhysicsWorld::Mute mute(*world_);
        world_->box2d().DestroyBody(body_);
    }
    body_ = nullptr;
    simulating_ = false;
    world_->RemoveBody(this);
}

void Rigidbody2D::RefreshSimulation() {
    if (body_ == nullptr) return;
    bool should = ShouldSimulate();
    // Calls that change nothing stop here, so callers may refresh after whatever might matter
    // without ending and restarting contacts.
    if (should == simulating_) return;
    if (!should) {
        std::vector<PhysicsWorld::PendingExit> exits;
        // The pairs are taken while the contacts still exist, because disabling the body destroys
        // them. The exits are delivered last, when the body is off and simulating_ says so, so
        // whoever receives them sees the final state.
        for (Collider* c : colliders_) world_->TakePairs(*c, exits);
        {
            PhysicsWorld::Mute mute(*world_);
            body_->SetEnabled(false);
        }
        simulating_ = false;
        if (!exits.empty()) world_->DeliverExits(exits);
        return;
    }
    std::vector<std::uint64_t> reattach;
    world_->SyncBody(*this, reattach);  // it may have been moved or scaled while away
    // Enabling comes after SyncBody, so the fixtures enter the broad phase at the current
    // placement and not at the one from before the pause. The colliders listed in reattach follow
    // once the body is on.
    body_->SetEnabled(true);
    simulating_ = true;
    if (bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
    world_->Reattach(reattach);
}

void Rigidbody2D::RefreshMass() {
    if (body_ == nullptr) return;
    if (bodyType_ != RigidbodyType2D::Dynamic) {
        // Box2D gives static and kinematic bodies no mass; mass_ keeps the set value for a change
        // back to dynamic.
        body_->ResetMassData();
        return;
    }
    // Spread the mass over the solid fixtures by area (over the triggers if there are
    // only triggers), so Box2D finds the centre and inertia of the real shape.
    float solid = 0, all = 0;
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2MassData data;
        // With a density of 1 the mass of a shape equals its area.
        f->GetShape()->ComputeMass(&data, 1.0f);
        all += data.mass;
        if (!f->IsSensor()) solid += data.mass;
    }
    bool useSolid = solid > 0;
    float area = useSolid ? solid : all;
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        bool counts = area > 0 && (!useSolid || !f->IsSensor());
        // One density for all counted fixtures makes their masses add up to mass_: with a mass of
        // 2 and solid areas of 1 and 3, the density is 2 / 4 = 0.5 and the masses are 0.5 and 1.5.
        // Triggers beside solid fixtures get 0 and do not shift the centre.
        f->SetDensity(counts ? mass_ / area : 0.0f);
    }
    body_->ResetMassData();
    // Without any area, as when there are no fixtures, the densities cannot carry the mass, so it
    // is set as a point at the body's origin. Its inertia is 0, so torques do not turn such a
    // body. This must follow ResetMassData, which would overwrite it.
    if (!(area > 0)) {
        b2MassData point;
        point.mass = mass_;
        point.center.SetZero();
        point.I = 0;
        body_->SetMassData(&point);
    }
}

void Rigidbody2D::RefreshParentBody() {
    GameObject* parent = gameObject().parent();
    // The search starts at the parent, so the body never finds itself.
    parentBody_ = parent != nullptr ? parent->GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

void Rigidbody2D::RecordPlacement() {
    // Must run after the transform is written; the version stored here is what SyncFromTransform
    // compares to see whether someone else has moved the object.
    seenVersion_ = transform().version();
    seenParent_ = gameObject().parent();
    for (Collider* c : colliders_) c->RecordPlacement();
}

bool Rigidbody2D::SyncFromTransform() {
    if (body_ == nullptr) return false;
    Transform& t = transform();
    unsigned long long version = t.version();
    GameObject* parent = gameObject().parent();
    // The version alone would not show a change of parent that leaves it untouched, so both are
    // compared.
    if (version == seenVersion_ && parent == seenParent_) return false;
    seenVersion_ = version;
    seenParent_ = parent;
    RefreshParentBody();
    Vector2 position = t.position().xy();
    float angle = t.rotation() * kDegToRad;
    // The version also changes for things that leave the 2D placement alone. Comparing with the
    // body avoids a needless SetTransform and keeps a sleeping body asleep; the result is still
    // true, so the caller learns of the change.
    if (ToB2(position) != body_->GetPosition() || angle != body_->GetAngle()) {
        body_->SetTransform(ToB2(position), angle);
        if (bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
    }
    // Body and transform agree now, so this counts as written and WriteBack does not repeat it.
    // The frozen point moves along, or a frozen axis would pull the body back.
    writtenPosition_ = position;
    writtenAngle_ = angle;
    frozenPosition_ = position;
    return true;
}

void Rigidbody2D::PrepareStep(float dt) {
    // Box2D's fixed rotation only takes away the inertia, so a spin set by hand would still turn
    // the body. It is cleared before the MoveRotation part, which may then set a spin of its own
    // for this step.
    if (freezeRotation() && body_->GetAngularVelocity() != 0) body_->SetAngularVelocity(0);
    if (hasMovePosition_) {
        hasMovePosition_ = false;
        if (bodyType_ == RigidbodyType2D::Static) {
            body_->SetTransform(ToB2(movePosition_), body_->GetAngle());
        } else {
            // The move is done as a velocity, so the body sweeps to the target and pushes what it
            // meets. From x = 1 to x = 2 with dt = 0.02 the velocity is 1 / 0.02 = 50, used for
            // one step; FinishStep then restores the saved one. dt must not be 0.
            savedVelocity_ = FromB2(body_->GetLinearVelocity());
            restoreVelocity_ = true;
            Vector2 delta = movePosition_ - FromB2(body_->GetPosition());
            body_->SetLinearVelocity(ToB2(delta / dt));
            body_->SetAwake(true);
        }
    }
    if (hasMoveRotation_) {
        hasMoveRotation_ = false;
        float target = moveRotation_ * kDegToRad;
        if (bodyType_ == RigidbodyType2D::Static) {
            body_->SetTransform(body_->GetPosition(), target);
        } else {
            // Same method as for the position: a turn from 0 to 9 degrees is 0.157 radians, which
            // with dt = 0.02 gives 7.85 radians per second for this step.
            savedAngular_ = body_->GetAngularVelocity();
            restoreAngular_ = true;
            body_->SetAngularVelocity((target - body_->GetAngle()) / dt);
            body_->SetAwake(true);
        }
    }
    // Comes after the moves, so a freeze wins over MovePosition: with X frozen, a move to (5, 5)
    // changes only y. The point to hold is taken anew each step, after any jump of a static body.
    bool freezeX = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
    bool freezeY = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX) v.x = 0;
        if (freezeY) v.y = 0;
        body_->SetLinearVelocity(v);
        frozenPosition_ = FromB2(body_->GetPosition());
    }
}

void Rigidbody2D::FinishStep() {
    // Without this a kinematic body would keep running at the speed of the move. It comes before
    // the freeze part, so that frozen axes are cleared from the restored velocity as well.
    if (restoreVelocity_) {
        restoreVelocity_ = false;
        body_->SetLinearVelocity(ToB2(savedVelocity_));
    }
    if (restoreAngular_) {
        restoreAngular_ = false;
        body_->SetAngularVelocity(savedAngular_);
    }
    bool freezeX = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
    bool freezeY = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
        // Contacts can still push a body along a frozen axis during the step, so that coordinate
        // is set back and its speed dropped, while the other axis keeps its result.
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX) {
            p.x = frozenPosition_.x;
            v.x = 0;
        }
        if (freezeY) {
            p.y = frozenPosition_.y;
            v.y = 0;
        }
        // SetTransform also updates the fixtures in the broad phase, so it is left out when
        // nothing drifted.
        if (p != body_->GetPosition()) body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
}

void Rigidbody2D::WriteBack(bool force) {
    b2Vec2 p = body_->GetPosition();
    float angle = body_->GetAngle();
    // The exact comparison is intended: a resting body returns the very same numbers, and its
    // transform then keeps its version. With force the transform is written regardless.
    if (!force && p.x == writtenPosition_.x && p.y == writtenPosition_.y &&
        angle == writtenAngle_) {
        return;
    }
    Transform& t = transform();
    // The body knows no depth, so z is taken from the transform.
    t.SetPosition({p.x, p.y, t.position().z});
    t.SetRotation(angle * kRadToDeg);
    writtenPosition_ = FromB2(p);
    writtenAngle_ = angle;
    // Stores the version caused by this very write; otherwise the next SyncFromTransform would
    // take it for a move by someone else.
    RecordPlacement();
}

// --- properties -----------------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (body_ == nullptr) return;
    body_->SetType(BodyTypeOf(type));
    // The mass has to be spread again, since a body without area needs its point mass set by hand
    // when it becomes dynamic.
    RefreshMass();
    if (type != RigidbodyType2D::Static) body_->SetAwake(true);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    // Clearing the flag makes a static body dynamic too.
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetMass(float mass) {
    // NaN and infinity leave the old mass in place, while zero and negative values are raised to
    // kMinMass.
    if (!std::isfinite(mass)) return;
    mass_ = std::max(mass, kMinMass);
    RefreshMass();
}

void Rigidbody2D::SetDrag(float drag) {
    // Unlike the mass, a value that is not finite resets the drag to 0; negative values also
    // become 0.
    linearDrag_ = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    if (body_ != nullptr) body_->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    if (body_ != nullptr) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale) || scale == gravityScale_) return;
    gravityScale_ = scale;
    if (body_ == nullptr) return;
    body_->SetGravityScale(scale);
    // A sleeping body is not moved by gravity, so it would ignore the new scale until something
    // else woke it.
    if (bodyType_ == RigidbodyType2D::Dynamic) body_->SetAwake(true);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    // Drops bits outside the known flags.
    constraints = constraints & RigidbodyConstraints2D::FreezeAll;
    RigidbodyConstraints2D before = constraints_;
    constraints_ = constraints;
    if (body_ == nullptr) return;
    bool freeze = freezeRotation();
    if (freeze != body_->IsFixedRotation()) {
        body_->SetFixedRotation(freeze);
        // SetFixedRotation recomputes the mass from the densities, which loses the point mass of a
        // body without area; RefreshMass sets it again.
        RefreshMass();
        if (!freeze && bodyType_ == RigidbodyType2D::Dynamic) body_->SetAwake(true);
    }
    if ((before & RigidbodyConstraints2D::FreezePosition) !=
        (constraints & RigidbodyConstraints2D::FreezePosition)) {
        // A newly frozen axis is held where the body is now, not where it was when an earlier
        // freeze began.
        frozenPosition_ = FromB2(body_->GetPosition());
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                          : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    RefreshSimulation();
}

Vector2 Rigidbody2D::velocity() const {
    return body_ != nullptr ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // Kept even when a body exists, since EnsureBody starts a later body with this value.
    velocity_ = velocity;
    if (body_ != nullptr) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ != nullptr ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ != nullptr) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vector2 Rigidbody2D::position() const {
    return body_ != nullptr ? FromB2(body_->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (body_ == nullptr) {
        transform().SetPosition({position.x, position.y, transform().position().z});
        return;
    }
    // Only the body moves here; the transform follows with WriteBack. If the transform was changed
    // as well, SyncFromTransform puts the body at the transform's placement instead.
    body_->SetTransform(ToB2(position), body_->GetAngle());
    if (bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
    frozenPosition_ = position;
}

float Rigidbody2D::rotation() const {
    return body_ != nullptr ? body_->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (body_ == nullptr) {
        transform().SetRotation(degrees);
        return;
    }
    body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
    if (bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (body_ == nullptr) {
        SetPosition(position);
        return;
    }
    // Only noted here and carried out by PrepareStep, so of several calls before one step the last
    // target counts.
    hasMovePosition_ = true;
    movePosition_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (body_ == nullptr) {
        SetRotation(degrees);
        return;
    }
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a dynamic body the force is dropped, not saved for later. The true passed to Box2D
    // wakes a sleeping body, which would otherwise ignore it.
    if (body_ == nullptr || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (body_ == nullptr || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        // The position is in world space; a push that does not pass through the centre of mass
        // also turns the body.
        body_->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    } else {
        body_->ApplyForce(ToB2(force), ToB2(position), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (body_ == nullptr || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

bool Rigidbody2D::IsSleeping() const {
    // Without a body this is false, so IsAwake() is true.
    return body_ != nullptr && !body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_ != nullptr) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (body_ != nullptr) body_->SetAwake(false);
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    return body_ != nullptr ? FromB2(body_->GetWorldCenter()) : position();
}

float Rigidbody2D::inertia() const {
    if (body_ == nullptr) return 0;
    b2Vec2 c = body_->GetLocalCenter();
    // Box2D gives the inertia about the body's origin, so the share of the offset centre is taken
    // off. With mass 2, centre (3, 0) and inertia 20, that is 20 - 2 * 9 = 2.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    if (body_ == nullptr) return velocity_;
    // Adds the part that comes from spinning: at 1 radian per second, a point 2 units to the right
    // of the centre of mass moves (0, 2) faster than the centre.
    return FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

}  // namespace Platform
