/*
 * Stress test for the pairing of contact callbacks. Each seed drives an arena of balls, walls and
 * a trigger zone through 600 frames while random operations, and the callbacks themselves, move,
 * disable, relayer, destroy and create objects. Probes write each callback to a shared journal.
 * Once the Runtime is gone and has delivered its last exits, PairChecker replays the journal and
 * demands that enters and exits alternate for each pair and that none stays open.
 */
#include <map>
#include <random>
#include <sstream>

#include "PhysicsTestSupport.h"

using namespace PhysicsTesting;

namespace {

// Replays a journal of "self:Callback:other" entries and checks that every pair of
// objects goes out -> Enter -> (Stay, triggers only)* -> Exit -> out, never in both
// kinds at once.
class PairChecker {
public:
    // Splits an entry and moves its pair to the next state. For "ball3:TriggerEnter:zone" the
    // middle part begins with Trigger, so 7 characters are dropped and "Enter" is left; for
    // Collision it is 9.
    void Feed(const std::string& entry) {
        std::string self, what, other;
        std::stringstream in(entry);
        std::getline(in, self, ':');
        std::getline(in, what, ':');
        std::getline(in, other, ':');
        bool trigger = what.rfind("Trigger", 0) == 0;
        std::string kind = trigger ? "trigger" : "collision";
        std::string phase = what.substr(trigger ? 7 : 9);
        // The key is ordered, so the two sides of one contact are followed separately. A pair seen
        // for the first time starts outside. Names serve as identity, so two objects must not
        // share one.
        State& s = states_[{self, other}];
        std::string where = entry + " (entry " + std::to_string(seen_++) + ")";
        if (phase == "Enter") {
            if (s.in) Fail("enter while in: " + where);
            s.in = true;
            s.trigger = trigger;
        } else if (phase == "Stay") {
            if (!s.in || !s.trigger || !trigger) Fail("stay outside a trigger pair: " + where);
        } else if (phase == "Exit") {
            // The exit must be of the same kind as the enter, so a collider that switches to
            // trigger in mid-contact has to end its collision pair first.
            if (!s.in || s.trigger != trigger) Fail("exit without its enter: " + where);
            s.in = false;
        }
        (void)kind;
    }
    // Counts the sides that had an enter without an exit; it must be zero once everything is torn
    // down.
    int open() const {
        int n = 0;
        for (const auto& [key, s] : states_) n += s.in ? 1 : 0;
        return n;
    }
    int failures() const { return failures_; }
    std::size_t pairs() const { return states_.size(); }

private:
    // The kind recorded in trigger is that of the latest enter and has meaning only while in is
    // true.
    struct State {
        bool in = false;
        bool trigger = false;
    };
    void Fail(const std::string& what) {
        // Reports just the first five problems to keep the output readable, while the count goes
        // on.
        if (failures_++ < 5) ADD_FAILURE() << what;
    }
    std::map<std::pair<std::string, std::string>, State> states_;
    int failures_ = 0;
    int seen_ = 0;
};

}  // namespace

class ContactChurn : public ::testing::TestWithParam<unsigned> {};

TEST_P(ContactChurn, EveryPairEntersAndExitsInTurnUnderRandomChanges) {
    // Declared outside the inner block because the probes still write to it while the Runtime is
    // being destroyed.
    std::vector<std::string> journal;
    int enters = 0;
    {
        Runtime runtime;
        runtime.clock().SetFixedDeltaTime(kStep);
        // All random choices draw from this one engine, so a failing seed repeats the same
        // sequence of draws.
        std::mt19937 random(GetParam());
        auto chance = [&](int percent) {
            return std::uniform_int_distribution<int>(0, 99)(random) < percent;
        };
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        // Balls change between layers 0 and 8 and the zone is on 9, so a change of layer also
        // starts or ends overlaps with the zone.
        Physics::IgnoreLayerCollision(8, 9);

        auto wall = [&](const char* name, Vector2 at, Vector2 size) {
            GameObject* o = GameObject::Create(name);
            o->transform().SetPosition(at);
            o->AddComponent<BoxCollider2D>().SetSize(size);
            o->AddComponent<ContactProbe>(&journal);
        };
        // The side walls' inner faces are at x = -5.5 and 5.5. Balls appear within 5 of the middle
        // with a radius of at most 0.5, so they never start inside a wall.
        wall("floor", {0, -0.5f}, {12, 1});
        wall("left", {-6, 5}, {1, 12});
        wall("right", {6, 5}, {1, 12});
        GameObject* zone = GameObject::Create("zone");
        zone->SetLayer(9);
        zone->transform().SetPosition({0, 2});
        zone->AddComponent<BoxCollider2D>().SetSize({4, 3});
        zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        zone->AddComponent<ContactProbe>(&journal);

        std::vector<GameObject*> balls;
        int serial = 0;
        std::function<void()> spawn;
        spawn = [&] {
            // The serial number is never reused, which gives each ball its own name and keeps its
            // history apart from that of destroyed ones.
            GameObject* o = GameObject::Create("ball" + std::to_string(serial++));
            o->transform().SetPosition({uniform(-5, 5), uniform(0.5f, 8)});
            o->AddComponent<Rigidbody2D>();
            o->AddComponent<CircleCollider2D>().SetRadius(uniform(0.2f, 0.5f));
            auto& probe = o->AddComponent<ContactProbe>(&journal);
            // Callbacks change the world under the delivery, now and then.
            probe.onCollisionEnter = [&, o](const Collision& c) {
                if (c.gameObject().name().rfind("ball", 0) == 0 && chance(10)) {
                    c.gameObject().SetActive(false);
                }
                if (chance(5)) o->SetLayer(o->layer() == 8 ? 0 : 8);
                if (chance(3)) GameObject::Destroy(o);
            };
            probe.onTriggerEnter = [&, o](Collider& other) {
                if (chance(10)) other.SetEnabled(false);
                if (chance(10)) o->GetComponent<CircleCollider2D>()->SetRadius(uniform(0.2f, 0.5f));
            };
            probe.onTriggerExit = [&, o](Collider&) {
                if (chance(5)) o->GetComponent<Collider>()->SetIsTrigger(false);
            };
            balls.push_back(o);
        };
        for (int i = 0; i < 30; ++i) spawn();

        for (int frame = 0; frame < 600; ++frame) {
            // Balls destroyed by a callback or by the last operation leave dangling pointers in
            // the list. They must be dropped before the loop below reads from them.
            std::erase_if(balls, [&](GameObject* b) { return !runtime.IsAlive(b); });
            // Keep the arena busy: what fell out comes back from the top, and more balls
            // come while few are active.
            int active = 0;
            for (GameObject* b : balls) {
                active += b->activeInHierarchy() ? 1 : 0;
                if (b->transform().position().y < -2) {
                    b->transform().SetPosition({uniform(-5, 5), 8});
                    // Without this the ball would return with all the speed gained in its fall.
                    b->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
                }
            }
            if (active < 20) spawn();
            if (!balls.empty()) {
                GameObject* b =
                    balls[std::uniform_int_distribution<std::size_t>(0, balls.size() - 1)(random)];
                // One operation per frame. Toggling activity and teleporting own two numbers each,
                // so they come up 20 percent of the time and the others 10.
                int op = std::uniform_int_distribution<int>(0, 9)(random);
                switch (op) {
                    case 0:
                    case 9:
                        b->SetActive(!b->activeSelf());
                        break;
                    case 1: {
                        Collider* c = b->GetComponent<Collider>();
                        c->SetEnabled(!c->enabled());
                        break;
                    }
                    case 2:
                        b->SetLayer(b->layer() == 8 ? 0 : 8);
                        break;
                    case 3:
                    case 8:
                        b->transform().SetPosition({uniform(-5, 5), uniform(0.5f, 6)});
                        break;
                    case 4: {
                        Collider* c = b->GetComponent<Collider>();
                        c->SetIsTrigger(!c->isTrigger());
                        break;
                    }
                    case 5:
                        // The pointer stays in the list until the next frame's clean-up, so
                        // nothing after this may use b.
                        GameObject::DestroyImmediate(b);
                        break;
                    case 6:
                        spawn();
                        break;
                    case 7:
                        zone->transform().SetPosition({uniform(-3, 3), uniform(1, 4)});
                        break;
                    default:
                        break;
                }
            }
            runtime.Frame(kStep);
        }
        // Counted before the teardown, which adds only exits. Both sides write an entry, so a
        // contact between two probed objects counts twice.
        for (const auto& e : journal)
            enters += e.find(":TriggerEnter:") != std::string::npos ||
                      e.find(":CollisionEnter:") != std::string::npos;
    }  // teardown delivers the exits of whatever still touches

    PairChecker checker;
    for (const auto& e : journal) checker.Feed(e);
    EXPECT_EQ(checker.failures(), 0);
    EXPECT_EQ(checker.open(), 0);
    // Without these minimums, a run in which nothing touched would pass with an empty journal.
    EXPECT_GT(enters, 100);  // the churn did exercise contacts
    EXPECT_GT(checker.pairs(), 50u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ContactChurn, ::testing::Values(1234u, 7u, 99u, 2024u, 31337u));
