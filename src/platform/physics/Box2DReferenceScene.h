#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Vector2.h"

class b2Body;
class b2WheelJoint;
class b2World;

namespace Platform {

class PhysicsWorld;

// A scene built straight in Box2D, without scene objects, components or callbacks: the
// baseline the physics benchmark measures the platform layer against. It steps with the
// same gravity and iterations as PhysicsWorld.
class Box2DReferenceScene {
public:
    struct Shape {
        Vector2 position;
        bool circle = false;
        float size = 0.5f;  // circle radius, or box side
    };

    // A static ground box of `groundSize` centred on `groundCenter`, and one dynamic body
    // of density 1 per shape.
    Box2DReferenceScene(Vector2 groundCenter, Vector2 groundSize, const std::vector<Shape>& shapes);
    // A copy of every body, fixture and wheel joint of a live world as it stands (places,
    // speeds, sleep, materials), with the layer matrix as Box2D's own collision filter, so
    // the bare world steps the same bodies under the same rules.
    explicit Box2DReferenceScene(PhysicsWorld& world);
    // Brings a copy made from `world` in line with it again: bodies and joints it made
    // are copied, the ones it removed or rebuilt go, and every kept body takes the live
    // one's place, speeds, sleep and mass. Touching contacts of kept bodies stay, as they
    // do in the live world.
    void Follow(PhysicsWorld& world);
    ~Box2DReferenceScene();
    Box2DReferenceScene(const Box2DReferenceScene&) = delete;
    Box2DReferenceScene& operator=(const Box2DReferenceScene&) = delete;

    void Step(float dt);
    // How many Box2D bodies a live world has (static hosts and the ground included), to
    // set against bodyCount().
    static int BodyCountOf(PhysicsWorld& world);
    int awakeBodyCount() const;
    int bodyCount() const;
    int contactCount() const;
    // Where the dynamic bodies are, in no particular order.
    std::vector<Vector2> dynamicPositions() const;
    // Mean height of the dynamic bodies, to keep the work observable.
    float meanHeight() const;

private:
    class LayerFilter;
    struct BodyCopy {
        b2Body* copy = nullptr;
        std::uint64_t makeup = 0;
        long long seen = 0;
    };
    struct JointCopy {
        b2WheelJoint* copy = nullptr;
        long long seen = 0;
    };

    b2Body* CopyBody(const b2Body& body);
    void DestroyCopy(b2Body* copy);

    // Declared first, so the world that points to it goes first.
    std::unique_ptr<LayerFilter> filter_;
    std::unique_ptr<b2World> world_;
    // The live world's bodies and wheel joints, by address, with their copies.
    std::unordered_map<const b2Body*, BodyCopy> bodies_;
    std::unordered_map<const b2WheelJoint*, JointCopy> joints_;
    long long followIndex_ = 0;
};

}  // namespace Platform
