#pragma once

#include <string_view>

namespace Zelkor::InAppPurchase {

// The store's product ids: every weapon, suit and store product is this prefix followed
// by a short suffix. Configuration records carry the suffix; maps, sets and the player
// state hold full ids.
class IAPConfig {
public:
    static constexpr std::string_view NAMESPACE_PREFIX = "com.zelkor.mirkzal.";
};

}  // namespace Zelkor::InAppPurchase
