/*
 * Keeps one pending popup on the UIManager and picks candidates for it from the registered
 * instance's list. GetPopup and CanShowPopup both apply _CanShowPopup to the current run count;
 * SetInterstitialPopup checks the screen and the locked list but not those rules, so callers ask
 * first. The used-up set is static and so outlasts the component that Awake registers and
 * OnDestroy withdraws.
 */
#include "ui/InterstitialPopups.h"

#include <algorithm>
#include <string>

#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "utils/EnumNames.h"
#include "ui/UIManager.h"
#include "utils/RandomUtils.h"

namespace Zelkor::UI {

InterstitialPopups* InterstitialPopups::instance = nullptr;
std::set<Menu> InterstitialPopups::dontShowAgain;

namespace {

long long Games() {
    return GameState::instance ? static_cast<long long>(GameState::instance->Games) : 0;
}

}  // namespace

bool InterstitialPopups::HasScreen(Menu popup) {
    return Platform::Runtime::HasCurrent() &&
           Platform::Runtime::Current().FindTemplate(std::string(UIManager::MENUS_FOLDER) + "/" +
                                                     Utils::EnumText(popup)) != nullptr;
}

const InterstitialPopups::Popup* InterstitialPopups::Find(Menu menu) {
    if (instance == nullptr) return nullptr;
    for (const Popup& candidate : instance->popups) {
        if (candidate.popup == menu) return &candidate;
    }
    return nullptr;
}

bool InterstitialPopups::SetInterstitialPopup(Menu popup,
                                              const std::optional<MenuParameters>& parameters) {
    UIManager* manager = UIManager::instance;
    if (manager == nullptr || !HasScreen(popup)) return false;
    if (instance != nullptr) {
        const auto& locked = instance->dontOverridePopups;
        // The menu looked up is the one pending now, not the new one, so a locked popup stays
        // until it is unset.
        if (std::find(locked.begin(), locked.end(), manager->interstitialPopup) != locked.end())
            return false;
    }
    manager->interstitialPopup = popup;
    manager->interstitialPopupParameters = parameters;
    // Setting uses the candidate up, even if the popup is unset again before it is shown.
    if (const Popup* candidate = Find(popup); candidate != nullptr && candidate->oncePerSession)
        dontShowAgain.insert(popup);
    return true;
}

void InterstitialPopups::UnsetInterstitialPopup() {
    if (UIManager* manager = UIManager::instance) {
        manager->interstitialPopup = Menu::None;
        manager->interstitialPopupParameters.reset();
    }
}

Menu InterstitialPopups::GetCurrentlySetPopup() {
    return UIManager::instance != nullptr ? UIManager::instance->interstitialPopup : Menu::None;
}

bool InterstitialPopups::_CanShowPopup(const Popup& popup, long long games) {
    if (dontShowAgain.contains(popup.popup)) return false;
    if (games < popup.gamesForFirstTime) return false;
    const long long between = popup.gamesBetweenOccurrences;
    // Zero is handled apart because the remainder below would divide by it. With a first time of 3
    // and 7 between, 10 games give (10 + 7 - 3) % 7 = 0 and pass, while 11 give 1 and fail.
    if (between == 0) {
        if (games != popup.gamesForFirstTime) return false;
    } else if ((games + between - popup.gamesForFirstTime) % between != 0) {
        return false;
    }
    if (popup.additionalConditions && !popup.additionalConditions()) return false;
    // A chance other than 1 is rolled anew on each call, so two checks in a row may differ.
    return popup.chance == 1 || Utils::RandomUtils::RandBool(popup.chance);
}

Menu InterstitialPopups::GetPopup() {
    if (instance == nullptr) return Menu::None;
    const long long games = Games();
    for (const Popup& candidate : instance->popups) {
        if (_CanShowPopup(candidate, games)) return candidate.popup;
    }
    return Menu::None;
}

bool InterstitialPopups::CanShowPopup(Menu menu) {
    const Popup* candidate = Find(menu);
    return candidate != nullptr && _CanShowPopup(*candidate, Games());
}

void InterstitialPopups::Awake() {
    instance = this;
}

void InterstitialPopups::OnDestroy() {
    // Another instance may have registered since; the old one's end must not clear it.
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::UI
