#pragma once

#include <string>
#include <utility>

#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "gameplay/world/State.h"
#include "platform/core/Exceptions.h"

namespace Product::Gameplay {

// A state that plays one animation once on track 0 and, when it completes, enters
// `endState`. States with no end state override OnAnimationComplete; without an override
// they stay where they are.
template <class T>
class AnimatedState : public State<T> {
public:
    std::string animation;
    State<T>* endState = nullptr;

    AnimatedState(std::string animation_, State<T>* endState_)
        : animation(std::move(animation_)), endState(endState_) {}

    State<T>* EnterState(T& holder) override {
        State<T>::EnterState(holder);
        PlayerOf(holder).SetAnimation(animation, false, 0);
        return this;
    }

    State<T>* OnAnimationComplete(T& holder, const std::string& completed) override {
        if (completed == animation && endState != nullptr) return endState->EnterState(holder);
        return this;
    }

protected:
    static Zelkor::SkeletonAnimationPlayer& PlayerOf(T& holder) {
        if (holder.animationPlayer == nullptr) {
            throw Platform::NullValueException("The state holder \"" + holder.name() +
                                               "\" has no animation player");
        }
        return *holder.animationPlayer;
    }
};

}  // namespace Product::Gameplay
