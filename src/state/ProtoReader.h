#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace Zelkor::State {

// Protocol Buffers wire decoding from a stream, counting the bytes it consumes.
//
// Failures: Platform::TruncationException when the stream ends inside a key, a varint
// or a fixed-width value; Platform::FormatException for an over-long varint, a bool
// byte other than 0 or 1, a text whose bytes run out, or an unknown wire type;
// Platform::IOException when the stream itself fails.
class ProtoReader {
public:
    explicit ProtoReader(std::istream& stream);

    // The next byte, or absent at the end of the stream.
    std::optional<std::uint8_t> ReadByteOrEnd();
    // A varint of at most 32 bits (five bytes, the fifth holding four bits), optionally
    // continuing from a first byte already read.
    std::uint32_t ReadUInt32();
    std::uint32_t ReadUInt32(std::uint8_t first);
    // A varint of at most 64 bits (ten bytes, the tenth holding one bit).
    std::uint64_t ReadUInt64();
    // One byte, 0 or 1.
    bool ReadBool();
    // Least significant byte first.
    double ReadDouble();
    float ReadFloat();
    // A byte count, then the text's bytes; ill-formed UTF-8 is repaired (see Utf8Text).
    std::string ReadString();
    // Passes over one value of the wire type: a varint; 8 bytes (1); a byte count and
    // that many bytes (2); 4 bytes (5). Widths and counts that run past the end of the
    // stream stop at the end without failing. Wire types 3, 4, 6 and 7 are a format error.
    void Skip(std::uint32_t wireType);

    // Passes over every field up to the end of the stream, checking the wire structure
    // only, so that a file that reads only by repair can be told from a whole one. Unlike
    // Skip, a length or width that runs past the end is a TruncationException, as is a key
    // or varint cut short; field number 0 and wire types 3, 4, 6 and 7 are format errors.
    void SkipMessage();

    // Bytes consumed so far.
    std::uint64_t Consumed() const { return consumed_; }

private:
    std::uint8_t ReadByte(const char* inside);
    std::uint64_t SkipBytes(std::uint64_t count);
    [[noreturn]] void ThrowTruncated(const char* inside) const;

    std::istream& stream_;
    std::uint64_t consumed_ = 0;
};

}  // namespace Zelkor::State
