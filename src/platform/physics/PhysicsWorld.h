#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/physics/ContactPoint2D.h"
#include "platform/physics/RaycastHit2D.h"

class b2Body;
class b2Fixture;
class b2World;

namespace Platform {

class Collider;
class Component;
class GameObject;
class Rigidbody2D;
class Runtime;
class WheelJoint2D;

// The 2D physics of one runtime (its service): a Box2D world stepped once per fixed step
// after every component's FixedUpdate. A step runs in this order:
//   1. transforms moved by anyone but physics move their bodies (teleports), colliders
//      follow scale and parenting changes, joints connect;
//   2. the Box2D step (contacts are only recorded while it runs);
//   3. every moved body writes its placement to its transform;
//   4. contact callbacks: enter and exit for pairs that began or ended touching, stay for
//      trigger pairs touching since an earlier step.
// Callbacks go to every component of both objects, and to the rigidbody's object when the
// collider sits on a child. A callback may deactivate or destroy objects, change layers
// and make or remove bodies; a pair whose collider went away meanwhile is skipped, and a
// collider that stops being simulated while touching delivers its exits at once.
// Layers 0..31 collide by a matrix, all pairs by default.
class PhysicsWorld {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;
    static constexpr int kDefaultVelocityIterations = 8;
    static constexpr int kDefaultPositionIterations = 3;

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // The world of `runtime`, made on first use and stepped by its fixed steps.
    static PhysicsWorld& For(Runtime& runtime);
    // The world of the current runtime.
    static PhysicsWorld& Current();

    Vector2 gravity() const { return gravity_; }
    void SetGravity(Vector2 gravity);
    int velocityIterations() const { return velocityIterations_; }
    int positionIterations() const { return positionIterations_; }
    void SetIterations(int velocityIterations, int positionIterations);

    // Layers are 0..31 (IndexOutOfRangeException otherwise). Takes effect at the next step
    // for contacts and at once for queries.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bit n set: `layer` collides with layer n.
    int GetLayerCollisionMask(int layer) const;

    // Queries first bring moved transforms into the world (on by default).
    bool autoSyncTransforms() const { return autoSyncTransforms_; }
    void SetAutoSyncTransforms(bool sync) { autoSyncTransforms_ = sync; }
    // Moves bodies and static colliders whose transforms were moved since the last sync.
    void SyncTransforms();

    // One physics step of `dt` seconds (the runtime calls it every fixed step).
    void Step(float dt);
    long long stepCount() const { return stepIndex_; }

    // Queries: colliders in the results are distinct, on a layer of `layerMask`, enabled
    // and on active objects; triggers included. They return how many were written, at
    // most `maxResults`, and allocate nothing.
    int OverlapCircle(Vector2 point, float radius, Collider** results, int maxResults,
                      int layerMask = kAllLayers);
    int OverlapBox(Vector2 point, Vector2 size, float angle, Collider** results, int maxResults,
                   int layerMask = kAllLayers);
    int OverlapArea(Vector2 pointA, Vector2 pointB, Collider** results, int maxResults,
                    int layerMask = kAllLayers);
    // Hits along the segment, nearest first, one per collider.
    int Linecast(Vector2 start, Vector2 end, RaycastHit2D* results, int maxResults,
                 int layerMask = kAllLayers);

    // Counts, for tests and diagnostics.
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t colliderCount() const { return attached_.size(); }
    std::size_t touchingPairCount() const { return pairs_.size(); }

    // The Box2D world, for the platform's own components.
    b2World& box2d() { return *world_; }

private:
    friend class Collider;
    friend class Rigidbody2D;
    friend class WheelJoint2D;
    class Callbacks;

    // Mutes the contact listener while the platform itself tears contacts down (it
    // delivers their exits itself).
    class Mute {
    public:
        explicit Mute(PhysicsWorld& world) : world_(world) { ++world_.muted_; }
        ~Mute() { --world_.muted_; }
        Mute(const Mute&) = delete;
        Mute& operator=(const Mute&) = delete;

    private:
        PhysicsWorld& world_;
    };

    struct PairKey {
        std::uint64_t lo = 0, hi = 0;
        bool operator==(const PairKey&) const = default;
    };
    struct PairKeyHash {
        std::size_t operator()(const PairKey& k) const {
            return std::hash<std::uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi);
        }
    };
    struct Pair {
        int count = 0;         // touching fixture contacts
        bool entered = false;  // enter delivered, exit owed
        bool trigger = false;
        std::uint8_t sides = 0;  // bit 0: the lo side got its enter, bit 1: the hi side
        long long enteredStep = 0;
        long long batch = 0;  // last batch that touched it
        std::size_t touchedIndex = 0;
    };
    using PairMap = std::unordered_map<PairKey, Pair, PairKeyHash>;
    struct ContactEvent {
        bool begin = false;
        std::uint64_t a = 0, b = 0;  // Box2D's fixture order: the normal points from a to b
        int pointCount = 0;
        Vector2 points[2];
        float separations[2] = {0, 0};
        Vector2 normal;
        Vector2 velocityA[2], velocityB[2];
    };
    struct Touched {
        PairKey key;
        int beginEvent = -1;
    };
    // How far an enter delivery has come: exits owed while it runs go only to the
    // components it reached.
    struct Progress {
        std::uint64_t side = 0;  // the collider whose side is being called
        GameObject* object = nullptr;
        std::size_t index = 0;  // component being called
    };
    struct PendingExit {
        std::uint64_t self = 0, other = 0;
        bool trigger = false;
        bool toSelf = true, toOther = true;
        GameObject* selfBody = nullptr;  // the rigidbody object `self` was attached to
        bool limited = false;            // the pair's enter is still being delivered
        Progress limit;
    };
    struct Slot {
        Collider* collider = nullptr;
        std::uint32_t generation = 1;
    };

    void Bind(Runtime& runtime);
    static PairKey MakeKey(std::uint64_t a, std::uint64_t b) {
        return a < b ? PairKey{a, b} : PairKey{b, a};
    }

    // Registry of live colliders by handle (index and generation).
    std::uint64_t RegisterCollider(Collider* collider);
    void UnregisterCollider(std::uint64_t handle);
    Collider* Resolve(std::uint64_t handle) const;
    void AddAttached(Collider* collider);
    void RemoveAttached(Collider* collider);
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddJoint(WheelJoint2D* joint);
    void RemoveJoint(WheelJoint2D* joint);
    void BodyGone(Rigidbody2D* body);
    b2Body* groundBody();

    // Contacts.
    void Record(const ContactEvent& event) { pending_.push_back(event); }
    bool muted() const { return muted_ > 0; }
    void TakePairs(Collider& collider, std::vector<PendingExit>& exits);
    PairMap::iterator ErasePair(PairMap::iterator it);
    void DeliverExits(const std::vector<PendingExit>& exits);
    void ProcessContacts();
    void DeliverEnter(const PairKey& key, const Pair& pair, const ContactEvent* event);
    void DeliverExit(const PendingExit& exit);
    void DeliverStay(const PairKey& key);
    // Calls `call` on the components of `self`'s object (and of its body's object), with
    // both colliders re-checked after every call. With `skipQuietStays`, components whose
    // OnTriggerStay is known to do nothing are passed over.
    template <class Valid, class Call>
    void DeliverToSide(std::uint64_t self, std::uint64_t other, GameObject* bodyHint,
                       const char* name, Valid valid, Call call, Progress* track = nullptr,
                       const Progress* limit = nullptr, bool skipQuietStays = false);
    bool ShouldCollide(const Collider& a, const Collider& b) const;

    // Wakes sleeping bodies whose touching state with `collider` (a static or sleeping
    // one) changed because it appeared or moved: Box2D re-tests only awake pairs.
    void WakeAround(Collider& collider, bool moved);
    void RefilterLayers(int layerA, int layerB);
    void CheckLayer(int layer) const;
    void WriteBack();
    void SyncCollider(Collider& collider, std::vector<std::uint64_t>& reattach);
    // Brings a body and the colliders on its own object in line with their transform.
    void SyncBody(Rigidbody2D& body, std::vector<std::uint64_t>& reattach);
    void Reattach(const std::vector<std::uint64_t>& handles);

    Runtime* runtime_ = nullptr;
    EventToken stepToken_ = 0;
    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    Vector2 gravity_{0.0f, -9.81f};
    int velocityIterations_ = kDefaultVelocityIterations;
    int positionIterations_ = kDefaultPositionIterations;
    std::array<std::uint32_t, kLayerCount> masks_;
    bool autoSyncTransforms_ = true;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Collider*> attached_;
    std::vector<Collider*> followers_;  // attached colliders not on their body's own object
    std::vector<Rigidbody2D*> bodies_;
    std::vector<WheelJoint2D*> joints_;

    std::vector<ContactEvent> pending_;
    std::vector<ContactEvent> batch_;
    PairMap pairs_;
    std::vector<Touched> touched_;
    std::vector<PairKey> stays_;
    std::vector<Rigidbody2D*> nested_;
    bool entering_ = false;  // an enter delivery runs for enteringKey_
    PairKey enteringKey_;
    Progress enteringProgress_;
    long long batchIndex_ = 0;
    long long stepIndex_ = 0;
    int muted_ = 0;
    bool stepping_ = false;
    bool processing_ = false;
};

}  // namespace Platform
