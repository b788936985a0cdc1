/*
 * Runs a bare Box2D world beside the engine's PhysicsWorld, so the two can be stepped and measured
 * side by side. One constructor fills it with a ground box and loose shapes; the other mirrors an
 * existing world by calling Follow, which can be called again to bring the mirror back in line.
 * Follow matches source bodies and wheel joints to their copies by address, updates those that
 * still fit, rebuilds those that don't and drops those whose source is gone. Between follows, Step
 * moves the copies independently of the source.
 */
#include "platform/physics/Box2DReferenceScene.h"

#include <array>
#include <cstdint>

#include "platform/physics/Box2DSupport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace Platform {

// Leaves filter_ null, so Box2D's default contact filter applies and all these fixtures can
// collide. SetAsBox takes half extents: a ground of size 20 by 1 is passed as 10 and 0.5. The
// ground stays static because that is the default type of a b2BodyDef.
Box2DReferenceScene::Box2DReferenceScene(Vector2 groundCenter, Vector2 groundSize,
                                         const std::vector<Shape>& shapes)
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    b2BodyDef groundDef;
    groundDef.position = ToB2(groundCenter);
    b2Body* ground = world_->CreateBody(&groundDef);
    b2PolygonShape groundShape;
    groundShape.SetAsBox(groundSize.x * 0.5f, groundSize.y * 0.5f);
    ground->CreateFixture(&groundShape, 0.0f);
    for (const Shape& s : shapes) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = ToB2(s.position);
        def.angularDamping = 0.05f;
        b2Body* body = world_->CreateBody(&def);
        b2FixtureDef fixture;
        fixture.density = 1;
        fixture.friction = 0.4f;
        // Both shapes are declared outside the branches because fixture.shape points at one of
        // them until CreateFixture, which clones it.
        b2CircleShape circle;
        b2PolygonShape box;
        // The size means a radius for a circle but a full side for a box: size 1 gives a circle 2
        // across and a box 1 across.
        if (s.circle) {
            circle.m_radius = s.size;
            fixture.shape = &circle;
        } else {
            box.SetAsBox(s.size * 0.5f, s.size * 0.5f);
            fixture.shape = &box;
        }
        body->CreateFixture(&fixture);
    }
}

// The layer matrix of the copied world, over the layers the copies keep in their user data.
class Box2DReferenceScene::LayerFilter : public b2ContactFilter {
public:
    // The masks are a snapshot taken at construction, one 32-bit row per layer, with bit n
    // standing for layer n.
    explicit LayerFilter(const PhysicsWorld& world) {
        for (int a = 0; a < PhysicsWorld::kLayerCount; ++a) {
            masks_[static_cast<std::size_t>(a)] =
                static_cast<std::uint32_t>(world.GetLayerCollisionMask(a));
        }
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto layerA = static_cast<std::size_t>(a->GetUserData().pointer);
        auto layerB = static_cast<std::size_t>(b->GetUserData().pointer);
        // The shift binds tighter than the mask. With a row of binary 101, layer 2 gives 1
        // (collide) and layer 1 gives 0 (pass through). Only the first fixture's row is read, so
        // the answer is independent of fixture order only while the matrix is symmetric.
        return (masks_[layerA] >> layerB & 1u) != 0;
    }

private:
    std::array<std::uint32_t, PhysicsWorld::kLayerCount> masks_{};
};

namespace {

// A fingerprint of what a body is made of (type and fixtures, with their layers), so a
// follow can tell a body that kept its shape from one rebuilt or made anew at the same
// address.
std::uint64_t Makeup(const b2Body& body) {
    std::uint64_t h = 1469598103934665603ull;
    // Each byte is folded in with a xor and a multiply, so the result depends on order as well as
    // content. Values are hashed as raw memory, so anything passed to mixValue must be free of
    // padding bytes.
    auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    auto mixValue = [&mix](const auto& value) { mix(&value, sizeof value); };
    mixValue(body.GetType());
    for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        mixValue(shape->GetType());
        mixValue(shape->m_radius);
        mixValue(f->IsSensor());
        mixValue(f->GetDensity());
        mixValue(f->GetFriction());
        mixValue(f->GetRestitution());
        const Collider* collider = ColliderOf(f);
        // The layer counts as makeup because a copy's layer is written only when its fixture is
        // created; a layer change therefore has to force a rebuild.
        mixValue(collider != nullptr ? collider->gameObject().layer() : 0);
        switch (shape->GetType()) {
        case b2Shape::e_circle:
            mixValue(static_cast<const b2CircleShape*>(shape)->m_p);
            break;
        case b2Shape::e_polygon: {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            // Only the first m_count vertices are hashed, since the fixed-size array may hold
            // leftovers beyond them.
            mix(polygon->m_vertices, sizeof(b2Vec2) * static_cast<std::size_t>(polygon->m_count));
            break;
        }
        case b2Shape::e_edge: {
            const auto* edge = static_cast<const b2EdgeShape*>(shape);
            mixValue(edge->m_vertex1);
            mixValue(edge->m_vertex2);
            break;
        }
        case b2Shape::e_chain: {
            const auto* chain = static_cast<const b2ChainShape*>(shape);
            mix(chain->m_vertices, sizeof(b2Vec2) * static_cast<std::size_t>(chain->m_count));
            break;
        }
        default:
            break;
        }
    }
    return h;
}

// Brings an existing copy to the source's state without recreating it, which keeps its fixtures
// and joints. Position, velocity and mass are left out of Makeup and handled here, so ordinary
// movement doesn't cause a rebuild. The transform is set only when it differs, because
// SetTransform also refreshes the broad-phase entries of the fixtures.
void CopyMotion(const b2Body& from, b2Body& to) {
    if (to.GetPosition() != from.GetPosition() || to.GetAngle() != from.GetAngle()) {
        to.SetTransform(from.GetPosition(), from.GetAngle());
    }
    to.SetLinearVelocity(from.GetLinearVelocity());
    to.SetAngularVelocity(from.GetAngularVelocity());
    to.SetLinearDamping(from.GetLinearDamping());
    to.SetAngularDamping(from.GetAngularDamping());
    to.SetGravityScale(from.GetGravityScale());
    if (to.IsFixedRotation() != from.IsFixedRotation()) to.SetFixedRotation(from.IsFixedRotation());
    to.SetBullet(from.IsBullet());
    to.SetSleepingAllowed(from.IsSleepingAllowed());
    if (to.IsEnabled() != from.IsEnabled()) to.SetEnabled(from.IsEnabled());
    // Comes after the velocities because setting a nonzero velocity wakes a body. The guard
    // matters too: SetAwake restarts the sleep timer even when the state is unchanged.
    if (to.IsAwake() != from.IsAwake()) to.SetAwake(from.IsAwake());
    if (from.GetType() == b2_dynamicBody) {
        b2MassData mass;
        from.GetMassData(&mass);
        b2MassData current;
        to.GetMassData(&current);
        // Comes last because a change of fixed rotation recomputes the mass from the fixtures,
        // which would overwrite values set directly on the source.
        if (mass.mass != current.mass || mass.I != current.I || mass.center != current.center) {
            to.SetMassData(&mass);
        }
    }
}

// Covers the wheel joint settings that Box2D can change in place. Bodies, anchors and axis have no
// setters, so Follow recreates the joint when one of those differs.
void CopyMotor(const b2WheelJoint& from, b2WheelJoint& to) {
    to.EnableMotor(from.IsMotorEnabled());
    to.SetMotorSpeed(from.GetMotorSpeed());
    to.SetMaxMotorTorque(from.GetMaxMotorTorque());
    to.SetStiffness(from.GetStiffness());
    to.SetDamping(from.GetDamping());
    to.EnableLimit(from.IsLimitEnabled());
    to.SetLimits(from.GetLowerLimit(), from.GetUpperLimit());
}

}  // namespace

Box2DReferenceScene::Box2DReferenceScene(PhysicsWorld& source)
    : filter_(std::make_unique<LayerFilter>(source)),
      world_(std::make_unique<b2World>(source.box2d().GetGravity())) {
    // Installed before any body is copied, so no contact is judged by the default filter. The
    // world keeps a raw pointer, so filter_ must live as long as the world is in use.
    world_->SetContactFilter(filter_.get());
    Follow(source);
}

b2Body* Box2DReferenceScene::CopyBody(const b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    def.angularVelocity = body.GetAngularVelocity();
    def.linearDamping = body.GetLinearDamping();
    def.angularDamping = body.GetAngularDamping();
    def.gravityScale = body.GetGravityScale();
    def.fixedRotation = body.IsFixedRotation();
    def.bullet = body.IsBullet();
    def.awake = body.IsAwake();
    def.allowSleep = body.IsSleepingAllowed();
    def.enabled = body.IsEnabled();
    b2Body* copy = world_->CreateBody(&def);
    for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2FixtureDef fixture;
        // The source's own shape can be passed because CreateFixture clones it; the two worlds
        // share no shape memory.
        fixture.shape = f->GetShape();
        fixture.density = f->GetDensity();
        fixture.friction = f->GetFriction();
        fixture.restitution = f->GetRestitution();
        fixture.isSensor = f->IsSensor();
        // Each copy remembers its layer for the filter.
        const Collider* collider = ColliderOf(f);
        fixture.userData.pointer =
            static_cast<uintptr_t>(collider != nullptr ? collider->gameObject().layer() : 0);
        copy->CreateFixture(&fixture);
    }
    // Must follow the fixtures, since creating one with density recomputes the body's mass and
    // would discard the copied values.
    if (def.type == b2_dynamicBody) {
        b2MassData mass;
        body.GetMassData(&mass);
        copy->SetMassData(&mass);
    }
    return copy;
}

void Box2DReferenceScene::Follow(PhysicsWorld& source) {
    b2World& from = source.box2d();
    // Each pass has its own number, stamped on every entry it meets. After pass 7, an entry still
    // marked 6 has lost its source and is removed by the sweeps below.
    ++followIndex_;
    for (b2Body* body = from.GetBodyList(); body != nullptr; body = body->GetNext()) {
        const std::uint64_t makeup = Makeup(*body);
        auto it = bodies_.find(body);
        // A changed fingerprint means the copy can't be patched. Destroying it also drops its
        // joints from joints_, and the joint loop below then recreates them on the new body.
        if (it != bodies_.end() && it->second.makeup != makeup) {
            DestroyCopy(it->second.copy);
            bodies_.erase(it);
            it = bodies_.end();
        }
        if (it == bodies_.end()) {
            bodies_.emplace(body, BodyCopy{CopyBody(*body), makeup, followIndex_});
        } else {
            CopyMotion(*body, *it->second.copy);
            it->second.seen = followIndex_;
        }
    }
    // Bodies the world no longer has (their joints go with them).
    for (auto it = bodies_.begin(); it != bodies_.end();) {
        if (it->second.seen == followIndex_) {
            ++it;
            continue;
        }
        DestroyCopy(it->second.copy);
        it = bodies_.erase(it);
    }
    for (b2Joint* joint = from.GetJointList(); joint != nullptr; joint = joint->GetNext()) {
        if (joint->GetType() != e_wheelJoint) continue;
        auto* wheel = static_cast<b2WheelJoint*>(joint);
        // The lookups can't miss, because the first loop gave every source body an entry. Joints
        // are handled after the bodies for this reason.
        b2Body* a = bodies_.at(wheel->GetBodyA()).copy;
        b2Body* b = bodies_.at(wheel->GetBodyB()).copy;
        auto it = joints_.find(wheel);
        // A new joint may sit at the address of a deleted one, so a matching key alone isn't
        // proof. Reading the copy is valid here because DestroyCopy has already removed entries
        // whose Box2D joint is gone.
        if (it != joints_.end() &&
            (it->second.copy->GetBodyA() != a || it->second.copy->GetBodyB() != b ||
             it->second.copy->GetLocalAnchorA() != wheel->GetLocalAnchorA() ||
             it->second.copy->GetLocalAnchorB() != wheel->GetLocalAnchorB() ||
             it->second.copy->GetLocalAxisA() != wheel->GetLocalAxisA())) {
            world_->DestroyJoint(it->second.copy);
            joints_.erase(it);
            it = joints_.end();
        }
        if (it != joints_.end()) {
            CopyMotor(*wheel, *it->second.copy);
            it->second.seen = followIndex_;
            continue;
        }
        b2WheelJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorA = wheel->GetLocalAnchorA();
        def.localAnchorB = wheel->GetLocalAnchorB();
        def.localAxisA = wheel->GetLocalAxisA();
        def.enableMotor = wheel->IsMotorEnabled();
        def.motorSpeed = wheel->GetMotorSpeed();
        def.maxMotorTorque = wheel->GetMaxMotorTorque();
        def.stiffness = wheel->GetStiffness();
        def.damping = wheel->GetDamping();
        def.enableLimit = wheel->IsLimitEnabled();
        def.lowerTranslation = wheel->GetLowerLimit();
        def.upperTranslation = wheel->GetUpperLimit();
        def.collideConnected = wheel->GetCollideConnected();
        auto* copy = static_cast<b2WheelJoint*>(world_->CreateJoint(&def));
        joints_.emplace(wheel, JointCopy{copy, followIndex_});
    }
    for (auto it = joints_.begin(); it != joints_.end();) {
        if (it->second.seen == followIndex_) {
            ++it;
            continue;
        }
        world_->DestroyJoint(it->second.copy);
        it = joints_.erase(it);
    }
}

// Leaves bodies_ alone: the caller must erase or replace the entry, which would otherwise hold a
// dangling pointer.
void Box2DReferenceScene::DestroyCopy(b2Body* copy) {
    // Box2D destroys the body's joints with it; forget their copies first.
    for (b2JointEdge* edge = copy->GetJointList(); edge != nullptr; edge = edge->next) {
        std::erase_if(joints_, [joint = edge->joint](const auto& entry) {
            return entry.second.copy == joint;
        });
    }
    world_->DestroyBody(copy);
}

// Defined here because deleting filter_ needs the complete LayerFilter type.
Box2DReferenceScene::~Box2DReferenceScene() = default;

// Uses PhysicsWorld's default iteration counts, so solver effort matches a source stepped with
// those defaults.
void Box2DReferenceScene::Step(float dt) {
    world_->Step(dt, PhysicsWorld::kDefaultVelocityIterations,
                 PhysicsWorld::kDefaultPositionIterations);
}

// Counts dynamic bodies only, while bodyCount includes static ones: ten shapes on the ground give
// a bodyCount of 11 but at most 10 here.
int Box2DReferenceScene::awakeBodyCount() const {
    int n = 0;
    for (const b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++n;
    }
    return n;
}

int Box2DReferenceScene::BodyCountOf(PhysicsWorld& world) {
    return world.box2d().GetBodyCount();
}

int Box2DReferenceScene::bodyCount() const {
    return world_->GetBodyCount();
}

// Box2D counts a contact once the bounding boxes of two fixtures overlap, so this can exceed the
// number of pairs actually touching.
int Box2DReferenceScene::contactCount() const {
    return world_->GetContactCount();
}

// Box2D puts new bodies at the head of its list, so positions come out newest first, not in the
// order the shapes were given.
std::vector<Vector2> Box2DReferenceScene::dynamicPositions() const {
    std::vector<Vector2> positions;
    for (const b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetType() == b2_dynamicBody) positions.push_back(FromB2(b->GetPosition()));
    }
    return positions;
}

// Averages body origins, not centres of mass. Heights 1, 2 and 6 give 3 whatever the ground's
// height; a scene with no dynamic body gives 0 instead of dividing by zero.
float Box2DReferenceScene::meanHeight() const {
    float sum = 0;
    int n = 0;
    for (const b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody) continue;
        sum += b->GetPosition().y;
        ++n;
    }
    return n > 0 ? sum / static_cast<float>(n) : 0.0f;
}

}  // namespace Platform
