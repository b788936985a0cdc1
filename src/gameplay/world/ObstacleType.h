/*
 * Defines the obstacle kinds as single bits, the operators that combine and test them as masks,
 * and the table that gives each enumerator its name. A new kind needs an unused bit and its own
 * entry in the table. The fixed 32-bit underlying type makes every combination of flags a valid
 * value, even one that has no enumerator.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "utils/EnumNames.h"

namespace Product::Gameplay {

// The kinds of obstacle (ObstacleBase::Type). Bit flags: values combine into masks such as
// an explosion's `canDamage`. `Everything` covers the sixteen flags from Creature to
// FixedSmallBox only, not FixedLargePlank and the later kinds.
enum class ObstacleType : std::uint32_t {
    // Has no bit set, so adding it to a mask changes nothing and HasFlag is false for it.
    None = 0u,
    Creature = 1u,
    BigCreature = 2u,
    Sunstone = 4u,
    BigSunstone = 8u,
    Wheel = 16u,
    BigWheel = 32u,
    SmallWheel = 64u,
    Plank = 128u,
    Box = 256u,
    BigBox = 512u,
    BouncyWheel = 1024u,
    BouncyBox = 2048u,
    FixedPlank = 4096u,
    FixedBox = 8192u,
    TetrisLongBox = 16384u,
    FixedSmallBox = 32768u,
    // 65535 is the sum of the flags 1 to 32768. FixedLargePlank is 65536, and 65535 & 65536 is 0,
    // so a mask meant to include it or a later kind must add that flag explicitly.
    Everything = 65535u,
    FixedLargePlank = 65536u,
    ExplodingWheel = 131072u,
    SpringPlank = 262144u,
    TetrisCross = 524288u,
    TetrisLShape = 1048576u,
    TetrisOneOverThree = 2097152u,
    TetrisTwoOverTwo = 4194304u,
    InertPillarSmall = 8388608u,
    GummySmallObstacle = 16777216u,
    SteakSmallObstacle = 33554432u,
    StoneSmallObstacle = 67108864u,
    WoodSmallObstacle = 134217728u,
    TransparentLargePlank = 268435456u,
    InertPillarMedium = 536870912u,
    // This is bit 30, so one more flag, 2147483648u, fits in the underlying type.
    InertPillarLarge = 1073741824u,
};

// A scoped enum has no bitwise operators of its own, hence the casts; constexpr lets combined
// masks be compile-time constants.
constexpr ObstacleType operator|(ObstacleType a, ObstacleType b) {
    return static_cast<ObstacleType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// Gives None when the two values share no flag.
constexpr ObstacleType operator&(ObstacleType a, ObstacleType b) {
    return static_cast<ObstacleType>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

// Whether `mask` has every flag of `type` (and `type` has at least one).
constexpr bool HasFlag(ObstacleType mask, ObstacleType type) {
    // Comparing with `type` demands all of its bits: mask 5 (Creature and Sunstone) against type 3
    // (Creature and BigCreature) gives 1, which is not 3, so the result is false. Without the None
    // test, None would count as present in every mask.
    return type != ObstacleType::None && (mask & type) == type;
}

}  // namespace Product::Gameplay

namespace Zelkor::Utils {

// Has to stand in the namespace of the primary template, and be seen before the first use that
// would instantiate it for this enum.
template <>
struct EnumNames<Product::Gameplay::ObstacleType> {
    using ObstacleType = Product::Gameplay::ObstacleType;
    // Combined masks have no entry, apart from Everything. These strings are the type names
    // expected in JSON, so changing one affects the data that uses it.
    static constexpr std::pair<ObstacleType, std::string_view> entries[] = {
        {ObstacleType::None, "None"},
        {ObstacleType::Creature, "Creature"},
        {ObstacleType::BigCreature, "BigCreature"},
        {ObstacleType::Sunstone, "Sunstone"},
        {ObstacleType::BigSunstone, "BigSunstone"},
        {ObstacleType::Wheel, "Wheel"},
        {ObstacleType::BigWheel, "BigWheel"},
        {ObstacleType::SmallWheel, "SmallWheel"},
        {ObstacleType::Plank, "Plank"},
        {ObstacleType::Box, "Box"},
        {ObstacleType::BigBox, "BigBox"},
        {ObstacleType::BouncyWheel, "BouncyWheel"},
        {ObstacleType::BouncyBox, "BouncyBox"},
        {ObstacleType::FixedPlank, "FixedPlank"},
        {ObstacleType::FixedBox, "FixedBox"},
        {ObstacleType::TetrisLongBox, "TetrisLongBox"},
        {ObstacleType::FixedSmallBox, "FixedSmallBox"},
        {ObstacleType::Everything, "Everything"},
        {ObstacleType::FixedLargePlank, "FixedLargePlank"},
        {ObstacleType::ExplodingWheel, "ExplodingWheel"},
        {ObstacleType::SpringPlank, "SpringPlank"},
        {ObstacleType::TetrisCross, "TetrisCross"},
        {ObstacleType::TetrisLShape, "TetrisLShape"},
        {ObstacleType::TetrisOneOverThree, "TetrisOneOverThree"},
        {ObstacleType::TetrisTwoOverTwo, "TetrisTwoOverTwo"},
        {ObstacleType::InertPillarSmall, "InertPillarSmall"},
        {ObstacleType::GummySmallObstacle, "GummySmallObstacle"},
        {ObstacleType::SteakSmallObstacle, "SteakSmallObstacle"},
        {ObstacleType::StoneSmallObstacle, "StoneSmallObstacle"},
        {ObstacleType::WoodSmallObstacle, "WoodSmallObstacle"},
        {ObstacleType::TransparentLargePlank, "TransparentLargePlank"},
        {ObstacleType::InertPillarMedium, "InertPillarMedium"},
        {ObstacleType::InertPillarLarge, "InertPillarLarge"},
    };
};

}  // namespace Zelkor::Utils
