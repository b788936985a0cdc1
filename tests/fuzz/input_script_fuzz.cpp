// The input script reader on arbitrary text: a script is either read into events in
// time order or refused with a FormatException naming the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Platform::ScriptedInput> events;
    try {
        events = Platform::InputScript::Parse(text, "fuzz");
    } catch (const Platform::FormatException&) {
        return 0;
    }
    double last = 0;
    for (const Platform::ScriptedInput& event : events) {
        // Events come in time order, each from a line of the text.
        if (!(event.time >= last) || event.line < 1) std::abort();
        last = event.time;
        Platform::InputScript::ToPointerEvent(event, 1280, 720);
    }
    return 0;
}
