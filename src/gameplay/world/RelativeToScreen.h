#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Zelkor::Gameplay {

// Places its object, when created, at a fraction of the world size (ScreenConfig's
// WORLD_SIZE, which needs a main camera) measured from the chosen screen edges.
class RelativeToScreen : public Platform::Component {
public:
    enum class HorizontalEdge { None = 0, Left = 1, Right = 2 };
    enum class VerticalEdge { None = 0, Bottom = 1, Top = 2 };

    Platform::Vector2 positionPercent;
    // None leaves that coordinate as it is.
    HorizontalEdge xPercentFrom = HorizontalEdge::None;
    VerticalEdge yPercentFrom = VerticalEdge::None;

    void Awake() override;
};

}  // namespace Zelkor::Gameplay
