// The JSON reader on arbitrary text: it returns a value, nothing, or a format error, and
// whatever it returns can be written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Exceptions.h"
#include "utils/JsonReader.h"
#include "utils/JsonWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto value = Zelkor::Utils::JsonReader::Read(text);
        if (value) {
            std::string written = Zelkor::Utils::JsonWriter::Write(*value);
            Zelkor::Utils::JsonReader::Read(written);
        }
    } catch (const Platform::FormatException&) {
        // Numbers outside the reader's rules and too-deep nesting are refused this way.
    }
    return 0;
}
