/*
 * Supplies a holder, Walker, and a set of states for testing the state base classes. An input
 * reaches the walker through a component callback or a Forward call and goes on to its current
 * state, whose handler returns the state that follows, entering it first if it is a different one.
 * Recorded sits between a concrete state and its base class, so calls are noted on their way
 * through. The states are shared single instances, so whatever differs between holders has to live
 * in Walker.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/world/AnimatedState.h"
#include "gameplay/world/IStateHolder.h"
#include "gameplay/world/LoopingAnimatedState.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "gameplay/world/State.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/physics/Collision.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/scene/GameObject.h"

// A small state holder and its states, in the shape the player and the creatures use:
// every input of the holder is forwarded to its state, and every state call is written to
// the holder's journal as "<state>:<call>".
namespace StateTesting {

using Product::Gameplay::AnimatedState;
using Product::Gameplay::IStateHolder;
using Product::Gameplay::LoopingAnimatedState;
using Product::Gameplay::State;

// Animations: "Walk" 1 s, "Jump" 0.5 s, "Die" 0.5 s, "Shoot" 0.25 s. Skins: default and
// "Gold". The slot "gun" starts opaque.
inline std::shared_ptr<const Platform::SkeletonData> TestSkeleton() {
    // Parsed once, on the first call, then shared as const data by the skeletons that use it.
    static const auto data = Platform::SkeletonLoader::FromText(R"({
      "name": "walker",
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
      "slots": [{"name": "body", "bone": "root", "attachment": "torso"},
                {"name": "gun", "bone": "arm", "attachment": "gun"}],
      "skins": {
        "default": {"body": {"torso": {"shape": {"type": "box", "size": [1, 2]}}},
                    "gun": {"gun": {"shape": {"type": "box", "size": [0.5, 0.2]}}}},
        "Gold": {"body": {"torso": {"shape": {"type": "box", "size": [1, 2]}, "color": "#ffd700"}}}
      },
      "animations": {
        "Walk": {"duration": 1, "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
        "Jump": {"duration": 0.5},
        "Die": {"duration": 0.5},
        "Shoot": {"duration": 0.25}
      }
    })",
                                                                "walker");
    return data;
}

// Recorded names Walker in its signatures, and Walker is defined only after it. The bodies of
// Recorded touch Walker's members, so they stand further down, where the class is complete.
class Walker;

// Writes every call of the state it wraps to the holder's journal.
template <class Base>
class Recorded : public Base {
public:
    // The first argument is the journal label and the rest go to the base class:
    // Recorded("Running", "Walk") is labelled "Running" and passes "Walk" to LoopingAnimatedState.
    template <class... Args>
    explicit Recorded(std::string label, Args&&... args)
        : Base(std::forward<Args>(args)...), label_(std::move(label)) {}

    State<Walker>* OnTouchDown(Walker& w, const Platform::PointerEventData& touch) override;
    State<Walker>* OnAnimationComplete(Walker& w, const std::string& animation) override;
    State<Walker>* OnContactEnter(Walker& w, Platform::GameObject& other) override;
    State<Walker>* OnContactExit(Walker& w, Platform::GameObject& other) override;
    State<Walker>* EnterState(Walker& w) override;
    void ExitState(Walker& w) override;
    State<Walker>* OnFrame(Walker& w) override;
    State<Walker>* OnPhysicsStep(Walker& w) override;

protected:
    void Note(Walker& w, const std::string& what) const;

private:
    std::string label_;
};

class Walker : public Platform::Component, public IStateHolder<Walker> {
public:
    const std::string& name() const override { return gameObject().name(); }

    // Builds the holder: a skeleton, a multi-track player and the Idle state.
    static Walker& Create(const std::string& name);

    // Subscribing waits for Start because Create sets animationPlayer only after the component has
    // been added. OnDestroy undoes it.
    void Start() override { SubscribeToAnimationComplete(); }
    void FixedUpdate() override { ForwardPhysicsStep(); }
    void Update() override { ForwardFrame(); }
    void OnCollisionEnter(const Platform::Collision& c) override {
        ForwardContactEnter(c.gameObject());
    }
    void OnCollisionExit(const Platform::Collision& c) override {
        ForwardContactExit(c.gameObject());
    }
    void OnDestroy() override { UnsubscribeFromAnimationComplete(); }

    using IStateHolder::ForwardAnimationComplete;
    using IStateHolder::ForwardContactEnter;
    using IStateHolder::ForwardContactExit;
    using IStateHolder::ForwardFrame;
    using IStateHolder::ForwardPhysicsStep;
    using IStateHolder::ForwardTouchDown;
    using IStateHolder::SubscribeToAnimationComplete;
    using IStateHolder::UnsubscribeFromAnimationComplete;

    // The cast is unchecked. It holds because Create stores a SkeletonMultiAnimationPlayer in
    // animationPlayer; a test that puts another kind of player there must not call this or
    // skeleton().
    Zelkor::SkeletonMultiAnimationPlayer& player() const {
        return *static_cast<Zelkor::SkeletonMultiAnimationPlayer*>(animationPlayer);
    }
    Platform::SkeletonAnimation& skeleton() const { return *player().skeletonAnimation; }

    std::vector<std::string> journal;
    // Inputs the states react to.
    bool wantsToRun = false;
    // Read by Guarded::EnterState; while true, the walker cannot enter Guarded.
    bool locked = false;
};

// No animation. Touch: Jumping. Physics step with wantsToRun: Running.
class Idle : public Recorded<State<Walker>> {
public:
    // Built on first use and the same object from then on, so tests can compare states by address.
    // The private constructor keeps a second instance from being made.
    static Idle& state() {
        static Idle instance;
        return instance;
    }
    State<Walker>* OnTouchDown(Walker& w, const Platform::PointerEventData& touch) override;
    State<Walker>* OnPhysicsStep(Walker& w) override;

private:
    Idle() : Recorded("Idle") {}
};

// "Walk" looping. Touch: Jumping.
class Running : public Recorded<LoopingAnimatedState<Walker>> {
public:
    static Running& state() {
        static Running instance;
        return instance;
    }
    State<Walker>* OnTouchDown(Walker& w, const Platform::PointerEventData& touch) override;

private:
    Running() : Recorded("Running", "Walk") {}
};

// "Jump" once, then Running.
class Jumping : public Recorded<AnimatedState<Walker>> {
public:
    static Jumping& state() {
        static Jumping instance;
        return instance;
    }

private:
    // The last argument is the state to go to when "Jump" completes. Asking for Running here also
    // finishes building it before Jumping, so it is destroyed after Jumping and the pointer stays
    // valid.
    Jumping() : Recorded("Jumping", "Jump", &Running::state()) {}
};

// "Die" once and no end state: it stays, noting the end.
class Dying : public Recorded<AnimatedState<Walker>> {
public:
    static Dying& state() {
        static Dying instance;
        return instance;
    }
    // Replaces the recorded version rather than extending it: the journal gets "Dying:completed
    // Die" in place of "Dying:complete Die", and the base class's handling of the completion is
    // not run.
    State<Walker>* OnAnimationComplete(Walker& w, const std::string& animation) override {
        Note(w, "completed " + animation);
        return this;
    }

private:
    Dying() : Recorded("Dying", "Die", nullptr) {}
};

// "Jump" once and no end state, without an override of the completion.
class Stuck : public Recorded<AnimatedState<Walker>> {
public:
    static Stuck& state() {
        static Stuck instance;
        return instance;
    }

private:
    // Unlike in Dying, a completion here passes through Recorded to AnimatedState itself, with a
    // null end state.
    Stuck() : Recorded("Stuck", "Jump", nullptr) {}
};

// Refuses to be entered while the holder is locked.
class Guarded : public Recorded<State<Walker>> {
public:
    static Guarded& state() {
        static Guarded instance;
        return instance;
    }
    // A refusal returns the holder's current state before the base class is reached, so nothing is
    // exited and w.state is unchanged. The caller can tell by comparing the result with the state
    // it asked for.
    State<Walker>* EnterState(Walker& w) override {
        if (w.locked) {
            Note(w, "refused");
            return w.state;
        }
        // The qualified name matters: a plain EnterState would call this override again without
        // end.
        return Recorded::EnterState(w);
    }

private:
    Guarded() : Recorded("Guarded") {}
};

template <class Base>
void Recorded<Base>::Note(Walker& w, const std::string& what) const {
    // Gives entries such as "Idle:exit", which tests compare as whole strings.
    w.journal.push_back(label_ + ":" + what);
}
template <class Base>
State<Walker>* Recorded<Base>::OnTouchDown(Walker& w, const Platform::PointerEventData& touch) {
    // Input handlers write their line before calling the base class, so a change of state made
    // there appears in the journal after the input that caused it.
    Note(w, "touch");
    return Base::OnTouchDown(w, touch);
}
template <class Base>
State<Walker>* Recorded<Base>::OnAnimationComplete(Walker& w, const std::string& animation) {
    Note(w, "complete " + animation);
    return Base::OnAnimationComplete(w, animation);
}
template <class Base>
State<Walker>* Recorded<Base>::OnContactEnter(Walker& w, Platform::GameObject& other) {
    Note(w, "contact " + other.name());
    return Base::OnContactEnter(w, other);
}
template <class Base>
State<Walker>* Recorded<Base>::OnContactExit(Walker& w, Platform::GameObject& other) {
    Note(w, "left " + other.name());
    return Base::OnContactExit(w, other);
}
template <class Base>
State<Walker>* Recorded<Base>::EnterState(Walker& w) {
    // Here the base class goes first, because it makes the old state exit. That gives "Idle:exit"
    // before "Running:enter"; noting first would reverse them.
    State<Walker>* result = Base::EnterState(w);
    Note(w, "enter");
    return result;
}
// Checks the order inside a switch: if the holder's state were replaced before the old one was
// left, the journal would read "exit while not current" and the comparisons in the tests would
// fail.
template <class Base>
void Recorded<Base>::ExitState(Walker& w) {
    // The holder still has this state while it is left.
    Note(w, w.state == this ? "exit" : "exit while not current");
    Base::ExitState(w);
}
template <class Base>
State<Walker>* Recorded<Base>::OnFrame(Walker& w) {
    Note(w, "frame");
    return Base::OnFrame(w);
}
template <class Base>
State<Walker>* Recorded<Base>::OnPhysicsStep(Walker& w) {
    Note(w, "step");
    return Base::OnPhysicsStep(w);
}

// The recorded handler is called for its journal line and its result is dropped; the state
// returned comes from entering Jumping. A touch therefore writes "Idle:touch", "Idle:exit",
// "Jumping:enter".
inline State<Walker>* Idle::OnTouchDown(Walker& w, const Platform::PointerEventData& touch) {
    Recorded::OnTouchDown(w, touch);
    return Jumping::state().EnterState(w);
}
inline State<Walker>* Idle::OnPhysicsStep(Walker& w) {
    Recorded::OnPhysicsStep(w);
    // The flag is read on each step, so setting it takes effect at the next physics step, not at
    // once.
    if (w.wantsToRun) return Running::state().EnterState(w);
    return this;
}
// Defined down here, like Idle's handlers, because Jumping is declared after Running.
inline State<Walker>* Running::OnTouchDown(Walker& w, const Platform::PointerEventData& touch) {
    Recorded::OnTouchDown(w, touch);
    return Jumping::state().EnterState(w);
}

// The skeleton gets its data before the player is added, and the walker is wired to the player
// last. The reference returned belongs to a component of the new object, so it must not be used
// once that object is destroyed.
inline Walker& Walker::Create(const std::string& name) {
    Platform::GameObject* object = Platform::GameObject::Create(name);
    auto& skeleton = object->AddComponent<Platform::SkeletonAnimation>();
    skeleton.SetSkeletonData(TestSkeleton());
    auto& player = object->AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
    auto& walker = object->AddComponent<Walker>();
    walker.animationPlayer = &player;
    // Set directly, since EnterState throws when there is no state to leave. The journal therefore
    // starts empty, without an "Idle:enter".
    walker.state = &Idle::state();
    return walker;
}

}  // namespace StateTesting
