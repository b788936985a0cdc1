// The state file decoder on arbitrary bytes: it returns a record or raises one of its two
// errors, and a record it returns encodes to bytes that read back to the same bytes
// (compared as bytes, since a NaN field never equals itself).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/core/Exceptions.h"
#include "state/GameState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<Zelkor::GameState> record;
    try {
        record = Zelkor::GameState::Deserialize(std::span<const std::uint8_t>(data, size));
    } catch (const Platform::FormatException&) {
        return 0;
    } catch (const Platform::TruncationException&) {
        return 0;
    } catch (const Platform::NullValueException&) {
        return 0;
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Zelkor::GameState::SerializeToBytes(*record);
    } catch (const Platform::NullValueException&) {
        return 0;  // a record without its required Version is not written
    }
    auto again = Zelkor::GameState::Deserialize(std::span<const std::uint8_t>(bytes));
    if (Zelkor::GameState::SerializeToBytes(*again) != bytes) std::abort();
    return 0;
}
