// The games service's file reader on arbitrary text: what it keeps, or a format error;
// what it keeps writes back to a text that reads to the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/services/LocalGamesService.h"

using Platform::LocalGamesService;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    LocalGamesService::Kept kept;
    try {
        kept = LocalGamesService::ParseKept(text);
    } catch (const Platform::FormatException&) {
        return 0;
    }
    if (kept.signedIn && kept.playerId.empty()) std::abort();
    for (const auto& [id, progress] : kept.achievements) {
        if (id.empty() || !std::isfinite(progress.percent) || progress.percent < 0 ||
            progress.percent > 100 || progress.steps < 0) {
            std::abort();
        }
    }
    if (LocalGamesService::ParseKept(LocalGamesService::KeptJson(kept)) != kept) std::abort();
    return 0;
}
