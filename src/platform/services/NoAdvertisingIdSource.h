#pragma once

#include "platform/services/AdvertisingIdSource.h"

namespace Platform {

// This platform's answer: a desktop has no advertising identifier, and tracking is limited.
class NoAdvertisingIdSource : public AdvertisingIdSource {
public:
    Info Query() override;
};

}  // namespace Platform
