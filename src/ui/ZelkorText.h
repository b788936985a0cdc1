#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "ui/IUIScript.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Zelkor::UI {

// A text filled from its screen's parameters: drawn with the parameter
// `textParameterName`, it shows that value; drawn without it, it keeps its text. It
// writes to the text widget on its own object.
class ZelkorText : public Platform::Component, public IUIScript {
public:
    std::string textParameterName = "text";

    void Init(const std::optional<MenuParameters>& parameters) override;

    void Awake() override;

protected:
    // The text widget on the object, found when created (null when it has none).
    Platform::Text* text = nullptr;
};

}  // namespace Zelkor::UI
