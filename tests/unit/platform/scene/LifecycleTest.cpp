/*
 * Pins down when components are created, enabled, started, stepped, disabled and destroyed as
 * objects change state and frames run. Many tests attach a Recorder, which writes "name.Callback"
 * entries to a journal, then drive the runtime by hand and compare the whole journal, so a
 * missing, extra or misplaced callback fails. Ticker only counts its steps. GameObject::Create
 * works on the current runtime, so each test makes a Runtime first, and the journal before that.
 * Frame(0.0) gives an update without a fixed step; Frame(Clock::kDefaultFixedDeltaTime) gives one
 * of each.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"

using namespace Platform;
using Journal = std::vector<std::string>;

namespace {
// Used where no step is expected at all, so it does not matter whether a fixed step falls into the
// frame.
constexpr double kFrame = 1.0 / 60.0;
}

TEST(Lifecycle, CreatedEnabledFirstFrameThenPerFrame) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>(journal, "a");
    // Both callbacks have run by the time AddComponent returns; no frame is needed.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    journal.clear();
    runtime.Frame(0.0);  // no fixed step: first frame, then per-frame
    runtime.Frame(0.0);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.Update"}));
    journal.clear();
    runtime.Frame(Clock::kDefaultFixedDeltaTime);  // one fixed step before the update
    EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update"}));
}

TEST(Lifecycle, FirstFrameComesBeforeFirstPhysicsStep) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject::Create("a")->AddComponent<Recorder>(journal, "a");
    journal.clear();
    // A fixed step is due in the very first frame, so Start has to run ahead of the physics step
    // and not merely ahead of Update.
    runtime.Frame(Clock::kDefaultFixedDeltaTime);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    // On an inactive object even Awake is held back, and the frame below must not trigger it.
    object->AddComponent<Recorder>(journal, "a");
    runtime.Frame(kFrame);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    // SetActive calls back at once, without a frame. The second activation brings only OnEnable,
    // because Awake runs once in a component's life.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST(Lifecycle, DeactivatingAnAncestorDisablesTheSubtreeAndSkipsItsSteps) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    GameObject* grandchild = GameObject::Create("grandchild", child);
    auto& ticker = grandchild->AddComponent<Ticker>();
    grandchild->AddComponent<Recorder>(journal, "g");
    runtime.Frame(Clock::kDefaultFixedDeltaTime);
    EXPECT_EQ(ticker.updates, 1);
    EXPECT_EQ(ticker.fixedUpdates, 1);

    journal.clear();
    root->SetActive(false);
    // One call on the root reaches a component two levels down before SetActive returns.
    EXPECT_EQ(journal, (Journal{"g.OnDisable"}));
    // activeSelf is the object's own switch and stays on; activeInHierarchy also needs every
    // ancestor to be on.
    EXPECT_TRUE(grandchild->activeSelf());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    runtime.Frame(Clock::kDefaultFixedDeltaTime);
    EXPECT_EQ(ticker.updates, 1);
    EXPECT_EQ(ticker.fixedUpdates, 1);

    // The grandchild is already inactive through the root, so switching the child off must not
    // report OnDisable a second time.
    child->SetActive(false);
    root->SetActive(true);  // child still off: grandchild stays inactive
    EXPECT_FALSE(grandchild->activeInHierarchy());
    child->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    // Four SetActive calls give one pair of entries, because callbacks follow changes of the
    // effective state and not the calls themselves.
    EXPECT_EQ(journal, (Journal{"g.OnDisable", "g.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentIsCreatedButNotEnabledOrStepped) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    auto& recorder = object->AddComponent<Recorder>(journal, "a");
    // Awake depends only on the object being active, while OnEnable, Start and the steps also need
    // the component to be enabled.
    recorder.SetEnabled(false);
    object->SetActive(true);
    runtime.Frame(kFrame);
    EXPECT_EQ(journal, (Journal{"a.Awake"}));
    recorder.SetEnabled(true);
    runtime.Frame(0.0);
    // Start was not used up by the earlier frame; it waits for the first frame in which the
    // component is enabled.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

// Switches its object off again from inside the activation that is still walking the subtree.
class SelfDeactivating : public Component {
public:
    void OnEnable() override { gameObject().SetActive(false); }
};

TEST(Lifecycle, DeactivationFromOnEnableLeavesConsistentState) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    root->AddComponent<SelfDeactivating>();
    GameObject* child = GameObject::Create("child", root);
    child->AddComponent<Recorder>(journal, "child");
    // The root's component runs first and turns the root off before the child is reached. The
    // child must then get neither Awake nor OnEnable, since an Awake without a real activation
    // would leave it half woken.
    root->SetActive(true);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(journal.empty());
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Recorder>(journal, "root");
    GameObject* child = GameObject::Create("child", root);
    child->AddComponent<Recorder>(journal, "child");
    runtime.Frame(0.0);
    journal.clear();

    // Asks for the destruction in the middle of a frame and notes whether the target is still
    // alive and marked right afterwards. It is created after root and child, so their updates come
    // first.
    struct Destroyer : Component {
        GameObject* target = nullptr;
        bool stillThere = false;
        void Update() override {
            GameObject::Destroy(target);
            GameObject::Destroy(target);  // twice is once
            stillThere = Runtime::Current().IsAlive(target) && target->destroyRequested();
        }
    };
    auto& destroyer = GameObject::Create("destroyer")->AddComponent<Destroyer>();
    destroyer.target = root;
    runtime.Frame(0.0);
    EXPECT_TRUE(destroyer.stillThere);
    // The object is gone once Frame returns, and its child goes with it although only the root was
    // named.
    EXPECT_FALSE(runtime.IsAlive(root));
    EXPECT_FALSE(runtime.IsAlive(child));
    // Updates of the frame ran; then disable everything, then destroy.
    EXPECT_EQ(journal, (Journal{"root.Update", "child.Update", "root.OnDisable", "child.OnDisable",
                                "root.OnDestroy", "child.OnDestroy"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    // Creates one object from inside Update, while the runtime is stepping its components; the
    // flag keeps later frames from adding more.
    struct Spawner : Component {
        Journal* journal = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            GameObject::Create("spawned")->AddComponent<Recorder>(*journal, "s");
        }
    };
    GameObject::Create("spawner")->AddComponent<Spawner>().journal = &journal;
    runtime.Frame(0.0);
    // Awake and OnEnable run inside AddComponent, but the new component gets no Start or Update in
    // the frame that made it.
    EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable"}));
    runtime.Frame(0.0);
    EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable", "s.Start", "s.Update"}));
}

TEST(Lifecycle, FailureInCallbackIsLoggedAndTheFrameGoesOn) {
    Runtime runtime;
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    std::vector<LogMessage> logged;
    // The echo setting is static and would carry over into other tests, so it is saved here and
    // put back below.
    bool echo = Log::Echo();
    Log::SetEcho(false);
    // The handler writes to a local vector by reference, so it has to be unsubscribed before that
    // vector goes away.
    EventToken token = Log::Subscribe([&](const LogMessage& m) { logged.push_back(m); });
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto& ticker = GameObject::Create("good")->AddComponent<Ticker>();
    runtime.Frame(0.0);
    runtime.Frame(0.0);
    Log::Unsubscribe(token);
    Log::SetEcho(echo);
    // The ticker is created after the throwing component, so a failure that ended the pass would
    // leave it at 0.
    EXPECT_EQ(ticker.updates, 2);
    // One message per frame: the failing component is not switched off and throws again in the
    // second frame.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].kind, LogKind::UncaughtFailure);
    EXPECT_EQ(logged[0].text, "boom");
    // The place is given as object name, component class and callback.
    EXPECT_EQ(logged[0].where, "bad/Thrower.Update");
}

TEST(Lifecycle, ApplicationPauseAndQuitReachActiveComponents) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    GameObject::Create("on")->AddComponent<Recorder>(journal, "on");
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>(journal, "off");
    off->SetActive(false);
    journal.clear();
    runtime.SetApplicationPaused(true);
    runtime.SetApplicationPaused(true);
    runtime.SetApplicationPaused(false);
    runtime.DeliverQuit();
    runtime.DeliverQuit();
    // Repeating a pause or a quit reports nothing new, and the inactive object hears of neither.
    EXPECT_EQ(journal, (Journal{"on.Pause", "on.Resume", "on.Quit"}));
}

TEST(Lifecycle, ServicesAreMadeOnceAndOutliveTheObjects) {
    // Static because a member function of a local class cannot use the automatic variables of the
    // enclosing function.
    static int destroyedWithService = 0;
    struct World {
        int users = 0;
    };
    struct User : Component {
        void Awake() override { ++Runtime::Current().GetService<World>().users; }
        void OnDestroy() override {
            // FindService returns null for a missing service, where GetService would make a new
            // one and hide that the service went too early.
            if (Runtime::Current().FindService<World>() != nullptr) ++destroyedWithService;
        }
    };
    World* seen = nullptr;
    {
        Runtime runtime;
        EXPECT_EQ(runtime.FindService<World>(), nullptr);
        GameObject::Create("a")->AddComponent<User>();
        GameObject::Create("b")->AddComponent<User>();
        seen = runtime.FindService<World>();
        ASSERT_NE(seen, nullptr);
        // A second request hands out the same instance, so both users counted in one World.
        EXPECT_EQ(&runtime.GetService<World>(), seen);
        EXPECT_EQ(seen->users, 2);
    }  // teardown: objects first (their OnDestroy reaches the service), then services
    EXPECT_EQ(destroyedWithService, 2);
}

namespace {
// Steps nothing itself: the runtime learns that its Update and FixedUpdate do nothing.
class Idle : public Component {};
}  // namespace

// The runtime passes over components whose steps do nothing; the ones made after them,
// and the ones that take their places when they go, are still stepped every frame.
TEST(Lifecycle, ComponentsThatStepNothingLeaveTheOthersStepped) {
    Runtime runtime;
    std::vector<GameObject*> idle;
    // These come before the ticker in creation order, so their removal shifts its place.
    for (int i = 0; i < 3; ++i) {
        idle.push_back(GameObject::Create("idle"));
        idle.back()->AddComponent<Idle>();
    }
    auto& first = GameObject::Create("first")->AddComponent<Ticker>();
    runtime.Frame(Clock::kDefaultFixedDeltaTime);
    // The idle ones go, so the list closes up under the tickers.
    for (GameObject* o : idle) GameObject::Destroy(o);
    // The destruction takes effect at the end of this frame; the frames after it show whether the
    // ticker is still found in its new place.
    runtime.Frame(Clock::kDefaultFixedDeltaTime);
    auto& second = GameObject::Create("second")->AddComponent<Ticker>();
    GameObject::Create("late idle")->AddComponent<Idle>();
    for (int i = 0; i < 3; ++i) runtime.Frame(Clock::kDefaultFixedDeltaTime);
    // One frame before the removal, one with it and three after make 5. The second ticker was
    // created before the last three and counts 3.
    EXPECT_EQ(first.updates, 5);
    EXPECT_EQ(first.fixedUpdates, 5);
    EXPECT_EQ(second.updates, 3);
    EXPECT_EQ(second.fixedUpdates, 3);
}
