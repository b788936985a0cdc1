/*
 * Gives the physics tests a fixture that owns a runtime, builders for simple bodies, and a probe
 * that records contact callbacks. A test builds objects, attaches probes, advances whole frames,
 * and then reads the probes' counters or the journal. Probes made through the fixture write to one
 * journal, so its order shows how callbacks on different objects followed each other.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/scene/Runtime.h"

namespace PhysicsTesting {

using namespace Platform;

// Used both as the fixed step and as the frame time; with the two equal, a frame makes one step,
// so Frames(60) simulates one second.
constexpr double kStep = 1.0 / 60.0;

// Records every contact callback its object gets as "<object>:<Callback>:<other object>"
// in a shared journal, counts them, and runs optional hooks.
class ContactProbe : public Component {
public:
    // The journal is borrowed and must outlive the probe. With null, the probe still counts and
    // runs its hooks but writes no entries.
    explicit ContactProbe(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnters;
        lastContactCount = c.contactCount();
        // A collision may arrive without contact points, so the first is read only when there is
        // one; otherwise the normal is reset and no value from an earlier collision lingers.
        lastNormal = c.contactCount() > 0 ? c.GetContact(0).normal : Vector2{};
        lastRelativeVelocity = c.relativeVelocity();
        lastOtherHadBody = c.rigidbody() != nullptr;
        Note("CollisionEnter", c.collider());
        // The hook runs last, so it already sees this collision in the counters, the last values
        // and the journal.
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionExit(const Collision& c) override {
        ++collisionExits;
        Note("CollisionExit", c.collider());
        if (onCollisionExit) onCollisionExit(c);
    }
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnters;
        Note("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    // Stay has a counter and journal entries but no hook. It can repeat while an overlap lasts, so
    // tests should not expect a single entry.
    void OnTriggerStay(Collider& other) override {
        ++triggerStays;
        Note("TriggerStay", other);
    }
    void OnTriggerExit(Collider& other) override {
        ++triggerExits;
        Note("TriggerExit", other);
        if (onTriggerExit) onTriggerExit(other);
    }

    int collisionEnters = 0, collisionExits = 0;
    int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    int lastContactCount = 0;
    Vector2 lastNormal, lastRelativeVelocity;
    bool lastOtherHadBody = false;
    std::function<void(const Collision&)> onCollisionEnter, onCollisionExit;
    std::function<void(Collider&)> onTriggerEnter, onTriggerExit;

private:
    // The probe's own object comes first: a probe on "ball" touching "ground" writes
    // "ball:CollisionEnter:ground".
    void Note(const char* what, const Collider& other) {
        if (journal_ != nullptr) {
            journal_->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
        }
    }
    std::vector<std::string>* journal_;
};

// A runtime with one physics step per 1/60 s frame, and builders for common objects.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { runtime.clock().SetFixedDeltaTime(kStep); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kStep);
    }
    PhysicsWorld& world() { return PhysicsWorld::For(runtime); }

    // A static box (no rigidbody).
    GameObject* Box(const std::string& name, Vector2 position, Vector2 size, int layer = 0) {
        // Layer and position are set before the collider is added, so it starts out on its final
        // layer and in its final place.
        GameObject* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(position);
        o->AddComponent<BoxCollider2D>().SetSize(size);
        return o;
    }
    // A dynamic circle.
    GameObject* Ball(const std::string& name, Vector2 position, float radius = 0.5f,
                     int layer = 0) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(position);
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>().SetRadius(radius);
        return o;
    }
    // A dynamic box.
    GameObject* Crate(const std::string& name, Vector2 position, Vector2 size = {1, 1}) {
        // No layer is set here, so a crate keeps the layer that GameObject::Create gives it.
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(position);
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<BoxCollider2D>().SetSize(size);
        return o;
    }
    ContactProbe& Probe(GameObject* o) { return o->AddComponent<ContactProbe>(&journal); }

    std::vector<std::string> journal;  // declared first: it outlives the runtime's teardown
    Runtime runtime;
};

// Counts exact matches of a whole entry, wherever they stand in the journal. It is inline because
// several test sources include this header.
inline int Count(const std::vector<std::string>& journal, const std::string& entry) {
    int n = 0;
    for (const auto& e : journal) n += e == entry ? 1 : 0;
    return n;
}

}  // namespace PhysicsTesting
