/*
 * Runs a Box2D world in step with the scene. Each step carries changed transforms into Box2D,
 * connects and tunes joints, advances the simulation, writes the bodies' places back and then
 * tells components which contacts began, ended or went on. Contacts met while Box2D steps are
 * recorded as events that name colliders by handle; ProcessContacts later counts them per collider
 * pair and delivers the callbacks. Those callbacks may destroy or change anything, so pairs and
 * handles are looked up again around each call. Overlap and line queries read the same Box2D
 * fixtures, after a transform sync when automatic syncing is on.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/physics/Box2DSupport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/scene/Runtime.h"

namespace Platform {

// Box2D's hooks: contacts are recorded (never delivered) while the world steps, pairs are
// filtered by the layer matrix, and joints or fixtures Box2D frees are forgotten.
class PhysicsWorld::Callbacks : public b2ContactListener,
                                public b2ContactFilter,
                                public b2DestructionListener {
public:
    explicit Callbacks(PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override { Capture(contact, true); }
    void EndContact(b2Contact* contact) override { Capture(contact, false); }

    // Takes the place of Box2D's own category and mask filter, so the layer matrix decides. A
    // fixture without a collider collides with everything.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        Collider* a = ColliderOf(fixtureA);
        Collider* b = ColliderOf(fixtureB);
        return a == nullptr || b == nullptr || world_.ShouldCollide(*a, *b);
    }

    // Box2D calls this when destroying a body also frees its joints. The pointer is compared
    // first, so an owner that already holds a different joint keeps it.
    void SayGoodbye(b2Joint* joint) override {
        auto* owner = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer);
        if (owner != nullptr && owner->joint_ == joint) owner->joint_ = nullptr;
    }

    // Called for fixtures that go down together with their body. Dropping the pointer keeps the
    // collider from using freed memory later.
    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
    }

private:
    // Runs inside Box2D's step, where the world is locked, so it copies what a callback will need
    // and calls no component. Handles are stored instead of pointers because a collider may be
    // gone by the time the event is read.
    void Capture(b2Contact* contact, bool begin) {
        // While muted, neither begins nor ends are recorded, so the touch counts in the pair table
        // stay as they were.
        if (world_.muted()) return;
        Collider* a = ColliderOf(contact->GetFixtureA());
        Collider* b = ColliderOf(contact->GetFixtureB());
        if (a == nullptr || b == nullptr) return;
        ContactEvent event;
        event.begin = begin;
        event.a = a->handle_;
        event.b = b->handle_;
        if (begin) {
            b2Body* bodyA = contact->GetFixtureA()->GetBody();
            b2Body* bodyB = contact->GetFixtureB()->GetBody();
            const b2Manifold* manifold = contact->GetManifold();
            if (manifold->pointCount > 0) {
                b2WorldManifold world;
                contact->GetWorldManifold(&world);
                event.normal = FromB2(world.normal);
                event.pointCount = std::min(manifold->pointCount, 2);
                for (int i = 0; i < event.pointCount; ++i) {
                    event.points[i] = FromB2(world.points[i]);
                    event.separations[i] = world.separations[i];
                    // Velocity at the contact point includes the body's spin. Contacts found in
                    // Box2D's collision phase come before the solver, so this is the approach
                    // speed; read after the step it would already show the bounce.
                    event.velocityA[i] =
                        FromB2(bodyA->GetLinearVelocityFromWorldPoint(world.points[i]));
                    event.velocityB[i] =
                        FromB2(bodyB->GetLinearVelocityFromWorldPoint(world.points[i]));
                }
            } else {
                // Without manifold points, as with a sensor, there is no place to measure at. The
                // velocities of the body centres go into slot 0, the slot DeliverEnter reads.
                event.velocityA[0] = FromB2(bodyA->GetLinearVelocity());
                event.velocityB[0] = FromB2(bodyB->GetLinearVelocity());
            }
        }
        world_.Record(event);
    }

    PhysicsWorld& world_;
};

namespace {

// The mask is made unsigned so that shifting -1 (all layers) brings in zeros. With mask 0x20 and
// layer 5, 0x20 >> 5 leaves 1, so the collider passes.
bool InMask(const Collider& c, int layerMask) {
    return (static_cast<std::uint32_t>(layerMask) >> c.gameObject().layer() & 1u) != 0;
}

// Writes the overlapping colliders of a query shape into `results`.
int OverlapShape(const b2World& world, const b2Shape& shape, Collider** results, int maxResults,
                 int layerMask) {
    // The query shape is already built in world coordinates, so it is tested under the identity
    // transform, while each fixture uses its body's.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    int count = 0;
    QueryWorld(world, box, [&](b2Fixture* fixture) {
        Collider* c = ColliderOf(fixture);
        if (c == nullptr || !InMask(*c, layerMask)) return true;
        // A collider can own several fixtures, such as the pieces of a polygon. One that is
        // already listed is skipped before the dearer exact test.
        for (int i = 0; i < count; ++i) {
            if (results[i] == c) return true;
        }
        if (!b2TestOverlap(&shape, 0, fixture->GetShape(), 0, identity,
                           fixture->GetBody()->GetTransform())) {
            return true;
        }
        // The first write is not checked against maxResults, so callers must pass at least 1.
        // Returning false once the array is full ends the query early.
        results[count++] = c;
        return count < maxResults;
    });
    return count;
}

// Keeps `results` sorted by fraction with one entry per collider, the nearest kept.
void InsertHit(RaycastHit2D* results, int& count, int maxResults, const RaycastHit2D& hit) {
    // If the collider already has an entry, a hit no nearer than it is dropped. Otherwise the old
    // entry is taken out, and the new one is inserted as if it were the first.
    for (int i = 0; i < count; ++i) {
        if (results[i].collider != hit.collider) continue;
        if (results[i].fraction <= hit.fraction) return;
        for (int j = i; j + 1 < count; ++j) results[j] = results[j + 1];
        --count;
        break;
    }
    if (count == maxResults && results[count - 1].fraction <= hit.fraction) return;
    // Insertion from the back; when the array is full, the farthest entry falls off. With room for
    // 3 and fractions 0.2, 0.5, 0.9, a hit at 0.3 moves 0.5 over 0.9 and leaves 0.2, 0.3, 0.5.
    int at = count < maxResults ? count : maxResults - 1;
    while (at > 0 && results[at - 1].fraction > hit.fraction) {
        results[at] = results[at - 1];
        --at;
    }
    results[at] = hit;
    if (count < maxResults) ++count;
}

// A null array is accepted when there is no room for results, since the queries then return 0
// without touching it.
void CheckResults(const void* results, int maxResults) {
    if (results == nullptr && maxResults > 0) {
        throw NullValueException("Physics query results array is null");
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // Every layer starts out colliding with every layer, itself included.
    masks_.fill(0xFFFFFFFFu);
    callbacks_ = std::make_unique<Callbacks>(*this);
    world_ = std::make_unique<b2World>(ToB2(gravity_));
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The step handler captures this world, so it must be removed before the world is gone.
    if (runtime_ != nullptr && stepToken_ != 0) runtime_->onPhysicsStep().Remove(stepToken_);
    // Components normally leave before the world; any still here forget it.
    for (const Slot& slot : slots_) {
        if (slot.collider == nullptr) continue;
        Collider* c = slot.collider;
        c->fixtures_.clear();
        c->host_ = nullptr;
        c->body_ = nullptr;
        c->attached_ = false;
        c->handle_ = 0;
        c->world_ = nullptr;
    }
    // Bodies and joints drop their Box2D pointers too, because the objects behind them are freed
    // with the world below.
    for (Rigidbody2D* body : bodies_) {
        body->body_ = nullptr;
        body->colliders_.clear();
        body->world_ = nullptr;
    }
    for (WheelJoint2D* joint : joints_) {
        joint->joint_ = nullptr;
        joint->registered_ = false;
        joint->world_ = nullptr;
    }
    // Freed explicitly while the callbacks object it points to still exists, whatever the order of
    // the members.
    world_.reset();
}

// A null runtime_ marks a world that is not bound yet. Binding on first use adds the step handler
// once, and later calls just return the service.
PhysicsWorld& PhysicsWorld::For(Runtime& runtime) {
    PhysicsWorld& world = runtime.GetService<PhysicsWorld>();
    if (world.runtime_ == nullptr) world.Bind(runtime);
    return world;
}

PhysicsWorld& PhysicsWorld::Current() {
    return For(Runtime::Current());
}

void PhysicsWorld::Bind(Runtime& runtime) {
    runtime_ = &runtime;
    // The step length is read from the clock at each step, so a changed fixed step takes effect
    // without binding again.
    stepToken_ = runtime.onPhysicsStep().Add(
        [this] { Step(static_cast<float>(runtime_->clock().fixedDeltaTime())); });
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    gravity_ = gravity;
    world_->SetGravity(ToB2(gravity));
    // Box2D leaves sleeping bodies asleep when gravity changes; without this, a resting body would
    // hang where it is under the new gravity.
    for (Rigidbody2D* body : bodies_) {
        if (body->bodyType_ == RigidbodyType2D::Dynamic) body->body_->SetAwake(true);
    }
}

// Counts below 1 are raised to 1, so the solver runs at least one pass of each kind.
void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    velocityIterations_ = std::max(1, velocityIterations);
    positionIterations_ = std::max(1, positionIterations);
}

// Guards both the array index into masks_ and the bit shifts, which are undefined for a 32-bit
// value at 32 or more.
void PhysicsWorld::CheckLayer(int layer) const {
    if (layer < 0 || layer >= kLayerCount) {
        throw IndexOutOfRangeException("Layer " + std::to_string(layer) + " is outside 0..31");
    }
}

// The matrix is kept symmetric: for layers 3 and 5, bit 5 of row 3 and bit 3 of row 5 change
// together. ShouldCollide relies on this when it reads a single row.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    std::uint32_t before = masks_[layerA];
    if (ignore) {
        masks_[layerA] &= ~(1u << layerB);
        masks_[layerB] &= ~(1u << layerA);
    } else {
        masks_[layerA] |= 1u << layerB;
        masks_[layerB] |= 1u << layerA;
    }
    // Comparing one row is enough because of the symmetry. An unchanged setting skips the
    // refiltering and wakes nobody.
    if (masks_[layerA] != before) RefilterLayers(layerA, layerB);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return (masks_[layerA] >> layerB & 1u) == 0;
}

int PhysicsWorld::GetLayerCollisionMask(int layer) const {
    CheckLayer(layer);
    // A layer that collides with all 32 layers comes back as -1, because the mask is returned as a
    // signed int.
    return static_cast<int>(masks_[layer]);
}

bool PhysicsWorld::ShouldCollide(const Collider& a, const Collider& b) const {
    return (masks_[a.gameObject().layer()] >> b.gameObject().layer() & 1u) != 0;
}

void PhysicsWorld::RefilterLayers(int layerA, int layerB) {
    for (std::size_t i = 0; i < attached_.size(); ++i) {
        Collider* c = attached_[i];
        int layer = c->gameObject().layer();
        if (layer != layerA && layer != layerB) continue;
        // Refilter makes Box2D check the existing contacts against the new matrix and look for
        // pairs that were filtered out before. Contacts between sleeping bodies are not updated,
        // so WakeAround then wakes the overlapping bodies that may now collide.
        for (b2Fixture* f : c->fixtures_) f->Refilter();
        WakeAround(*c, false);
    }
}

// --- registries ---------------------------------------------------------------------

std::uint64_t PhysicsWorld::RegisterCollider(Collider* collider) {
    std::uint32_t index;
    // Freed slots are reused, the last freed first, so the table grows only when none is free.
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].collider = collider;
    // The generation fills the upper 32 bits and the slot index the lower 32. Slot 5 in generation
    // 2 gives 0x0000000200000005.
    return static_cast<std::uint64_t>(slots_[index].generation) << 32 | index;
}

// Raising the generation makes every handle given out earlier for this slot stale. A second call
// with the same handle then returns at the check, so a slot cannot enter the free list twice.
void PhysicsWorld::UnregisterCollider(std::uint64_t handle) {
    auto index = static_cast<std::uint32_t>(handle & 0xFFFFFFFFu);
    if (index >= slots_.size() || slots_[index].generation != handle >> 32) return;
    slots_[index].collider = nullptr;
    ++slots_[index].generation;
    freeSlots_.push_back(index);
}

// Gives null for a handle whose collider has left, even when its slot now holds another one.
// Callers can therefore keep handles across callbacks and test them afterwards.
Collider* PhysicsWorld::Resolve(std::uint64_t handle) const {
    auto index = static_cast<std::uint32_t>(handle & 0xFFFFFFFFu);
    if (index >= slots_.size() || slots_[index].generation != handle >> 32) return nullptr;
    return slots_[index].collider;
}

void PhysicsWorld::AddAttached(Collider* collider) {
    collider->attachedIndex_ = attached_.size();
    attached_.push_back(collider);
    // Colliders on their rigidbody's own object are synced through SyncBody. The others, static
    // ones and those on child objects, go into followers_ to be checked one by one.
    if (!collider->sharesBodyTransform_) {
        collider->followerIndex_ = followers_.size();
        followers_.push_back(collider);
    }
}

// Removal moves the last entry into the gap and corrects its stored index, so it takes constant
// time but does not keep the order. Removing B from A, B, C leaves A, C with C at index 1.
void PhysicsWorld::RemoveAttached(Collider* collider) {
    std::size_t i = collider->attachedIndex_;
    if (i < attached_.size() && attached_[i] == collider) {
        attached_[i] = attached_.back();
        attached_[i]->attachedIndex_ = i;
        attached_.pop_back();
    }
    std::size_t f = collider->followerIndex_;
    // followerIndex_ means nothing for a collider that is not in this list; comparing the pointer
    // keeps another collider from being removed in its place.
    if (f < followers_.size() && followers_[f] == collider) {
        followers_[f] = followers_.back();
        followers_[f]->followerIndex_ = f;
        followers_.pop_back();
    }
}

void PhysicsWorld::AddBody(Rigidbody2D* body) {
    body->bodyIndex_ = bodies_.size();
    bodies_.push_back(body);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* body) {
    std::size_t i = body->bodyIndex_;
    // A body that is not listed, or no longer listed, is left alone, so repeated removal does no
    // harm to the list.
    if (i >= bodies_.size() || bodies_[i] != body) return;
    bodies_[i] = bodies_.back();
    bodies_[i]->bodyIndex_ = i;
    bodies_.pop_back();
}

void PhysicsWorld::AddJoint(WheelJoint2D* joint) {
    joints_.push_back(joint);
}

void PhysicsWorld::RemoveJoint(WheelJoint2D* joint) {
    std::erase(joints_, joint);
}

// Losing the connected body makes the joint forget it. Losing the joint's own body only
// disconnects, and connected_ is kept, so Step can try to connect again later.
void PhysicsWorld::BodyGone(Rigidbody2D* body) {
    for (WheelJoint2D* joint : joints_) {
        if (joint->connected_ == body) {
            joint->Disconnect();
            joint->connected_ = nullptr;
        } else if (joint->joint_ != nullptr && joint->attachedRigidbody() == body) {
            joint->Disconnect();
        }
    }
}

b2Body* PhysicsWorld::groundBody() {
    if (ground_ == nullptr) {
        // A default body definition is static and sits at the origin. The body is created on first
        // demand and then shared.
        b2BodyDef def;
        ground_ = world_->CreateBody(&def);
    }
    return ground_;
}

// --- contacts -------------------------------------------------------------------------

PhysicsWorld::PairMap::iterator PhysicsWorld::ErasePair(PairMap::iterator it) {
    // pairCount_ must match the collider's entries in the table, because TakePairs trusts it to
    // skip the search. A side that has already left resolves to null and has no count to correct.
    if (Collider* a = Resolve(it->first.lo)) --a->pairCount_;
    if (Collider* b = Resolve(it->first.hi)) --b->pairCount_;
    return pairs_.erase(it);
}

// Removes every pair of the collider and notes an exit for those whose enter was delivered.
// Nothing is called here, so the caller decides when the exits go out.
void PhysicsWorld::TakePairs(Collider& collider, std::vector<PendingExit>& exits) {
    if (collider.pairCount_ <= 0) return;
    std::uint64_t self = collider.handle_;
    GameObject* body = collider.body_ != nullptr ? &collider.body_->gameObject() : nullptr;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const PairKey& key = it->first;
        if (key.lo != self && key.hi != self) {
            ++it;
            continue;
        }
        const Pair& pair = it->second;
        if (pair.entered) {
            PendingExit exit;
            exit.self = self;
            exit.other = key.lo == self ? key.hi : key.lo;
            exit.trigger = pair.trigger;
            // In `sides`, bit 1 stands for the lo collider and bit 2 for the hi one, and 3 -
            // selfBit is the opposite bit. If self is hi and sides is 1, only the other side was
            // told of the enter, so only it gets an exit.
            std::uint8_t selfBit = key.lo == self ? 1 : 2;
            exit.toSelf = (pair.sides & selfBit) != 0;
            exit.toOther = (pair.sides & (3 - selfBit)) != 0;
            exit.selfBody = body;
            // The pair is being torn down from within its own enter callbacks. The exit must then
            // stop at the component the enter had reached, or later ones would get an exit without
            // an enter.
            if (entering_ && enteringKey_ == key) {
                exit.limited = true;
                exit.limit = enteringProgress_;
            }
            exits.push_back(exit);
        }
        it = ErasePair(it);
    }
}

void PhysicsWorld::DeliverExits(const std::vector<PendingExit>& exits) {
    for (const PendingExit& exit : exits) DeliverExit(exit);
}

// Calls one callback on the components of the collider's object, then on those of its rigidbody's
// object if that is a different one. `track` records how far delivery got, and `limit` ends it at
// a point recorded earlier. `bodyHint` stands in for the rigidbody's object once the collider is
// detached from it.
template <class Valid, class Call>
void PhysicsWorld::DeliverToSide(std::uint64_t self, std::uint64_t other, GameObject* bodyHint,
                                 const char* name, Valid valid, Call call, Progress* track,
                                 const Progress* limit, bool skipQuietStays) {
    Collider* me = Resolve(self);
    if (me == nullptr || runtime_ == nullptr) return;
    GameObject* objects[2] = {&me->gameObject(), nullptr};
    GameObject* body = me->body_ != nullptr ? &me->body_->gameObject() : bodyHint;
    if (body != objects[0]) objects[1] = body;
    // The limit concerns only the side whose enter was interrupted. A side that had finished its
    // enter gets its exit on every component.
    if (limit != nullptr && limit->side != self) limit = nullptr;
    for (GameObject* object : objects) {
        if (object == nullptr) continue;
        // The checks hold until a call runs someone's code; passed-over components run none.
        bool checked = false;
        Collider* mine = nullptr;
        Collider* theirs = nullptr;
        // The component count is read afresh in each round, since a callback may add or remove
        // components.
        for (std::size_t i = 0;; ++i) {
            if (!checked) {
                if (!valid()) return;
                // A dead object ends only its own round, and the rigidbody's object may still be
                // served. A pair that is no longer valid ends the whole delivery.
                if (!runtime_->IsAlive(object)) break;
                mine = Resolve(self);
                theirs = Resolve(other);
                if (i < object->componentCount() && (mine == nullptr || theirs == nullptr)) {
                    return;
                }
                checked = true;
            }
            if (i >= object->componentCount()) break;
            Component* component = object->GetComponentAt(i);
            if (skipQuietStays && component->noTriggerStay_) continue;
            // Recorded before the call, so an exit caused inside this very callback still includes
            // the component that is running.
            if (track != nullptr) *track = {self, object, i};
            runtime_->Invoke(*component, name, [&] { call(*component, *mine, *theirs); });
            checked = false;
            if (limit != nullptr && limit->object == object && limit->index == i) return;
        }
    }
}

namespace {

// Static colliders and bodies that are not simulating count as standing still.
Vector2 BodyVelocity(const Collider& c) {
    Rigidbody2D* body = c.attachedRigidbody();
    return body != nullptr && body->isSimulating() ? body->velocity() : Vector2{};
}

}  // namespace

void PhysicsWorld::DeliverEnter(const PairKey& key, const Pair& pair, const ContactEvent* event) {
    auto valid = [this, key] {
        auto it = pairs_.find(key);
        return it != pairs_.end() && it->second.entered;
    };
    std::uint64_t sides[2][2] = {{key.lo, key.hi}, {key.hi, key.lo}};
    // While this is set, TakePairs can tell that it is removing the pair being entered and copy
    // the progress made so far.
    entering_ = true;
    enteringKey_ = key;
    enteringProgress_ = {};
    for (int s = 0; s < 2; ++s) {
        std::uint64_t self = sides[s][0];
        // Looked up again for each side: if the first side's callbacks ended the pair, the second
        // hears nothing and is owed no exit.
        auto it = pairs_.find(key);
        if (it == pairs_.end() || !it->second.entered) break;
        it->second.sides |= static_cast<std::uint8_t>(1 << s);  // this side is owed an exit now
        if (pair.trigger) {
            DeliverToSide(
                self, sides[s][1], nullptr, "OnTriggerEnter", valid,
                [](Component& c, Collider&, Collider& other) { c.OnTriggerEnter(other); },
                &enteringProgress_);
            continue;
        }
        DeliverToSide(
            self, sides[s][1], nullptr, "OnCollisionEnter", valid,
            [event, self](Component& c, Collider& mine, Collider& other) {
                Collision collision(other, mine);
                // Without a begin event in this batch, the collision is delivered with no points
                // and no relative velocity set.
                if (event != nullptr) {
                    bool selfIsA = event->a == self;
                    // Box2D's normal points from A to B, while the receiver wants the direction it
                    // is pushed in. For a box A standing on ground B the normal is (0, -1), so A
                    // receives (0, 1) and B receives (0, -1).
                    Vector2 normal = selfIsA ? -event->normal : event->normal;
                    for (int i = 0; i < event->pointCount; ++i) {
                        collision.AddContact({event->points[i], normal, event->separations[i]});
                    }
                    Vector2 vSelf = selfIsA ? event->velocityA[0] : event->velocityB[0];
                    Vector2 vOther = selfIsA ? event->velocityB[0] : event->velocityA[0];
                    // The velocity is the other side's as seen by the receiver. Falling at (0, -5)
                    // onto static ground gives the falling object (0, 5).
                    collision.SetRelativeVelocity(vOther - vSelf);
                }
                c.OnCollisionEnter(collision);
            },
            &enteringProgress_);
    }
    entering_ = false;
}

void PhysicsWorld::DeliverExit(const PendingExit& exit) {
    auto valid = [] { return true; };  // both colliders are re-checked before every call
    struct Side {
        std::uint64_t self, other;
        GameObject* hint;
        bool owed;
    };
    // Only the first side carries a body hint, as it is the collider being taken out and may have
    // lost its body by now.
    Side sides[2] = {{exit.self, exit.other, exit.selfBody, exit.toSelf},
                     {exit.other, exit.self, nullptr, exit.toOther}};
    const Progress* limit = exit.limited ? &exit.limit : nullptr;
    for (const Side& side : sides) {
        if (!side.owed) continue;
        if (exit.trigger) {
            DeliverToSide(
                side.self, side.other, side.hint, "OnTriggerExit", valid,
                [](Component& c, Collider&, Collider& other) { c.OnTriggerExit(other); }, nullptr,
                limit);
        } else {
            DeliverToSide(
                side.self, side.other, side.hint, "OnCollisionExit", valid,
                [](Component& c, Collider& mine, Collider& other) {
                    Collision collision(other, mine);
                    // An exit has no contact point to measure at, so it uses the bodies' linear
                    // velocities at the moment of delivery.
                    collision.SetRelativeVelocity(BodyVelocity(other) - BodyVelocity(mine));
                    c.OnCollisionExit(collision);
                },
                nullptr, limit);
        }
    }
}

void PhysicsWorld::DeliverStay(const PairKey& key) {
    // Both sides share this check, so a pair ended by the first side's callbacks sends no stay to
    // the second.
    auto valid = [this, key] {
        auto it = pairs_.find(key);
        return it != pairs_.end() && it->second.entered;
    };
    auto call = [](Component& c, Collider&, Collider& other) { c.OnTriggerStay(other); };
    DeliverToSide(key.lo, key.hi, nullptr, "OnTriggerStay", valid, call, nullptr, nullptr, true);
    DeliverToSide(key.hi, key.lo, nullptr, "OnTriggerStay", valid, call, nullptr, nullptr, true);
}

void PhysicsWorld::ProcessContacts() {
    // Makes Step throw when a callback tries to run another step from here.
    processing_ = true;
    batch_.clear();
    batch_.swap(pending_);  // what callbacks cause from here on belongs to the next step
    ++batchIndex_;
    touched_.clear();

    // Count touching fixture contacts per collider pair over the whole batch, so that a
    // shape rebuilt between steps (an end, then a begin) changes nothing.
    for (std::size_t i = 0; i < batch_.size(); ++i) {
        const ContactEvent& e = batch_[i];
        PairKey key = MakeKey(e.a, e.b);
        PairMap::iterator it;
        if (e.begin) {
            Collider* a = Resolve(e.a);
            Collider* b = Resolve(e.b);
            // A begin for a collider that has since left is dropped, so the table gains no entry
            // that nobody would remove.
            if (a == nullptr || b == nullptr) continue;
            bool inserted;
            std::tie(it, inserted) = pairs_.try_emplace(key);
            if (inserted) {
                ++a->pairCount_;
                ++b->pairCount_;
            }
        } else {
            it = pairs_.find(key);
            // The pair was already taken out, for instance when its collider was detached, and its
            // exit has been dealt with there.
            if (it == pairs_.end()) continue;
        }
        Pair& pair = it->second;
        // The batch number marks pairs already seen in this round, so each enters touched_ once,
        // in the order of its first event, without a reset of old marks.
        if (pair.batch != batchIndex_) {
            pair.batch = batchIndex_;
            pair.touchedIndex = touched_.size();
            touched_.push_back({key, -1});
        }
        if (e.begin) {
            ++pair.count;
            // A later begin replaces an earlier one, so the enter describes the latest touch in
            // the batch. For a rebuilt shape the count goes 1, 0, 1, the pair stays entered, and
            // no callback follows.
            touched_[pair.touchedIndex].beginEvent = static_cast<int>(i);
        } else if (pair.count > 0) {
            --pair.count;
        }
    }

    for (std::size_t t = 0; t < touched_.size(); ++t) {
        Touched entry = touched_[t];
        // Callbacks for earlier entries may have removed this pair, so no iterator is kept from
        // the counting pass.
        auto it = pairs_.find(entry.key);
        if (it == pairs_.end()) continue;
        Pair& pair = it->second;
        if (pair.count > 0 && !pair.entered) {
            Collider* a = Resolve(entry.key.lo);
            Collider* b = Resolve(entry.key.hi);
            if (a == nullptr || b == nullptr) {
                ErasePair(it);
                continue;
            }
            pair.entered = true;
            // The kind is fixed when the pair is entered, so its exit matches its enter even if
            // isTrigger changes in between.
            pair.trigger = a->isTrigger() || b->isTrigger();
            pair.enteredStep = stepIndex_;
            // DeliverEnter gets a copy because a callback may erase the table entry.
            Pair copy = pair;
            DeliverEnter(entry.key, copy,
                         entry.beginEvent >= 0 ? &batch_[static_cast<std::size_t>(entry.beginEvent)]
                                               : nullptr);
        } else if (pair.count == 0) {
            PendingExit exit;
            exit.self = entry.key.lo;
            exit.other = entry.key.hi;
            exit.trigger = pair.trigger;
            exit.toSelf = (pair.sides & 1) != 0;
            exit.toOther = (pair.sides & 2) != 0;
            // The pair leaves the table before the exit goes out, so callbacks find it already
            // ended. A pair that began and ended within one batch was not entered and disappears
            // without any callback.
            bool entered = pair.entered;
            ErasePair(it);
            if (entered) DeliverExit(exit);
        }
    }

    // Keys are gathered first because callbacks may change the table during delivery. A trigger
    // entered in step 7 gets its first stay in step 8.
    stays_.clear();
    for (const auto& [key, pair] : pairs_) {
        if (pair.entered && pair.trigger && pair.enteredStep < stepIndex_) stays_.push_back(key);
    }
    for (std::size_t i = 0; i < stays_.size(); ++i) {
        PairKey key = stays_[i];
        auto it = pairs_.find(key);
        if (it == pairs_.end() || !it->second.entered) continue;
        DeliverStay(key);
    }
    processing_ = false;
}

// --- waking ---------------------------------------------------------------------------

void PhysicsWorld::WakeAround(Collider& collider, bool moved) {
    b2Body* host = collider.host_;
    if (host == nullptr || !host->IsEnabled()) return;
    // An awake moving body has its contacts updated by Box2D anyway. A static host does not count
    // as active there, so its sleeping neighbours have to be woken from here.
    if (host->GetType() != b2_staticBody && host->IsAwake()) return;

    auto owns = [&collider](const b2Fixture* f) { return ColliderOf(f) == &collider; };
    if (moved) {
        // Pairs that may have come apart: Box2D re-tests them only while one side is awake.
        for (b2ContactEdge* edge = host->GetContactList(); edge != nullptr; edge = edge->next) {
            b2Contact* contact = edge->contact;
            b2Body* other = edge->other;
            if (!contact->IsTouching() || other->IsAwake() || other->GetType() == b2_staticBody) {
                continue;
            }
            b2Fixture* fa = contact->GetFixtureA();
            b2Fixture* fb = contact->GetFixtureB();
            // The host may carry fixtures of other colliders, and their contacts are not this
            // collider's concern.
            if (!owns(fa) && !owns(fb)) continue;
            if (!b2TestOverlap(fa->GetShape(), contact->GetChildIndexA(), fb->GetShape(),
                               contact->GetChildIndexB(), fa->GetBody()->GetTransform(),
                               fb->GetBody()->GetTransform())) {
                // Only a pair that has really separated wakes its neighbour; one that still
                // overlaps lets it sleep on.
                other->SetAwake(true);
            }
        }
    }
    // Sleeping bodies it now overlaps without touching yet.
    for (b2Fixture* fixture : collider.fixtures_) {
        QueryWorld(*world_, fixture->GetAABB(0), [&](b2Fixture* found) {
            b2Body* other = found->GetBody();
            // Returning true here means going on to the next fixture, not that a match was found.
            if (other == host || other->IsAwake() || other->GetType() == b2_staticBody) return true;
            Collider* otherCollider = ColliderOf(found);
            if (otherCollider == nullptr || !ShouldCollide(collider, *otherCollider)) return true;
            if (!b2TestOverlap(fixture->GetShape(), 0, found->GetShape(), 0, host->GetTransform(),
                               other->GetTransform())) {
                return true;
            }
            for (b2ContactEdge* edge = other->GetContactList(); edge != nullptr;
                 edge = edge->next) {
                b2Contact* contact = edge->contact;
                bool same =
                    (contact->GetFixtureA() == fixture && contact->GetFixtureB() == found) ||
                    (contact->GetFixtureA() == found && contact->GetFixtureB() == fixture);
                // An existing touching contact has nothing new to report, so a body resting on
                // this collider is not disturbed.
                if (same && contact->IsTouching()) return true;
            }
            other->SetAwake(true);
            return true;
        });
    }
}

// --- stepping -------------------------------------------------------------------------

void PhysicsWorld::SyncCollider(Collider& c, std::vector<std::uint64_t>& reattach) {
    Transform& t = c.transform();
    unsigned long long version = t.version();
    GameObject* parent = c.gameObject().parent();
    // The transform's version and the parent seen last time are kept, so a collider that did not
    // change costs two comparisons.
    if (version == c.seenVersion_ && parent == c.seenParent_) return;
    c.seenVersion_ = version;
    c.seenParent_ = parent;
    Rigidbody2D* nearest = c.gameObject().GetComponentInParent<Rigidbody2D>();
    if (nearest != c.body_) {
        // Only noted here, because detaching can deliver exits and so run scene code while the
        // caller is still walking its list. Reattach does the work afterwards.
        reattach.push_back(c.handle_);
        return;
    }
    bool moved = false;
    if (c.ownsHost_) {
        b2Vec2 position = ToB2(t.position().xy());
        float angle = t.rotation() * kDegToRad;
        const b2Transform& xf = c.host_->GetTransform();
        // An unchanged place is not set again, and `moved` stays false, so no neighbour is tested
        // or woken for nothing.
        if (position != xf.p || angle != c.host_->GetAngle()) {
            c.host_->SetTransform(position, angle);
            moved = true;
        }
    }
    Affine2D frame = c.FrameIn(c.referenceTransform());
    // The frame holds scale and placement relative to the host body, which are built into the
    // fixtures, so a change means new ones. A static collider that only moved keeps its frame and
    // needs just the wake check. The tolerance keeps rounding noise from causing rebuilds.
    if (!frame.NearlyEquals(c.frame_)) {
        c.frame_ = frame;
        c.Rebuild();
    } else if (moved) {
        WakeAround(c, true);
    }
}

void PhysicsWorld::SyncBody(Rigidbody2D& body, std::vector<std::uint64_t>& reattach) {
    if (!body.SyncFromTransform()) return;
    // Colliders on the body's own object move exactly when it does; only their scale may
    // have changed.
    for (std::size_t i = 0; i < body.colliders_.size(); ++i) {
        Collider* c = body.colliders_[i];
        if (c->sharesBodyTransform_) SyncCollider(*c, reattach);
    }
}

void PhysicsWorld::SyncTransforms() {
    // Box2D's world is locked during its step, so bodies cannot be moved then.
    if (stepping_) return;
    std::vector<std::uint64_t> reattach;  // stays empty (no allocation) unless parenting changed
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* body = bodies_[i];
        if (body->simulating_) SyncBody(*body, reattach);
    }
    // Followers come after the bodies, so the overlap tests made for them see the bodies in their
    // new places.
    for (std::size_t i = 0; i < followers_.size(); ++i) SyncCollider(*followers_[i], reattach);
    Reattach(reattach);
}

void PhysicsWorld::Reattach(const std::vector<std::uint64_t>& handles) {
    for (std::uint64_t handle : handles) {
        Collider* c = Resolve(handle);
        if (c == nullptr) continue;
        c->Detach(true);
        // The exits sent by Detach may destroy or disable the collider, so it is resolved again
        // before it is attached.
        c = Resolve(handle);
        if (c != nullptr && c->isActiveAndEnabled()) c->Attach();
    }
}

void PhysicsWorld::WriteBack() {
    nested_.clear();
    for (Rigidbody2D* body : bodies_) {
        if (!body->simulating_) continue;
        if (body->parentBody_ != nullptr) {
            nested_.push_back(body);
            continue;
        }
        body->WriteBack(false);
    }
    if (nested_.empty()) return;
    // Bodies under other bodies go after them, outermost first, so each ends where its
    // own body is.
    auto depth = [](const Rigidbody2D* body) {
        // Counts the rigidbodies above this one. With A over B over C, B has depth 1 and C depth
        // 2, so B is written before C, while A was written in the first loop.
        int d = 0;
        for (const Rigidbody2D* p = body->parentBody_; p != nullptr; p = p->parentBody_) ++d;
        return d;
    };
    std::stable_sort(
        nested_.begin(), nested_.end(),
        [&](const Rigidbody2D* l, const Rigidbody2D* r) { return depth(l) < depth(r); });
    for (Rigidbody2D* body : nested_) body->WriteBack(true);
}

// The order matters: transforms and joints go in before the solver runs, results are written back
// next, and callbacks come last, when the scene shows the new places and Box2D accepts changes
// again.
void PhysicsWorld::Step(float dt) {
    if (stepping_ || processing_) {
        throw InvalidOperationException("A physics step cannot run inside another one");
    }
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(dt > 0)) return;
    ++stepIndex_;
    SyncTransforms();
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        WheelJoint2D* joint = joints_[i];
        if (!joint->isActiveAndEnabled()) continue;
        // A joint without its Box2D counterpart is tried again in each step, so it connects once
        // its bodies are available.
        if (joint->joint_ == nullptr) {
            joint->TryConnect();
        } else {
            joint->ApplySpring();
        }
    }
    for (Rigidbody2D* body : bodies_) {
        if (body->simulating_) body->PrepareStep(dt);
    }
    // Pairs for proxies moved or refiltered since the last step (teleports, layer changes)
    // are found now, so they take part in this step. The manager belongs to the
    // (non-const) world; Box2D only hands it out read-only.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();

    // Keeps SyncTransforms and a nested Step out while Box2D is working.
    stepping_ = true;
    world_->Step(dt, velocityIterations_, positionIterations_);
    stepping_ = false;

    for (Rigidbody2D* body : bodies_) {
        if (body->simulating_) body->FinishStep();
    }
    WriteBack();
    ProcessContacts();
}

// --- queries --------------------------------------------------------------------------

int PhysicsWorld::OverlapCircle(Vector2 point, float radius, Collider** results, int maxResults,
                                int layerMask) {
    CheckResults(results, maxResults);
    // Besides saving work, this keeps the promise to OverlapShape that there is room for at least
    // one result.
    if (maxResults <= 0) return 0;
    if (autoSyncTransforms_) SyncTransforms();
    b2CircleShape shape;
    shape.m_p = ToB2(point);
    // A negative, infinite or NaN radius becomes 0, which turns the query into a point test.
    shape.m_radius = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
    return OverlapShape(*world_, shape, results, maxResults, layerMask);
}

int PhysicsWorld::OverlapBox(Vector2 point, Vector2 size, float angle, Collider** results,
                             int maxResults, int layerMask) {
    CheckResults(results, maxResults);
    if (maxResults <= 0) return 0;
    if (autoSyncTransforms_) SyncTransforms();
    b2PolygonShape shape;
    // The size may be negative when it comes from OverlapArea. Corners (4, 1) and (0, 3) give
    // centre (2, 2) and size (-4, 2), hence half extents 2 and 1.
    shape.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, ToB2(point),
                   angle * kDegToRad);
    shape.m_radius = 0;  // exact box, without Box2D's polygon skin
    return OverlapShape(*world_, shape, results, maxResults, layerMask);
}

int PhysicsWorld::OverlapArea(Vector2 pointA, Vector2 pointB, Collider** results, int maxResults,
                              int layerMask) {
    return OverlapBox((pointA + pointB) * 0.5f, pointB - pointA, 0, results, maxResults, layerMask);
}

int PhysicsWorld::Linecast(Vector2 start, Vector2 end, RaycastHit2D* results, int maxResults,
                           int layerMask) {
    CheckResults(results, maxResults);
    if (maxResults <= 0) return 0;
    if (autoSyncTransforms_) SyncTransforms();
    Vector2 delta = end - start;
    float length = delta.magnitude();
    // Fixtures are gathered through the segment's bounding box and then cast one by one, because
    // Box2D's own ray cast does not report a shape that holds the start point.
    b2AABB box;
    box.lowerBound = {std::min(start.x, end.x), std::min(start.y, end.y)};
    box.upperBound = {std::max(start.x, end.x), std::max(start.y, end.y)};
    int count = 0;
    QueryWorld(*world_, box, [&](b2Fixture* fixture) {
        Collider* c = ColliderOf(fixture);
        if (c == nullptr || !InMask(*c, layerMask)) return true;
        RaycastHit2D hit;
        hit.collider = c;
        if (fixture->TestPoint(ToB2(start))) {
            hit.point = start;
            // There is no surface crossed at the start, so the normal points back along the
            // segment; a segment without length has no direction to use.
            hit.normal = length > 0 ? -(delta / length) : Vector2{};
        } else {
            // A segment of zero length can only find shapes that hold its start point, which was
            // tested above.
            if (length <= 0) return true;
            b2RayCastInput input;
            input.p1 = ToB2(start);
            input.p2 = ToB2(end);
            input.maxFraction = 1;
            b2RayCastOutput output;
            if (!fixture->RayCast(&output, input, 0)) return true;
            hit.fraction = output.fraction;
            hit.point = start + delta * output.fraction;
            hit.normal = FromB2(output.normal);
        }
        hit.distance = hit.fraction * length;
        InsertHit(results, count, maxResults, hit);
        // Fixtures arrive in no order of distance, so the query goes on even when the array is
        // full, as a later one may be nearer.
        return true;
    });
    return count;
}

}  // namespace Platform
