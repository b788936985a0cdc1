/*
 * Decodes protobuf wire-format values one at a time from an input stream, keeping a running count
 * of consumed bytes that the error messages quote. The single-byte reads go through ReadByteOrEnd,
 * while strings and skipped values are taken in blocks that update the same count. A stream that
 * goes bad raises IOException and malformed bytes raise FormatException. What an early end means
 * depends on the method: a clean stop between fields, an exception inside a value, or a short
 * count from SkipBytes.
 */
#include "state/ProtoReader.h"

#include <algorithm>
#include <bit>
#include <istream>
#include <string>

#include "platform/core/Exceptions.h"
#include "utils/Utf8.h"

namespace Zelkor::State {

namespace {
// Upper bound for one block in ReadString and SkipBytes. It is 64 bits wide so that std::min gets
// two operands of the same type.
constexpr std::uint64_t kChunk = 64 * 1024;
}  // namespace

// Keeps a reference, so the stream must outlive the reader. A stream that has already failed, such
// as a file that did not open, is refused here.
ProtoReader::ProtoReader(std::istream& stream) : stream_(stream) {
    if (!stream_) throw Platform::IOException("The stream cannot be read");
}

std::optional<std::uint8_t> ProtoReader::ReadByteOrEnd() {
    const auto c = stream_.get();
    if (c == std::istream::traits_type::eof()) {
        // get() gives the same eof value for a normal end and for a device error; only the bad bit
        // tells them apart.
        if (stream_.bad()) {
            throw Platform::IOException("Reading the stream failed at byte " +
                                        std::to_string(consumed_));
        }
        return std::nullopt;
    }
    ++consumed_;
    return static_cast<std::uint8_t>(c);
}

void ProtoReader::ThrowTruncated(const char* inside) const {
    throw Platform::TruncationException("The stream ended inside " + std::string(inside) +
                                        " at byte " + std::to_string(consumed_));
}

std::uint8_t ProtoReader::ReadByte(const char* inside) {
    const auto byte = ReadByteOrEnd();
    if (!byte) ThrowTruncated(inside);
    return *byte;
}

std::uint32_t ProtoReader::ReadUInt32() {
    return ReadUInt32(ReadByte("a varint"));
}

// Takes a first byte that was already read, so SkipMessage can test for the end of the stream
// before a key and still decode it here. Seven bits come from each byte, lowest group first: AC 02
// gives 0x2C + (2 << 7) = 300.
std::uint32_t ProtoReader::ReadUInt32(std::uint8_t first) {
    std::uint32_t value = first & 0x7F;
    std::uint8_t byte = first;
    for (int shift = 7; byte & 0x80; shift += 7) {
        byte = ReadByte("a varint");
        // The fifth byte has room for only four more bits. The mask also covers the continuation
        // bit, so a sixth byte is never read.
        if (shift == 28 && (byte & 0xF0) != 0) {
            throw Platform::FormatException("Got larger VarInt than 32bit unsigned");
        }
        value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    }
    return value;
}

std::uint64_t ProtoReader::ReadUInt64() {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = ReadByte("a varint");
        // Nine bytes fill 63 bits, so the tenth may only add bit 63 and must end the varint.
        if (shift == 63 && (byte & 0xFE) != 0) {
            throw Platform::FormatException("Got larger VarInt than 64bit unsigned");
        }
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return value;
    }
}

bool ProtoReader::ReadBool() {
    const std::uint8_t byte = ReadByte("a bool");
    if (byte > 1) {
        throw Platform::FormatException("Invalid bool value: " + std::to_string(byte) +
                                        ", expected 0 or 1");
    }
    return byte == 1;
}

double ProtoReader::ReadDouble() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        // The lowest byte comes first, and assembling by shifts gives the same result on any host
        // byte order. The cast widens before shifting, as an int could not hold the upper bytes.
        bits |= static_cast<std::uint64_t>(ReadByte("an 8-byte value")) << (8 * i);
    }
    return std::bit_cast<double>(bits);
}

float ProtoReader::ReadFloat() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(ReadByte("a 4-byte value")) << (8 * i);
    }
    return std::bit_cast<float>(bits);
}

std::string ProtoReader::ReadString() {
    const std::uint64_t length = ReadUInt32();
    // Read in chunks, so a huge declared length in a damaged file costs no more memory
    // than the bytes that are really there.
    std::string bytes;
    while (bytes.size() < length) {
        const std::uint64_t want = std::min(kChunk, length - bytes.size());
        const std::size_t before = bytes.size();
        bytes.resize(before + want);
        stream_.read(bytes.data() + before, static_cast<std::streamsize>(want));
        const auto got = static_cast<std::uint64_t>(stream_.gcount());
        consumed_ += got;
        // Drops the part of the block that was not filled, so size() counts only bytes really
        // read, both for the loop and for the message below.
        bytes.resize(before + got);
        if (got < want) {
            if (stream_.bad()) {
                throw Platform::IOException("Reading the stream failed at byte " +
                                            std::to_string(consumed_));
            }
            // The first number is what is still missing, the second what was read: a length of 10
            // with 4 bytes present gives "Expected 6 got 4".
            throw Platform::FormatException("Expected " + std::to_string(length - bytes.size()) +
                                            " got " + std::to_string(bytes.size()));
        }
    }
    if (Utils::Utf8::IsValid(bytes)) return bytes;
    // Invalid UTF-8 does not fail the read, so the result may differ from the stored bytes.
    return Utils::Utf8::Repair(bytes);
}

// Returns fewer than `count` only when the stream ends first; the caller decides whether that is
// an error.
std::uint64_t ProtoReader::SkipBytes(std::uint64_t count) {
    std::uint64_t skipped = 0;
    while (skipped < count) {
        const std::uint64_t want = std::min(kChunk, count - skipped);
        stream_.ignore(static_cast<std::streamsize>(want));
        const auto got = static_cast<std::uint64_t>(stream_.gcount());
        skipped += got;
        consumed_ += got;
        if (got < want) {
            if (stream_.bad()) {
                throw Platform::IOException("Reading the stream failed at byte " +
                                            std::to_string(consumed_));
            }
            break;
        }
    }
    return skipped;
}

// Walks fields to the end of the stream, which is accepted only before a key. The key's low three
// bits are the wire type and the rest the field id: 0x12 is field 2, type 2. Length-delimited
// contents are passed over without being examined.
void ProtoReader::SkipMessage() {
    while (const std::optional<std::uint8_t> first = ReadByteOrEnd()) {
        const std::uint32_t key = ReadUInt32(*first);
        if ((key >> 3) == 0) {
            throw Platform::FormatException(
                "Invalid field id: 0, something went wrong in the stream");
        }
        std::uint64_t width = 0;
        switch (key & 7) {
            case 0:
                ReadUInt64();
                // Continues the while loop: the varint is already consumed, so no width is left to
                // skip.
                continue;
            case 1:
                width = 8;
                break;
            case 2:
                width = ReadUInt32();
                break;
            case 5:
                width = 4;
                break;
            default:
                throw Platform::FormatException("Unknown wire type: " + std::to_string(key & 7));
        }
        if (SkipBytes(width) < width) ThrowTruncated("a field's value");
    }
}

// Unlike SkipMessage, ignores a short count from SkipBytes, so a fixed-width or length-delimited
// value cut off by the end does not throw here; the next ReadByteOrEnd reports the end. A varint
// cut short still throws.
void ProtoReader::Skip(std::uint32_t wireType) {
    switch (wireType) {
        case 0:
            ReadUInt64();
            return;
        case 1:
            SkipBytes(8);
            return;
        case 2:
            SkipBytes(ReadUInt32());
            return;
        case 5:
            SkipBytes(4);
            return;
        default:
            throw Platform::FormatException("Unknown wire type: " + std::to_string(wireType));
    }
}

}  // namespace Zelkor::State
