#pragma once

#include "platform/scene/Component.h"

namespace Product::UI {

// The lottery screen's link to the lottery in the world: shown, it brings the lottery
// into view when it is not shown yet (however the screen was reached); hidden, it puts
// the lottery away, so the camera goes back to the runner.
class LotteryMenu : public Platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Product::UI
