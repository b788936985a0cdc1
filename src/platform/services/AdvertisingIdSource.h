#pragma once

#include <string>

namespace Platform {

// The device's advertising identifier and its limit-ad-tracking setting, as the device's
// services answer them. Query throws when the services cannot be asked.
class AdvertisingIdSource {
public:
    struct Info {
        std::string id;
        bool limitTracking = true;
    };

    virtual ~AdvertisingIdSource() = default;
    virtual Info Query() = 0;
};

}  // namespace Platform
