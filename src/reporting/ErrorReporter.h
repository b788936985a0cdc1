#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace Zelkor::Reporting {

// Watches the engine's log for the first uncaught failure of the process: reports it as
// the error event "ERROR", hands its text to the OnError handlers (the loading screen's
// tip box, the UI manager's information popup) and quits the application QUIT_DELAY
// seconds of real time later. One reporter is set up per process; it is kept across
// scene loads.
class ErrorReporter : public Platform::Component {
public:
    // Real seconds from the failure to the quit.
    static constexpr double QUIT_DELAY = 10;
    // Longest part of the failure's trace put into the error event.
    static constexpr int STACK_TRACE_MAX_LENGTH = 1000;

    // The reporter that is set up, or null.
    static ErrorReporter* instance;
    // Raised with "ERROR: ", the failure's message, a line break and its whole trace.
    static Platform::Event<const std::string&> OnError;

    void Awake() override;
    void OnDestroy() override;

    // Handles one message of the log; everything but an uncaught failure is ignored.
    void OnLogMessage(const Platform::LogMessage& message);

    // Whether the reporter still listens to the log.
    bool isSubscribed() const { return subscription_ != 0; }

private:
    void Unsubscribe();

    Platform::EventToken subscription_ = 0;
};

}  // namespace Zelkor::Reporting
