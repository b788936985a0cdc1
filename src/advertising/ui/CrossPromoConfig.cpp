/*
 * Builds the web addresses of the cross-promotion pictures and pages by joining the host from the
 * current settings to a fixed path per type. The host is read again at each call, so an address
 * already handed out does not follow a later change of the setting.
 */
#include "advertising/ui/CrossPromoConfig.h"

#include "platform/settings/Settings.h"

namespace Zelkor::Advertising {

const std::map<CrossPromoConfig::Type, std::string_view> CrossPromoConfig::CROSS_PROMO_IMAGE_PATHS =
    {{Type::Button, "/games/mirkzal/cp/button.png"},
     {Type::Popup, "/games/mirkzal/cp/popup.png"},
     {Type::Exit, "/games/mirkzal/cp/exit.png"}};

const std::map<CrossPromoConfig::Type, std::string_view>
    CrossPromoConfig::CROSS_PROMO_TARGET_PATHS = {
        {Type::Button, "/games/mirkzal/cp/buttontarget.html"},
        {Type::Popup, "/games/mirkzal/cp/popuptarget.html"},
        {Type::Exit, "/games/mirkzal/cp/exittarget.html"}};

std::string CrossPromoConfig::UrlOn(std::string_view host, std::string_view path) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    // Tested after the trimming, so a host made of slashes alone also counts as none.
    if (host.empty()) return {};
    std::string url;
    if (host.find("://") == std::string_view::npos) url = "http://";
    url.append(host);
    url.append(path);
    return url;
}

std::string CrossPromoConfig::ImageUrl(Type type) {
    auto path = CROSS_PROMO_IMAGE_PATHS.find(type);
    if (path == CROSS_PROMO_IMAGE_PATHS.end()) return {};
    return UrlOn(Platform::Settings::Current().CrossPromotionHost(), path->second);
}

std::string CrossPromoConfig::TargetUrl(Type type) {
    auto path = CROSS_PROMO_TARGET_PATHS.find(type);
    if (path == CROSS_PROMO_TARGET_PATHS.end()) return {};
    return UrlOn(Platform::Settings::Current().CrossPromotionHost(), path->second);
}

}  // namespace Zelkor::Advertising
