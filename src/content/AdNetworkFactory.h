#pragma once

#include <memory>

#include "platform/services/AdNetwork.h"
#include "platform/settings/Settings.h"

namespace Content {

// Makes the ad network client the game shows its ads through, from the settings (the ad
// server's address, the fill rate). Null when this build has no network client: the ads
// manager then finds no provider and every ad check answers no.
class AdNetworkFactory {
public:
    static std::unique_ptr<Platform::AdNetwork> CreateAdNetwork(const Platform::Settings& settings);
};

}  // namespace Content
