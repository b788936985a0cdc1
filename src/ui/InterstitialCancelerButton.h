#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "ui/Menu.h"

namespace Zelkor::UI {

// On a menu button: before the button's own action it drops the pending interstitial
// popup, when the popup is listed (blacklist) or when it is not (whitelist), so that
// button leads straight to its menu.
class InterstitialCancelerButton : public Platform::Component {
public:
    enum class CancelType : std::int32_t { whitelist = 0, blacklist = 1 };

    // Scene values.
    std::vector<Menu> interstitials;
    CancelType cancelType = CancelType::whitelist;
    // From cancelType, when created.
    bool blacklist = false;

    // Adds the cancel step to the menu button on the same object (a NullValueException
    // when there is none).
    void Awake() override;
    // Drops the pending popup as described above.
    void Cancel() const;
};

}  // namespace Zelkor::UI
