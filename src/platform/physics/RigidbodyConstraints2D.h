/*
 * Defines the freeze flags as bits of an int, with operators that combine, mask and test them.
 */
#pragma once

namespace Platform {

// Degrees of freedom a body is not allowed to use; flags combine with | and &.
enum class RigidbodyConstraints2D : int {
    // X, Y and rotation have a bit each; FreezePosition is 1 | 2 = 3 and FreezeAll is 3 | 4 = 7.
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
    // The mask keeps the result within the three flags: ~FreezeRotation is 3, which is
    // FreezePosition.
    return static_cast<RigidbodyConstraints2D>(~static_cast<int>(a) & 7);
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    // One shared bit is enough, so testing FreezePositionX for FreezePosition gives true. Testing
    // for None gives false.
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace Platform
