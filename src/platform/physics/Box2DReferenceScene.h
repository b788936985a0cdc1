#pragma once

#include <memory>
#include <vector>

#include "platform/core/Vector2.h"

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
    ~Box2DReferenceScene();
    Box2DReferenceScene(const Box2DReferenceScene&) = delete;
    Box2DReferenceScene& operator=(const Box2DReferenceScene&) = delete;

    void Step(float dt);
    int awakeBodyCount() const;
    int bodyCount() const;
    int contactCount() const;
    // Where the dynamic bodies are, in no particular order.
    std::vector<Vector2> dynamicPositions() const;
    // Mean height of the dynamic bodies, to keep the work observable.
    float meanHeight() const;

private:
    class LayerFilter;
    // Declared first, so the world that points to it goes first.
    std::unique_ptr<LayerFilter> filter_;
    std::unique_ptr<b2World> world_;
};

}  // namespace Platform
