/*
 * Encodes each value into a small local buffer or text and hands it to WriteBytes, the one place
 * that touches the stream and checks it. Nothing tracks fields: the caller writes a key first and
 * then a value matching its wire type. The stream is borrowed and must outlive the writer.
 */
#include "state/ProtoWriter.h"

#include <bit>
#include <ostream>
#include <string>

#include "platform/core/Exceptions.h"
#include "utils/Utf8.h"

namespace Zelkor::State {

ProtoWriter::ProtoWriter(std::ostream& stream) : stream_(stream) {}

void ProtoWriter::WriteBytes(const char* bytes, std::size_t count) {
    // Checked before and after, so an earlier failure is reported apart from one caused by this
    // write.
    if (!stream_) throw Platform::IOException("The stream cannot be written");
    stream_.write(bytes, static_cast<std::streamsize>(count));
    if (!stream_) throw Platform::IOException("Writing to the stream failed");
}

void ProtoWriter::WriteKey(std::uint32_t number, std::uint32_t wireType) {
    // Widening first keeps the top three bits of a large number. Field 2 with wire type 2 gives
    // 0x12.
    WriteVarint((static_cast<std::uint64_t>(number) << 3) | wireType);
}

void ProtoWriter::WriteVarint(std::uint64_t value) {
    // Ten groups of seven bits hold any 64-bit value. 300 becomes AC 02; zero skips the loop and
    // still writes one byte.
    char bytes[10];
    std::size_t count = 0;
    while (value >= 0x80) {
        bytes[count++] = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    bytes[count++] = static_cast<char>(value);
    WriteBytes(bytes, count);
}

void ProtoWriter::WriteBool(bool value) {
    const char byte = value ? 1 : 0;
    WriteBytes(&byte, 1);
}

void ProtoWriter::WriteDouble(double value) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    char bytes[8];
    for (char& byte : bytes) {
        byte = static_cast<char>(bits & 0xFF);
        bits >>= 8;
    }
    WriteBytes(bytes, sizeof bytes);
}

void ProtoWriter::WriteFloat(float value) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    char bytes[4];
    for (char& byte : bytes) {
        byte = static_cast<char>(bits & 0xFF);
        bits >>= 8;
    }
    WriteBytes(bytes, sizeof bytes);
}

void ProtoWriter::WriteString(std::string_view text) {
    if (Utils::Utf8::IsValid(text)) {
        WriteVarint(text.size());
        WriteBytes(text.data(), text.size());
    } else {
        // The repaired copy must exist before the length is written, since repair can change the
        // size.
        const std::string repaired = Utils::Utf8::Repair(text);
        WriteVarint(repaired.size());
        WriteBytes(repaired.data(), repaired.size());
    }
}

}  // namespace Zelkor::State
