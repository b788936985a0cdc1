#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Zelkor::UI {

// A text that shows GetText (supplied by the subclass) each time it is enabled. It writes
// to the text widget on its own object.
class StaticText : public Platform::Component {
public:
    virtual std::string GetText() = 0;

    // Shows GetText now.
    void RefreshValue();

    void Awake() override;
    void OnEnable() override;

protected:
    // The text widget on the object, found when created (null when it has none).
    Platform::Text* text = nullptr;
};

}  // namespace Zelkor::UI
