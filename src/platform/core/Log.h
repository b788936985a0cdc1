#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace Platform {

enum class LogKind { Log, Warning, Error, UncaughtFailure };

const char* LogKindName(LogKind kind);

struct LogMessage {
    LogKind kind;
    std::string text;
    std::string where;  // what raised it: "Object/Component.Callback" for uncaught failures
};

// The engine's log: every message goes to the subscribers (the error reporter listens
// here) and, when echo is on, to standard error.
class Log {
public:
    static void Write(LogKind kind, std::string_view text, std::string_view where = {});
    static void Info(std::string_view text) { Write(LogKind::Log, text); }
    static void Warning(std::string_view text) { Write(LogKind::Warning, text); }
    static void Error(std::string_view text) { Write(LogKind::Error, text); }
    // Records a failure that escaped a callback: its message, and where it came from.
    static void Uncaught(const std::exception& failure, std::string_view where);
    static void UncaughtUnknown(std::string_view where);

    static EventToken Subscribe(std::function<void(const LogMessage&)> handler);
    static bool Unsubscribe(EventToken token);

    static void SetEcho(bool echo);
    static bool Echo();
};

}  // namespace Platform
