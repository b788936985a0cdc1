#include "reporting/ErrorReporter.h"

#include <exception>
#include <string>

#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "utils/CoroutineUtils.h"
#include "utils/ZelkorExtensions.h"

namespace Zelkor::Reporting {

ErrorReporter* ErrorReporter::instance = nullptr;
Platform::Event<const std::string&> ErrorReporter::OnError;

void ErrorReporter::Awake() {
    if (instance != nullptr) return;
    instance = this;
    Platform::Runtime::Current().DontDestroyOnLoad(&gameObject());
    subscription_ =
        Platform::Log::Subscribe([this](const Platform::LogMessage& m) { OnLogMessage(m); });
}

void ErrorReporter::OnDestroy() {
    Unsubscribe();
    if (instance == this) instance = nullptr;
}

void ErrorReporter::OnLogMessage(const Platform::LogMessage& message) {
    if (message.kind != Platform::LogKind::UncaughtFailure) return;
    // Only the first uncaught failure of the process is handled.
    Unsubscribe();
    // The engine records where a failure escaped ("Object/Component.Callback"); that is
    // the trace it has.
    const std::string& trace = message.where;
    BI::Error("Exception " + message.text + " " +
              ZelkorExtensions::Clamp(trace, STACK_TRACE_MAX_LENGTH));
    StartCoroutine(Utils::CoroutineUtils::DelayRealSeconds(
        *this, [] { Platform::Runtime::Current().Quit(); }, QUIT_DELAY));
    // A handler that fails must not escape into the log's writer (the runtime's failure
    // report); the quit is already on its way.
    try {
        OnError.Raise("ERROR: " + message.text + "\n" + trace);
    } catch (const std::exception& failure) {
        Platform::Log::Error(std::string("An error handler failed: ") + failure.what());
    }
}

void ErrorReporter::Unsubscribe() {
    if (subscription_ == 0) return;
    Platform::Log::Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace Zelkor::Reporting
