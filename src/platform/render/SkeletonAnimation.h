#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/render/AnimationState.h"
#include "platform/render/Renderer.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SkeletonData.h"

namespace Platform {

// A skeleton on a scene object: it owns the Skeleton pose and the AnimationState,
// advances them every frame on game time (or real time with `useUnscaledTime`), and draws
// the attachments in slot draw order on its sorting layer and order. The animation state
// (and whoever listens to it) stays the same when the data is swapped.
class SkeletonAnimation : public Renderer {
public:
    // Shows other skeleton data: a new skeleton in its setup pose with `skin` (the
    // default skin when empty; throws KeyNotFoundException for an unknown one), and the
    // tracks cleared. Null shows nothing.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::string_view skin = {});
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }

    // Null until data is set.
    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }

    // Advances the animations by `delta` seconds (times timeScale) and poses the
    // skeleton: bones from the setup pose, the tracks applied, onUpdateLocal, world
    // transforms. Update calls it with the frame's delta.
    void Advance(float delta);
    // Poses the skeleton from the current track times without advancing them.
    void RefreshPose();

    // Raised after the animations are applied and before world transforms, so game code
    // can adjust bones.
    Event<SkeletonAnimation&> onUpdateLocal;

    void Update() override;
    void Render(RenderContext& context) override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
    float timeScale_ = 1;
    bool useUnscaledTime_ = false;
};

}  // namespace Platform
