#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

// The install-attribution service: the id it gave this install, and additional data the
// game passes it (name to value). InstallId throws when the service cannot be asked.
class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;
    virtual std::optional<std::string> InstallId() = 0;
    virtual void AddAdditionalData(const std::map<std::string, std::string>& data) = 0;

    // The program's service (this platform's, NoInstallAttribution, until set).
    static InstallAttribution& Current();
    // Replaces it (tests put a stand-in here); null restores this platform's.
    static void Set(std::unique_ptr<InstallAttribution> service);
};

}  // namespace Platform
