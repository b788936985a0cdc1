#pragma once

#include <span>

#include "platform/core/Vector2.h"
#include "platform/physics/RaycastHit2D.h"

namespace Platform {

class Collider;

// The physics settings and queries of the current runtime's world (see PhysicsWorld).
// The NonAlloc queries write into arrays the caller owns and allocate nothing; each
// returns how many results it wrote, at most `maxResults` (the span's size).
class Physics {
public:
    static constexpr int kAllLayers = -1;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // Layers are 0..31 (IndexOutOfRangeException otherwise).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static int GetLayerCollisionMask(int layer);

    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool sync);
    static void SyncTransforms();

    // Colliders overlapping a circle.
    static int OverlapCircleNonAlloc(Vector2 point, float radius, Collider** results,
                                     int maxResults, int layerMask = kAllLayers);
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider*> results,
                                     int layerMask = kAllLayers);
    static Collider* OverlapCircle(Vector2 point, float radius, int layerMask = kAllLayers);
    // Colliders overlapping a box of `size` centred on `point`, turned by `angle` degrees.
    static int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, Collider** results,
                                  int maxResults, int layerMask = kAllLayers);
    static int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle,
                                  std::span<Collider*> results, int layerMask = kAllLayers);
    static Collider* OverlapBox(Vector2 point, Vector2 size, float angle,
                                int layerMask = kAllLayers);
    // Colliders overlapping the axis-aligned box with corners `pointA` and `pointB`.
    static int OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, Collider** results,
                                   int maxResults, int layerMask = kAllLayers);
    static int OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, std::span<Collider*> results,
                                   int layerMask = kAllLayers);
    static Collider* OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask = kAllLayers);
    // Colliders crossed by the segment, nearest first; one that holds `start` is hit at 0.
    static int LinecastNonAlloc(Vector2 start, Vector2 end, RaycastHit2D* results, int maxResults,
                                int layerMask = kAllLayers);
    static int LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results,
                                int layerMask = kAllLayers);
    // The nearest hit (empty when nothing is crossed).
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = kAllLayers);
};

using Physics2D = Physics;

}  // namespace Platform
