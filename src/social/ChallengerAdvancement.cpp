#include "social/ChallengerAdvancement.h"

#include <limits>

#include "platform/core/Random.h"
#include "utils/RandomUtils.h"

namespace Product {

std::uint32_t ChallengerAdvancement::GetAdvancement() const {
    if (!Zelkor::Utils::RandomUtils::RandBool(chanceToAdvance)) return 0;
    return UniformInclusive(minAdvancement, maxAdvancement);
}

std::uint32_t ChallengerAdvancement::UniformInclusive(std::uint32_t min, std::uint32_t max) {
    if (max < min) return min;
    if (max < std::numeric_limits<std::uint32_t>::max()) {
        return Zelkor::Utils::RandomUtils::Range(min, max + 1);
    }
    // A range that ends at the top of the unsigned range has no exclusive bound that fits.
    const std::uint64_t span = static_cast<std::uint64_t>(max) - min + 1;
    return min + static_cast<std::uint32_t>(Platform::Random::Next() % span);
}

}  // namespace Product
