#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// The failures the game raises and catches. Each carries its message text as given by
// the code that throws it; `Kind()` names the failure for logs and reports.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    virtual const char* Kind() const noexcept { return "Exception"; }
};

#define PLATFORM_DECLARE_EXCEPTION(Name)                                  \
    class Name : public Exception {                                       \
    public:                                                               \
        explicit Name(const std::string& message) : Exception(message) {} \
        const char* Kind() const noexcept override { return #Name; }      \
    };

PLATFORM_DECLARE_EXCEPTION(IndexOutOfRangeException)
PLATFORM_DECLARE_EXCEPTION(KeyNotFoundException)
PLATFORM_DECLARE_EXCEPTION(InvalidOperationException)
PLATFORM_DECLARE_EXCEPTION(InvalidCastException)
PLATFORM_DECLARE_EXCEPTION(NotSupportedException)
PLATFORM_DECLARE_EXCEPTION(NotImplementedException)
PLATFORM_DECLARE_EXCEPTION(NullValueException)
PLATFORM_DECLARE_EXCEPTION(FormatException)
PLATFORM_DECLARE_EXCEPTION(TruncationException)
PLATFORM_DECLARE_EXCEPTION(IOException)

#undef PLATFORM_DECLARE_EXCEPTION

}  // namespace Platform
