// The event cache reader on arbitrary text: records or a format error, and records it
// returns write back to a text that reads again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Exceptions.h"
#include "reporting/EventCache.h"

using Zelkor::Reporting::EventCache;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto records = EventCache::Read(text);
        std::string written = EventCache::Write(records);
        if (EventCache::Write(EventCache::Read(written)) != written) std::abort();
    } catch (const Platform::FormatException&) {
    }
    return 0;
}
