#pragma once

#include "ui/TimeText.h"

namespace Zelkor::UI {

// A time text that shows its span (GetTimeInSeconds, supplied by the subclass) each time
// it is enabled.
class StaticTimeText : public TimeText {
public:
    // Shows GetValueText now.
    void RefreshValue();

    void OnEnable() override;
};

}  // namespace Zelkor::UI
