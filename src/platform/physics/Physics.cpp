/*
 * Forwards each static call to the PhysicsWorld of the current runtime, which is looked up anew
 * every time, so no state is held here. The first call for a runtime also binds its world to the
 * physics step. Queries come in three forms, pointer with count, span and single result, that end
 * in the same PhysicsWorld method; the single form passes a local variable as an array of one.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

namespace {
PhysicsWorld& World() {
    return PhysicsWorld::Current();
}
// The world counts in int, so a larger span is clamped to 2147483647 instead of wrapping to a
// negative count, which queries treat as no room.
int Size(std::size_t size) {
    return static_cast<int>(size > 0x7FFFFFFF ? 0x7FFFFFFF : size);
}
}  // namespace

Vector2 Physics::gravity() {
    return World().gravity();
}
void Physics::SetGravity(Vector2 gravity) {
    World().SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return World().GetIgnoreLayerCollision(layerA, layerB);
}
int Physics::GetLayerCollisionMask(int layer) {
    return World().GetLayerCollisionMask(layer);
}

bool Physics::autoSyncTransforms() {
    return World().autoSyncTransforms();
}
// While this is on, each query syncs transforms before it searches.
void Physics::SetAutoSyncTransforms(bool sync) {
    World().SetAutoSyncTransforms(sync);
}
// Has no effect when called while the world is stepping.
void Physics::SyncTransforms() {
    World().SyncTransforms();
}

int Physics::OverlapCircleNonAlloc(Vector2 point, float radius, Collider** results, int maxResults,
                                   int layerMask) {
    return World().OverlapCircle(point, radius, results, maxResults, layerMask);
}
// An empty span returns 0 before anything is searched, whatever its data pointer is.
int Physics::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider*> results,
                                   int layerMask) {
    return World().OverlapCircle(point, radius, results.data(), Size(results.size()), layerMask);
}
// With room for one, the search ends at its first match, so among several colliders the result
// depends on visiting order, not distance.
Collider* Physics::OverlapCircle(Vector2 point, float radius, int layerMask) {
    Collider* found = nullptr;
    World().OverlapCircle(point, radius, &found, 1, layerMask);
    return found;
}

int Physics::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, Collider** results,
                                int maxResults, int layerMask) {
    return World().OverlapBox(point, size, angle, results, maxResults, layerMask);
}
int Physics::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle,
                                std::span<Collider*> results, int layerMask) {
    return World().OverlapBox(point, size, angle, results.data(), Size(results.size()), layerMask);
}
Collider* Physics::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    Collider* found = nullptr;
    World().OverlapBox(point, size, angle, &found, 1, layerMask);
    return found;
}

int Physics::OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, Collider** results, int maxResults,
                                 int layerMask) {
    return World().OverlapArea(pointA, pointB, results, maxResults, layerMask);
}
int Physics::OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, std::span<Collider*> results,
                                 int layerMask) {
    return World().OverlapArea(pointA, pointB, results.data(), Size(results.size()), layerMask);
}
// The corners may be given in either order, since the world ignores the sign of the size.
Collider* Physics::OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask) {
    Collider* found = nullptr;
    World().OverlapArea(pointA, pointB, &found, 1, layerMask);
    return found;
}

int Physics::LinecastNonAlloc(Vector2 start, Vector2 end, RaycastHit2D* results, int maxResults,
                              int layerMask) {
    return World().Linecast(start, end, results, maxResults, layerMask);
}
int Physics::LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results,
                              int layerMask) {
    return World().Linecast(start, end, results.data(), Size(results.size()), layerMask);
}
// One slot is enough for the nearest hit, because the world examines all candidates and lets a
// nearer one replace the entry.
RaycastHit2D Physics::Linecast(Vector2 start, Vector2 end, int layerMask) {
    RaycastHit2D hit;
    World().Linecast(start, end, &hit, 1, layerMask);
    return hit;
}

}  // namespace Platform
