#pragma once

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// A private session bus (a dbus-daemon of its own) with a stand-in for the desktop's
// notification service (org.freedesktop.Notifications) served from a thread of its own.
// It records what it is asked to show; when refusing, it answers every Notify with an
// error. Available() is false when no dbus-daemon could be started.
class FakeNotificationService {
public:
    struct Shown {
        std::string app, title, text;
    };

    explicit FakeNotificationService(bool refuse = false);
    ~FakeNotificationService();
    FakeNotificationService(const FakeNotificationService&) = delete;
    FakeNotificationService& operator=(const FakeNotificationService&) = delete;

    bool Available() const;
    // The bus's address, for DBUS_SESSION_BUS_ADDRESS.
    const std::string& Address() const;
    std::vector<Shown> Received() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace TestSupport
