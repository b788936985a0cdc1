#pragma once

#include <optional>

#include "ui/MenuParameters.h"

namespace Zelkor::UI {

// A widget that receives its screen's parameters (or none) each time the screen is drawn.
class IUIScript {
public:
    virtual ~IUIScript() = default;
    virtual void Init(const std::optional<MenuParameters>& parameters) = 0;
};

}  // namespace Zelkor::UI
