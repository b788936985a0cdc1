/*
 * Funnels every log call into Write, which builds one LogMessage, echoes it to standard error if
 * the flag is on, then raises it to the subscribers. The subscriber list and the echo flag are
 * shared by the whole process.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace Platform {

namespace {

// A function-local static is built on first use, so logging also works while other globals are
// still being constructed.
Event<const LogMessage&>& Subscribers() {
    static Event<const LogMessage&> subscribers;
    return subscribers;
}

bool& EchoFlag() {
    static bool echo = true;
    return echo;
}

}  // namespace

const char* LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Log:
            return "log";
        case LogKind::Warning:
            return "warning";
        case LogKind::Error:
            return "error";
        case LogKind::UncaughtFailure:
            return "uncaught failure";
    }
    // Reached only by a value outside the enumerators.
    return "log";
}

void Log::Write(LogKind kind, std::string_view text, std::string_view where) {
    // The views are copied into strings because they need not end in a zero byte, which %s
    // requires.
    LogMessage message{kind, std::string(text), std::string(where)};
    if (EchoFlag()) {
        if (message.where.empty()) {
            std::fprintf(stderr, "[%s] %s\n", LogKindName(kind), message.text.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s (%s)\n", LogKindName(kind), message.text.c_str(),
                         message.where.c_str());
        }
    }
    Subscribers().Raise(message);
}

void Log::Uncaught(const std::exception& failure, std::string_view where) {
    Write(LogKind::UncaughtFailure, failure.what(), where);
}

void Log::UncaughtUnknown(std::string_view where) {
    Write(LogKind::UncaughtFailure, "unknown failure", where);
}

EventToken Log::Subscribe(std::function<void(const LogMessage&)> handler) {
    return Subscribers().Add(std::move(handler));
}

bool Log::Unsubscribe(EventToken token) {
    return Subscribers().Remove(token);
}

void Log::SetEcho(bool echo) {
    EchoFlag() = echo;
}
bool Log::Echo() {
    return EchoFlag();
}

}  // namespace Platform
