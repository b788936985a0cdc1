#pragma once

#include <string>
#include <type_traits>

#include "platform/core/Exceptions.h"

namespace Platform {
class GameObject;
class PointerEventData;
}  // namespace Platform

namespace Product::Gameplay {

template <class T>
class IStateHolder;

// One state of an entity's state machine. States are shared, stateless objects (one
// instance per concrete state class); the holder T keeps its own data and a pointer to its
// current state. Every input returns the state that is current afterwards: the state
// itself to stay, or the result of another state's EnterState to switch.
template <class T>
class State {
public:
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    virtual State* OnTouchDown(T& holder, const Platform::PointerEventData& touch) {
        (void)holder;
        (void)touch;
        return this;
    }
    virtual State* OnAnimationComplete(T& holder, const std::string& animation) {
        (void)holder;
        (void)animation;
        return this;
    }
    virtual State* OnContactEnter(T& holder, Platform::GameObject& other) {
        (void)holder;
        (void)other;
        return this;
    }
    virtual State* OnContactExit(T& holder, Platform::GameObject& other) {
        (void)holder;
        (void)other;
        return this;
    }
    // Exits the holder's current state, makes this one current and returns it. The holder
    // must already have a state. Overrides may refuse the switch by returning the holder's
    // current state unchanged.
    virtual State* EnterState(T& holder) {
        static_assert(std::is_base_of_v<IStateHolder<T>, T>, "holders derive from IStateHolder");
        State* previous = holder.state;
        if (previous == nullptr) {
            throw Platform::InvalidOperationException("The state holder \"" + holder.name() +
                                                      "\" has no state to leave");
        }
        previous->ExitState(holder);
        holder.state = this;
        return this;
    }
    virtual void ExitState(T& holder) { (void)holder; }
    virtual State* OnFrame(T& holder) {
        (void)holder;
        return this;
    }
    virtual State* OnPhysicsStep(T& holder) {
        (void)holder;
        return this;
    }
};

}  // namespace Product::Gameplay
