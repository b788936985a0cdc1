#include "platform/services/NotificationPlugin.h"

#include "platform/services/DesktopNotificationPlugin.h"
#include "platform/services/FreedesktopNotifier.h"
#include "platform/storage/Storage.h"

namespace Platform {

std::unique_ptr<NotificationPlugin> NotificationPlugin::Create(std::string_view className) {
    // On the desktop the game's plugin class is the desktop plugin over the session bus.
    if (className != DesktopNotificationPlugin::kClassName) return nullptr;
    return std::make_unique<DesktopNotificationPlugin>(
        Storage::DataDirectory() / DesktopNotificationPlugin::kFileName,
        std::make_unique<FreedesktopNotifier>());
}

}  // namespace Platform
