#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Zelkor::UI {

// A number that shows GetValue (supplied by the subclass) in `format` each time it is
// enabled. It writes to the text widget on its own object.
class StaticNumberText : public Platform::Component {
public:
    // Number pattern (TextFormat); empty = plain decimal.
    std::string format;

    virtual int GetValue() = 0;

    // Shows GetValue now.
    void RefreshValue();

    void Awake() override;
    void OnEnable() override;

protected:
    // The text widget on the object, found when created (null when it has none).
    Platform::Text* text = nullptr;
};

}  // namespace Zelkor::UI
