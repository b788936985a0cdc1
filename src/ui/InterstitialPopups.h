#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "platform/scene/Component.h"
#include "ui/Menu.h"
#include "ui/MenuParameters.h"

namespace Zelkor::UI {

// Decides which popup the menu manager shows between two menus: a prioritised list of
// candidates with their show rules, and the one pending popup held by the menu manager,
// which these operations set, replace and clear.
class InterstitialPopups : public Platform::Component {
public:
    // One candidate; the list's order is its priority (first = highest).
    struct Popup {
        Menu popup = Menu::None;
        // Run count (GameState.Games) from which it may appear.
        int gamesForFirstTime = 0;
        // It may appear only when the run count minus gamesForFirstTime is a multiple
        // of this (0: only at gamesForFirstTime).
        int gamesBetweenOccurrences = 7;
        // Probability per check, once the other rules pass.
        float chance = 1;
        // At most once per launch.
        bool oncePerSession = false;
        // An extra condition set by the game; none: always true.
        std::function<bool()> additionalConditions;
    };

    static InterstitialPopups* instance;

    // Scene: the candidates, highest priority first.
    std::vector<Popup> popups;
    // Scene: pending popups that may not be replaced.
    std::vector<Menu> dontOverridePopups;
    // Once-per-launch popups already set in this launch.
    static std::set<Menu> dontShowAgain;

    // Makes `popup` (with its parameters) the menu manager's pending popup. Refused
    // (false, nothing changes) while the pending one is in dontOverridePopups or there is
    // no menu manager, and for a popup that has no screen (it could never be shown). A
    // once-per-launch candidate that is set is used up.
    static bool SetInterstitialPopup(Menu popup,
                                     const std::optional<MenuParameters>& parameters = std::nullopt);
    // Clears the pending popup and its parameters.
    static void UnsetInterstitialPopup();
    // The pending popup; None when there is none.
    static Menu GetCurrentlySetPopup();
    // The first candidate that may be shown now, or None.
    static Menu GetPopup();
    // The show rules of the first candidate for `menu`; false when the list has none.
    static bool CanShowPopup(Menu menu);

    // The show rules of one candidate, for a run count of `games`.
    static bool _CanShowPopup(const Popup& popup, long long games);
    // A screen template "Menus/<popup>" is registered.
    static bool HasScreen(Menu popup);

    void Awake() override;
    void OnDestroy() override;

private:
    static const Popup* Find(Menu menu);
};

}  // namespace Zelkor::UI
