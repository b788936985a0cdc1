#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas/Graphic.h"
#include "platform/render/AnimationState.h"
#include "platform/render/Skeleton.h"

namespace Platform {

// A skeleton drawn on a canvas: the figure stands on the middle of the bottom edge of its
// layout rectangle, `unitSize` canvas units to one skeleton unit, and plays its animation
// in real time (so it moves while the game is paused under a menu). Catches no pointers.
class SkeletonGraphic : public Graphic {
public:
    // Canvas units per skeleton unit.
    float unitSize = 100;

    // Shows `data` in `skin` (the data's default skin when empty), in its setup pose.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::string_view skin = {});
    // Null until data is set.
    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState& state() { return state_; }
    // Switches the skin when the data has it; false (nothing changed) when it does not.
    bool SetSkin(std::string_view skin);

    void Awake() override;
    void Update() override;
    void Draw(CanvasDrawContext& context) override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
};

}  // namespace Platform
