// The window geometry reader on arbitrary text: a geometry inside the kept bounds (a
// height down to a 16:9 window of the narrowest width) or a
// format error, and a geometry read writes back to a text that reads to the same one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/storage/WindowGeometry.h"

using Platform::WindowGeometry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    WindowGeometry geometry;
    try {
        geometry = WindowGeometry::FromJson(text);
    } catch (const Platform::FormatException&) {
        return 0;
    }
    if (geometry.width < WindowGeometry::kMinSide || geometry.width > WindowGeometry::kMaxSide ||
        geometry.height < WindowGeometry::kMinSide * 9 / 16 || geometry.height > WindowGeometry::kMaxSide) {
        std::abort();
    }
    if (WindowGeometry::FromJson(geometry.ToJson()) != geometry) std::abort();
    return 0;
}
