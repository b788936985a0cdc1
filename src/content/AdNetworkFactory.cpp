#include "content/AdNetworkFactory.h"

namespace Content {

std::unique_ptr<Platform::AdNetwork> AdNetworkFactory::CreateAdNetwork(const Platform::Settings&) {
    // No network client is built in yet.
    return nullptr;
}

}  // namespace Content
