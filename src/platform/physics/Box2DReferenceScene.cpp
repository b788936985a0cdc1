#include "platform/physics/Box2DReferenceScene.h"

#include "platform/physics/Box2DSupport.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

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
        b2CircleShape circle;
        b2PolygonShape box;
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
