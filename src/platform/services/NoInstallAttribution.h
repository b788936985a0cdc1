#pragma once

#include "platform/services/InstallAttribution.h"

namespace Platform {

// This platform's answer: a desktop has no install-attribution service. The install has
// no id from it, and additional data goes nowhere; each is said once in the log.
class NoInstallAttribution : public InstallAttribution {
public:
    std::optional<std::string> InstallId() override;
    void AddAdditionalData(const std::map<std::string, std::string>& data) override;

private:
    bool idReported_ = false;
    bool dataReported_ = false;
};

}  // namespace Platform
