#pragma once

#include <memory>
#include <vector>

#include "platform/core/Vector2.h"

class b2World;

namespace Platform {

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
    ~Box2DReferenceScene();
    Box2DReferenceScene(const Box2DReferenceScene&) = delete;
    Box2DReferenceScene& operator=(const Box2DReferenceScene&) = delete;

    void Step(float dt);
    int awakeBodyCount() const;
    // Mean height of the dynamic bodies, to keep the work observable.
    float meanHeight() const;

private:
    std::unique_ptr<b2World> world_;
};

}  // namespace Platform
