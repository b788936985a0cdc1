#pragma once

#include <memory>
#include <string>

#include "platform/services/DesktopNotifier.h"

namespace Platform {

// Notifications through the desktop's notification service (org.freedesktop.Notifications
// on the session bus), spoken with GDBus. Connecting and every call are asynchronous: GDBus
// does the socket work on its own thread and the answers are dispatched on this object's
// main context, which Poll runs without waiting. So nothing here blocks the caller.
class FreedesktopNotifier : public DesktopNotifier {
public:
    // Milliseconds a Notify call may take before it counts as failed.
    static constexpr int kCallTimeoutMs = 5000;

    // The bus at `address` (D-Bus address syntax); empty means the user's session bus:
    // DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus when it exists. Without either the
    // notifier is Unavailable at once. `appName` is the sender shown by the desktop.
    explicit FreedesktopNotifier(std::string address = {}, std::string appName = "Mirk-Zal");
    ~FreedesktopNotifier() override;
    FreedesktopNotifier(const FreedesktopNotifier&) = delete;
    FreedesktopNotifier& operator=(const FreedesktopNotifier&) = delete;

    Status Poll() override;
    std::string Problem() const override;
    void Show(const std::string& title, const std::string& text, Answer answer) override;

    // The session bus address the empty address stands for; empty when there is none.
    static std::string SessionBusAddress();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
