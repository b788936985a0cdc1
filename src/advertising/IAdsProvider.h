#pragma once

#include <string>

namespace Zelkor::Advertising {

// An adapter over one outside ad network.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    virtual void Init() = 0;
    // Subscribes to the network's notifications; UnregisterEvents removes them.
    virtual void RegisterEvents() = 0;
    virtual void UnregisterEvents() = 0;
    virtual void OnPauseChanged(bool isPaused) = 0;
    // The provider's name in analytics events ("type"): its class's full name.
    virtual std::string TypeName() const = 0;
};

}  // namespace Zelkor::Advertising
