#pragma once

#include <optional>
#include <string>

namespace TestSupport {

// Sets TZ (and tells the C library) for the life of the object, then restores it.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace TestSupport
