#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "ui/IUIScript.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Zelkor::Advertising::UI {

// The reward an ad paid, from its screen's parameter `parameterName` (a whole number in
// decimal), shown in `format` (TextFormat::Format, argument 0) on the text widget of its
// object. Drawn without the parameter, or with one that is not a number, it keeps its
// text (a bad value is reported).
class RewardText : public Platform::Component, public Zelkor::UI::IUIScript {
public:
    std::string parameterName = "reward";
    std::string format = "You got {0:#,0} gems!";

    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override;
    void Awake() override;

private:
    Platform::Text* text_ = nullptr;
};

}  // namespace Zelkor::Advertising::UI
