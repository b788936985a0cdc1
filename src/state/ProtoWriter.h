#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace Zelkor::State {

// Protocol Buffers wire encoding written straight into a stream. Every write checks the
// stream and throws Platform::IOException when it has failed.
class ProtoWriter {
public:
    explicit ProtoWriter(std::ostream& stream);

    // The key of a field: (number << 3 | wire type) as a varint.
    void WriteKey(std::uint32_t number, std::uint32_t wireType);
    void WriteVarint(std::uint64_t value);
    void WriteBool(bool value);
    // Least significant byte first.
    void WriteDouble(double value);
    void WriteFloat(float value);
    // Byte count, then the bytes; ill-formed UTF-8 is repaired first (see Utf8Text), so
    // the count is that of the bytes written.
    void WriteString(std::string_view text);

    // Bytes as they are.
    void WriteBytes(const char* bytes, std::size_t count);

private:
    std::ostream& stream_;
};

}  // namespace Zelkor::State
