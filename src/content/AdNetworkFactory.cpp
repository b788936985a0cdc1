/*
 * Hands out the ad network client as a house-ad network built from the settings passed in.
 */
#include "content/AdNetworkFactory.h"

#include "platform/services/HouseAdNetwork.h"

namespace Content {

std::unique_ptr<Platform::AdNetwork> AdNetworkFactory::CreateAdNetwork(
    const Platform::Settings& settings) {
    return Platform::HouseAdNetwork::Create(settings);
}

}  // namespace Content
