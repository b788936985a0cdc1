#pragma once

#include <functional>
#include <string>

namespace Platform {

// A way to put a notification on the desktop. Every call returns at once: a notification
// is handed over by Show and its answer arrives through a later Poll, on the caller's
// thread, so a frame never waits for the desktop.
class DesktopNotifier {
public:
    enum class Status {
        Connecting,   // not known yet whether notifications can be shown
        Ready,        // Show may be called
        Unavailable,  // they cannot be shown; Problem() says why
    };
    // Called with whether the notification was shown, and why not.
    using Answer = std::function<void(bool shown, const std::string& problem)>;

    virtual ~DesktopNotifier() = default;

    // Advances the connection and delivers the answers that have arrived; never blocks.
    virtual Status Poll() = 0;
    // Why notifications cannot be shown (empty while they can).
    virtual std::string Problem() const = 0;
    // Hands one notification over; `answer` comes from a later Poll. Only while Ready.
    virtual void Show(const std::string& title, const std::string& text, Answer answer) = 0;
};

}  // namespace Platform
