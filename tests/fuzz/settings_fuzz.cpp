// The settings reader on arbitrary text: a text is applied whole or refused with a
// FormatException, and a refused text leaves every value as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Platform::Settings settings;
    const std::string before = settings.Describe();
    try {
        settings.LoadText(text, "fuzz");
    } catch (const Platform::FormatException&) {
        if (settings.Describe() != before) std::abort();
        return 0;
    }
    settings.Describe();
    return 0;
}
