/*
 * Keeps the program's one service in a function-local static, built on first use, so Current() has
 * one to return even before Set(). Replacing it destroys the previous object, so a reference from
 * Current() must not outlive the next Set().
 */
#include "platform/services/InstallAttribution.h"

#include "platform/services/NoInstallAttribution.h"

namespace Platform {

namespace {

std::unique_ptr<InstallAttribution>& Service() {
    static std::unique_ptr<InstallAttribution> service = std::make_unique<NoInstallAttribution>();
    return service;
}

}  // namespace

InstallAttribution& InstallAttribution::Current() {
    return *Service();
}

void InstallAttribution::Set(std::unique_ptr<InstallAttribution> service) {
    Service() = service ? std::move(service) : std::make_unique<NoInstallAttribution>();
}

}  // namespace Platform
