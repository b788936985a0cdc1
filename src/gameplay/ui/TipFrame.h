#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Zelkor::Gameplay::UI {

// Shows a random tip each time its object is shown. A literal backslash-n in a tip stands
// for a line break.
class TipFrame : public Platform::Component {
public:
    // Scene: the tip texts.
    std::vector<std::string> tips;
    // The text on the same object; found when created unless the scene set it.
    Platform::Text* textComponent = nullptr;

    void Awake() override;
    // Shows a uniformly random tip; with no tips (or no text) the text is left as it is.
    void OnEnable() override;

    // `tip` with every two-character sequence backslash-n replaced by a line break.
    static std::string WithLineBreaks(const std::string& tip);
};

}  // namespace Zelkor::Gameplay::UI
