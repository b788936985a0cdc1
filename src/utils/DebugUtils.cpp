#include "utils/DebugUtils.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"

namespace Zelkor::Utils {

void DebugUtils::Assert(bool condition, std::string_view message) {
    if (!condition) throw Platform::Exception(std::string(message));
}

std::string DebugUtils::TwoDecimals(float seconds) {
    if (!std::isfinite(seconds)) return ValueText::Of(seconds);
    // A float times 100 is exact in double, so the half-way test is exact.
    const double scaled = std::fabs(static_cast<double>(seconds) * 100.0);
    double hundredths = std::floor(scaled);
    if (scaled - hundredths >= 0.5) hundredths += 1;
    const auto whole = static_cast<long long>(hundredths / 100);
    const auto fraction = static_cast<int>(hundredths - static_cast<double>(whole) * 100);
    std::string text = (seconds < 0 && hundredths > 0) ? "-" : "";
    text += std::to_string(whole) + "." + (fraction < 10 ? "0" : "") + std::to_string(fraction);
    return text;
}

std::string DebugUtils::Line(std::string_view message) {
    // The engine's real time is single precision; outside a runtime it is 0.
    const float seconds =
        Platform::Runtime::HasCurrent()
            ? static_cast<float>(Platform::Runtime::Current().clock().realtimeSinceStartup())
            : 0.0f;
    std::string line(kPrefix);
    line += TwoDecimals(seconds);
    line += ": ";
    line += message;
    return line;
}

}  // namespace Zelkor::Utils
