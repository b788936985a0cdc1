#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "utils/EnumNames.h"

namespace Zelkor::Advertising {

// Where the cross-promotion of the maker's other games lies: a picture and a page per
// kind of promotion, on the maker's web server. The server is the setting
// `cross_promotion_host` ("promo.example", "promo.example:8080" or a full
// "http://127.0.0.1:8080"; a bare host is reached over http). With no host set there is no
// cross-promotion: every address is empty.
class CrossPromoConfig {
public:
    enum class Type : std::int32_t { Button = 0, Popup = 1, Exit = 2 };

    // The paths on the server of the promotion pictures and of the pages they open.
    static const std::map<Type, std::string_view> CROSS_PROMO_IMAGE_PATHS;
    static const std::map<Type, std::string_view> CROSS_PROMO_TARGET_PATHS;

    // The picture's and the page's web address for `type` on the host of the current
    // settings, or "" when no host is set.
    static std::string ImageUrl(Type type);
    static std::string TargetUrl(Type type);

    // The address of `path` on `host` (as above), or "" for an empty host.
    static std::string UrlOn(std::string_view host, std::string_view path);
};

}  // namespace Zelkor::Advertising

namespace Zelkor::Utils {

template <>
struct EnumNames<Advertising::CrossPromoConfig::Type> {
    using T = Advertising::CrossPromoConfig::Type;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Button, "Button"}, {T::Popup, "Popup"}, {T::Exit, "Exit"}};
};

}  // namespace Zelkor::Utils
