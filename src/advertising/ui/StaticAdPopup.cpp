/*
 * Runs a popup that exists to show one static ad. Init picks the placement, OnEnable starts
 * listening for the ad's end and OnDraw shows the ad; its close, its failure and its absence all
 * lead to OnStaticAdClosed. The listening has to start before the draw, or a failure inside the
 * show call would go unheard.
 */
#include "advertising/ui/StaticAdPopup.h"

#include "advertising/Ads.h"
#include "platform/core/Log.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"
#include "utils/EnumNames.h"

namespace Zelkor::Advertising::UI {

void StaticAdPopup::Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    if (!parameters) return;
    auto found = parameters->find("placement");
    if (found == parameters->end()) return;
    for (const auto& [value, name] : Utils::EnumNames<AdsConfig::Placement>::entries) {
        if (name == found->second) {
            placement = value;
            return;
        }
    }
    Platform::Log::Warning("The static-ad popup got the unknown placement \"" + found->second +
                           "\"");
}

bool StaticAdPopup::ShouldDraw() {
    // Drawn even without an ad, since OnDraw is what closes the popup then.
    return true;
}

void StaticAdPopup::OnDraw() {
    if (Ads::ShouldShowStaticAd(placement, true)) {
        Ads::ShowStaticAd(placement);
    } else {
        OnStaticAdClosed();
    }
}

void StaticAdPopup::OnStaticAdClosed() {
    wait_.Stop();
    if (Zelkor::UI::UIManager::instance != nullptr) {
        Zelkor::UI::UIManager::instance->HidePopup(Zelkor::UI::Menu::StaticAdPopup, false);
    }
}

void StaticAdPopup::OnEnable() {
    wait_.Start([this] { OnStaticAdClosed(); });
}

void StaticAdPopup::OnDisable() {
    wait_.Stop();
}

}  // namespace Zelkor::Advertising::UI
