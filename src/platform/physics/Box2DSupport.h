#pragma once

// Helpers between the engine and Box2D (vector conversions, query callbacks); only the
// physics sources include this.

#include <box2d/box2d.h>

#include <cstdint>
#include <numbers>
#include <type_traits>

#include "platform/core/Vector2.h"

namespace Platform {

class Collider;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// The collider a fixture belongs to (every fixture the platform makes has one).
inline Collider* ColliderOf(const b2Fixture* fixture) {
    // Box2D only offers user data through a mutable fixture; fixtures are never const.
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Adapts a callable to Box2D's AABB query callback.
template <class F>
class QueryAdapter : public b2QueryCallback {
public:
    explicit QueryAdapter(F& f) : f_(f) {}
    bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

private:
    F& f_;
};

template <class F>
void QueryWorld(const b2World& world, const b2AABB& box, F&& f) {
    QueryAdapter<std::remove_reference_t<F>> adapter(f);
    world.QueryAABB(&adapter, box);
}

}  // namespace Platform
