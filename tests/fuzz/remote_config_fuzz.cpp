// The remote configuration document parser on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Exceptions.h"
#include "state/RemoteConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        // Only FormatException counts as a normal refusal of bad text; anything else thrown leaves
        // the function uncaught and ends the fuzzing run.
        Zelkor::State::RemoteConfigManager::ParseJson(text);
    } catch (const Platform::FormatException&) {
    }
    return 0;
}
