#pragma once

#include <string_view>

namespace Zelkor {

// The version text of this build, stored in the player state as the version that last
// wrote it.
class CurrentBundleVersion {
public:
    static constexpr std::string_view version = "1.1.06";
};

}  // namespace Zelkor
