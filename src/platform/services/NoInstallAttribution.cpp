/*
 * Answers an id request with an absent value instead of throwing. Each method has its own flag, so
 * each logs on its first call per object, and a newly made object logs again.
 */
#include "platform/services/NoInstallAttribution.h"

#include "platform/core/Log.h"

namespace Platform {

std::optional<std::string> NoInstallAttribution::InstallId() {
    if (!idReported_) {
        idReported_ = true;
        Log::Info("install attribution: none on this platform, so no install id from it");
    }
    return std::nullopt;
}

void NoInstallAttribution::AddAdditionalData(const std::map<std::string, std::string>&) {
    if (!dataReported_) {
        dataReported_ = true;
        Log::Info("install attribution: none on this platform; its additional data is dropped");
    }
}

}  // namespace Platform
