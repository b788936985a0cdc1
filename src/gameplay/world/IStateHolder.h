#pragma once

#include <string>

#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "gameplay/world/State.h"
#include "platform/core/Event.h"
#include "platform/core/Exceptions.h"
#include "platform/render/AnimationState.h"
#include "platform/render/SkeletonAnimation.h"

namespace Platform {
class GameObject;
class PointerEventData;
}  // namespace Platform

namespace Product::Gameplay {

// What a state may ask of its holder: the current state, the holder's name and its
// animation player. T is the holder's own class (class Player : ..., IStateHolder<Player>).
// The Forward helpers implement the holder protocol: each input goes to the current state
// with the holder as first argument, and the state returned becomes the current one.
template <class T>
class IStateHolder {
public:
    IStateHolder() = default;
    IStateHolder(const IStateHolder&) = delete;
    IStateHolder& operator=(const IStateHolder&) = delete;
    virtual ~IStateHolder() = default;

    // The current state; holders set one when they are created.
    State<T>* state = nullptr;
    // The holder's skeleton, through which animated states play.
    Zelkor::SkeletonAnimationPlayer* animationPlayer = nullptr;

    // The holder's object name, for messages.
    virtual const std::string& name() const = 0;

protected:
    void ForwardTouchDown(const Platform::PointerEventData& touch) {
        state = Current().OnTouchDown(self(), touch);
    }
    void ForwardAnimationComplete(const std::string& animation) {
        state = Current().OnAnimationComplete(self(), animation);
    }
    void ForwardContactEnter(Platform::GameObject& other) {
        state = Current().OnContactEnter(self(), other);
    }
    void ForwardContactExit(Platform::GameObject& other) {
        state = Current().OnContactExit(self(), other);
    }
    void ForwardFrame() { state = Current().OnFrame(self()); }
    void ForwardPhysicsStep() { state = Current().OnPhysicsStep(self()); }

    // Listens to the completions of the animation player's skeleton. A completion whose
    // loop count is at most 1 (the end of a one-shot, or the first loop of a looping
    // animation) is forwarded with the name of the animation current on its track.
    void SubscribeToAnimationComplete() {
        UnsubscribeFromAnimationComplete();
        Platform::SkeletonAnimation& skeleton = Skeleton();
        subscribedTo_ = &skeleton.state().onComplete;
        completeToken_ = subscribedTo_->Add([this](int track, Platform::TrackEntry&, int loops) {
            if (loops > 1 || animationPlayer == nullptr) return;
            ForwardAnimationComplete(animationPlayer->GetCurrent(track));
        });
    }
    // Call while the skeleton still exists (from OnDestroy at the latest).
    void UnsubscribeFromAnimationComplete() {
        if (subscribedTo_ != nullptr) subscribedTo_->Remove(completeToken_);
        subscribedTo_ = nullptr;
        completeToken_ = 0;
    }

private:
    T& self() { return static_cast<T&>(*this); }
    State<T>& Current() {
        if (state == nullptr) {
            throw Platform::InvalidOperationException("The state holder \"" + name() +
                                                      "\" has no state");
        }
        return *state;
    }
    Platform::SkeletonAnimation& Skeleton() {
        Platform::SkeletonAnimation* skeleton =
            animationPlayer != nullptr ? animationPlayer->FindSkeletonAnimation() : nullptr;
        if (skeleton == nullptr) {
            throw Platform::NullValueException("The state holder \"" + name() +
                                               "\" has no skeleton to listen to");
        }
        return *skeleton;
    }

    Platform::Event<int, Platform::TrackEntry&, int>* subscribedTo_ = nullptr;
    Platform::EventToken completeToken_ = 0;
};

}  // namespace Product::Gameplay
