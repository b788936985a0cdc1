#pragma once

#include <memory>

#include "platform/services/AdNetwork.h"
#include "platform/settings/Settings.h"

namespace Content {

// Makes the ad network client the game shows its ads through, from the settings (the ad
// server's address, the fill rate): the house-ad network.
class AdNetworkFactory {
public:
    static std::unique_ptr<Platform::AdNetwork> CreateAdNetwork(const Platform::Settings& settings);
};

}  // namespace Content
