/*
 * Builds a bare Box2D world, either from a list of shapes or by copying a live PhysicsWorld, then
 * steps it and reads back counts, positions and heights. The constructors do all the building;
 * Step only advances the result, and the read methods query the world or walk its body list. The
 * copying constructor also installs a contact filter holding the source's layer masks. Once it
 * returns, the copy shares no bodies, shapes or masks with its source, so the two worlds can be
 * stepped apart.
 */
#include "platform/physics/Box2DReferenceScene.h"

#include <array>
#include <cstdint>
#include <map>

#include "platform/physics/Box2DSupport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace Platform {

Box2DReferenceScene::Box2DReferenceScene(Vector2 groundCenter, Vector2 groundSize,
                                         const std::vector<Shape>& shapes)
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    b2BodyDef groundDef;
    groundDef.position = ToB2(groundCenter);
    b2Body* ground = world_->CreateBody(&groundDef);
    b2PolygonShape groundShape;
    // SetAsBox takes half extents: a ground of 20 by 2 is passed as 10 and 1.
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
        // Both shapes are declared outside the branch so that the one the fixture definition
        // points to is still alive at CreateFixture, which clones it.
        b2CircleShape circle;
        b2PolygonShape box;
        if (s.circle) {
            // For a circle the size is the radius, for a box the full side: 0.5 gives a circle 1
            // across but a box 0.5 across.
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
    // The masks are read once, so a later change to the source's layer matrix does not reach this
    // filter.
    explicit LayerFilter(const PhysicsWorld& world) {
        for (int a = 0; a < PhysicsWorld::kLayerCount; ++a) {
            masks_[static_cast<std::size_t>(a)] =
                static_cast<std::uint32_t>(world.GetLayerCollisionMask(a));
        }
    }
    // Replaces Box2D's default test of category, mask and group bits, so only the layers decide.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto layerA = static_cast<std::size_t>(a->GetUserData().pointer);
        auto layerB = static_cast<std::size_t>(b->GetUserData().pointer);
        // The shift binds tighter than the `&`: with a mask of binary 101, layer 2 leaves 1 and
        // collides, while layer 1 leaves 10, whose lowest bit is 0, and does not.
        return (masks_[layerA] >> layerB & 1u) != 0;
    }

private:
    std::array<std::uint32_t, PhysicsWorld::kLayerCount> masks_{};
};

Box2DReferenceScene::Box2DReferenceScene(PhysicsWorld& source)
    : filter_(std::make_unique<LayerFilter>(source)),
      world_(std::make_unique<b2World>(source.box2d().GetGravity())) {
    // The world keeps only this pointer, and it must be set before the first step, when Box2D
    // starts pairing fixtures.
    world_->SetContactFilter(filter_.get());
    b2World& from = source.box2d();
    // Source body to its copy, so that the joints below can be tied to the copied bodies.
    std::map<const b2Body*, b2Body*> copies;
    for (b2Body* body = from.GetBodyList(); body != nullptr; body = body->GetNext()) {
        b2BodyDef def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.linearVelocity = body->GetLinearVelocity();
        def.angularVelocity = body->GetAngularVelocity();
        def.linearDamping = body->GetLinearDamping();
        def.angularDamping = body->GetAngularDamping();
        def.gravityScale = body->GetGravityScale();
        def.fixedRotation = body->IsFixedRotation();
        def.bullet = body->IsBullet();
        def.awake = body->IsAwake();
        def.allowSleep = body->IsSleepingAllowed();
        def.enabled = body->IsEnabled();
        b2Body* copy = world_->CreateBody(&def);
        copies[body] = copy;
        for (const b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            b2FixtureDef fixture;
            // This still points at the source's shape; CreateFixture clones it, so the worlds
            // share no geometry.
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.isSensor = f->IsSensor();
            // Each copy remembers its layer for the filter.
            const Collider* collider = ColliderOf(f);
            // The user data of a copied fixture is a layer number, not a Collider pointer, so
            // ColliderOf must not be used on it. A source fixture without a collider counts as
            // layer 0.
            fixture.userData.pointer =
                static_cast<uintptr_t>(collider != nullptr ? collider->gameObject().layer() : 0);
            copy->CreateFixture(&fixture);
        }
        // CreateFixture recomputes the body's mass from the densities, so the source's mass,
        // centre and inertia are written only after the last fixture. Box2D ignores SetMassData on
        // bodies that are not dynamic.
        if (def.type == b2_dynamicBody) {
            b2MassData mass;
            body->GetMassData(&mass);
            copy->SetMassData(&mass);
        }
    }
    // Joints come after all bodies because both ends must already be in the map. Joints of other
    // kinds are skipped.
    for (b2Joint* joint = from.GetJointList(); joint != nullptr; joint = joint->GetNext()) {
        if (joint->GetType() != e_wheelJoint) continue;
        auto* wheel = static_cast<b2WheelJoint*>(joint);
        b2WheelJointDef def;
        def.bodyA = copies.at(wheel->GetBodyA());
        def.bodyB = copies.at(wheel->GetBodyB());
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
        world_->CreateJoint(&def);
    }
}

// Defaulted here, where LayerFilter and b2World are complete types, as the unique_ptr members need
// for deletion.
Box2DReferenceScene::~Box2DReferenceScene() = default;

void Box2DReferenceScene::Step(float dt) {
    world_->Step(dt, PhysicsWorld::kDefaultVelocityIterations,
                 PhysicsWorld::kDefaultPositionIterations);
}

int Box2DReferenceScene::awakeBodyCount() const {
    int n = 0;
    for (const b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++n;
    }
    return n;
}

// Counts static bodies too: a scene built from three shapes reports 4, the ground included.
int Box2DReferenceScene::bodyCount() const {
    return world_->GetBodyCount();
}

// Box2D keeps a contact as soon as two fixtures' broad-phase boxes overlap, so this can exceed the
// number of pairs that really touch.
int Box2DReferenceScene::contactCount() const {
    return world_->GetContactCount();
}

std::vector<Vector2> Box2DReferenceScene::dynamicPositions() const {
    std::vector<Vector2> positions;
    for (const b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetType() == b2_dynamicBody) positions.push_back(FromB2(b->GetPosition()));
    }
    return positions;
}

float Box2DReferenceScene::meanHeight() const {
    float sum = 0;
    int n = 0;
    for (const b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody) continue;
        sum += b->GetPosition().y;
        ++n;
    }
    // Without dynamic bodies the result is 0 instead of a division by zero.
    return n > 0 ? sum / static_cast<float>(n) : 0.0f;
}

}  // namespace Platform
