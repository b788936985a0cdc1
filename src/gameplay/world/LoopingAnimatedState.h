/*
 * Starts one looping animation on the holder's animation player when the state is entered; the
 * holder type must offer an `animationPlayer` pointer and a `name()`.
 */
#pragma once

#include <string>
#include <utility>

#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "gameplay/world/State.h"
#include "platform/core/Exceptions.h"

namespace Product::Gameplay {

// A state that plays one animation looping on track 0 while it is current.
template <class T>
class LoopingAnimatedState : public State<T> {
public:
    std::string animation;

    explicit LoopingAnimatedState(std::string animation_) : animation(std::move(animation_)) {}

    State<T>* EnterState(T& holder) override {
        State<T>::EnterState(holder);
        // The base entry has already run when a missing player is reported, so the exception does
        // not undo that part.
        if (holder.animationPlayer == nullptr) {
            throw Platform::NullValueException("The state holder \"" + holder.name() +
                                               "\" has no animation player");
        }
        holder.animationPlayer->SetAnimation(animation, true, 0);
        return this;
    }
};

}  // namespace Product::Gameplay
