#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/InterstitialPopups.h"
#include "ui/Menu.h"

namespace Content {

// The interstitial popups of the main scene (scene/interstitials.json), read strictly:
// the candidates in priority order with their show rules, and the pending popups that
// may not be replaced. Every popup named must be a registered menu screen, so a popup is
// never chosen that cannot be shown. Errors are FormatExceptions naming the file and field.
class InterstitialValues {
public:
    static constexpr const char* ASSET = "scene/interstitials.json";

    std::vector<Zelkor::UI::InterstitialPopups::Popup> popups;
    std::vector<Zelkor::UI::Menu> dontOverridePopups;

    // `screens`: the menus that have a screen.
    static InterstitialValues Read(std::string_view text, const std::string& fileName,
                                   const std::vector<Zelkor::UI::Menu>& screens);
    static InterstitialValues LoadAsset(const std::vector<Zelkor::UI::Menu>& screens);
};

}  // namespace Content
