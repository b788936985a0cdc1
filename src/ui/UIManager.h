#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/EventChain.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "ui/Menu.h"
#include "ui/MenuParameters.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace Platform

namespace Zelkor::UI {

class ZelkorMenu;

// The single menu and popup manager of the main scene. Every screen is a Menu value: the
// current full-screen menu, or one of the popups open over it (oldest first, the last on
// top). Screens are loaded on demand from the templates "Menus/<name>" and kept under the
// canvas, moved in and out through their ZelkorMenu, and the canvas's input is locked
// while a transition runs. The manager keeps the history of visited menus for going back
// (the back key), and one pending interstitial popup that the next menu change shows
// before its target menu moves in.
//
// Every wait is on the real-time clock, so menus change while the game is paused. The
// scene sets the fields marked "scene" before the component is first active.
class UIManager : public Platform::Component {
public:
    // The click action of a menu button.
    enum class MenuAction : std::int32_t {
        None = 0,
        MoveIn = 1,
        MoveOut = 2,
        Toggle = 3,
        Back = 4,
        Popup = 5,
        ToggleIfNotCurrent = 6,
    };

    static constexpr float DEFAULT_MOVE_IN_TIME = 0.4f;
    static constexpr float DEFAULT_MOVE_OUT_TIME = 0.25f;
    // Resource folder of the menu screens.
    static constexpr std::string_view MENUS_FOLDER = "Menus";
    // Parameters of the information popup.
    static constexpr std::string_view INFO_TEXT_PARAMETER = "text";
    static constexpr std::string_view DISMISSIBLE_PARAMETER = "dismissible";
    static constexpr std::string_view TRUE_TEXT = "True";
    static constexpr std::string_view FALSE_TEXT = "False";

    // The live manager, published when the component is created; null otherwise.
    static UIManager* instance;

    // Raised when a popup starts to hide, and when it has gone.
    static Platform::Event<Menu> OnPopupHidden;
    static Platform::Event<Menu> OnAfterPopupHidden;
    // Consulted by the back key when no popup is open and there is no menu to go back to;
    // the last handler's result counts: true = not handled (the exit popup opens).
    static Platform::EventChain<bool> OnBackButton;

    // Duration of a move-in; also the wait after which a moved-in screen counts as done
    // and a hidden popup as gone (scene may override).
    float MOVE_IN_TIME = DEFAULT_MOVE_IN_TIME;
    // Duration of a move-out; also the wait between moving one menu out and the next in.
    float MOVE_OUT_TIME = DEFAULT_MOVE_OUT_TIME;

    // The current full-screen menu (None: none). Scene: the menu shown at start.
    Menu currentMenu = Menu::None;
    // The pending interstitial popup and its parameters (set by the interstitial popups).
    Menu interstitialPopup = Menu::None;
    std::optional<MenuParameters> interstitialPopupParameters;
    // The menu to go to once the interstitial popup is dismissed.
    Menu menuAfterInterstitial = Menu::None;

    // Scene: the parent of every screen; its canvas group is the input switch (one is
    // added when it has none).
    Platform::Canvas* canvas = nullptr;
    // Scene: the game world's stage, shown or hidden per menu (may be null).
    Platform::GameObject* gameStage = nullptr;
    // Scene: menus that reset the history when entered.
    std::vector<Menu> rootMenus;
    // Scene: menus during which the stage is always shown.
    std::vector<Menu> showGameMenus;
    // Scene: outside showGameMenus the stage is hidden, even while a run exists.
    bool disableStageWhenGameStarted = false;

    // Open popups, oldest first.
    std::vector<Menu> popups;
    // Visited menus, the current one last.
    std::vector<Menu> menuBreadcrumbs;

    // Makes `menu` current and moves it in (without moving the previous one out), shows
    // or hides the stage, brings the popups to the front, and records it in the history
    // (never the interstitial pseudo-menu): a menu already on top is kept; a root menu
    // clears the history to itself; a menu further down is returned to, forgetting the
    // later ones; any other is pushed.
    void MoveMenuIn(Menu menu);
    // Moves `menu` out; true when something on it moves. Moving out the current menu
    // leaves no current menu and clears the history.
    bool MoveMenuOut(Menu menu);
    // Moves the current menu out, then `menu` in (after MOVE_OUT_TIME when something
    // moves out). Toggling to the current menu goes back instead. With a pending
    // interstitial popup the pseudo-menu InterstitialPopupMenu goes in first and `menu`
    // follows once the popup has gone.
    void ToggleMenu(Menu menu);
    // ToggleMenu(menu) unless it is already current.
    void ToggleMenuIfNotCurrent(Menu menu);
    // Toggles to the previous menu of the history, skipping those in `skips` (never
    // below one menu); false, changing nothing, when the history holds fewer than two.
    bool GoBack(const std::vector<Menu>& skips = {});
    // MoveMenuIn(currentMenu) unless it is None.
    void ShowCurrentMenu();

    // Opens `popup` on top (after closing the others when `hideOthers`); nothing when it
    // is already open.
    void ShowPopup(Menu popup, const std::optional<MenuParameters>& parameters, bool hideOthers);
    // Closes `popup`: when open (or forced) it leaves the list, OnPopupHidden is raised,
    // it moves out and, once gone (after MOVE_IN_TIME when it moved), the top popup is
    // redrawn, input is enabled, OnAfterPopupHidden is raised, and from the interstitial
    // pseudo-menu the remembered target menu is toggled in. A popup that is not open
    // (unforced) only raises both events.
    void HidePopup(Menu popup, bool force);
    // Closes the top popup, unless no popup is open or the first active popup input
    // capture under the canvas is not dismissible; whether it did.
    bool HideLastPopup();
    // Moves every open popup out and empties the list; no events, input stays as it is.
    void HideAllPopups();
    bool IsPopupShown(Menu popup) const;
    bool IsAnyPopupShown() const;
    // Draws the top popup's screen again with no parameters.
    void RefreshTopPopup();
    // Brings every loaded open popup's screen to the front, in list order.
    void MovePopupsToFront();

    // Shows an information text in Menu::InformationPopup (parameters "text" and
    // "dismissible" = "True"/"False"): first closes the other popups when `hideOthers`,
    // else an information popup already open.
    void ShowInfo(const std::string& info, bool dismissible, bool hideOthers);
    // Closes the information popup.
    void HideInfo();

    // Hides a loaded menu at once; nothing when it is not loaded.
    void HideMenu(Menu menu, bool force);
    // Runs the delayed hide of a loaded menu.
    Platform::Routine DelayHideMenu(Menu menu);

    // Makes `menu`'s screen and the shared parts it draws (inactive, as showing it first
    // would make them), so that a scene can build them while it loads instead of on the
    // frame the menu first comes in.
    void PrepareMenu(Menu menu);
    // The menu's screen (loading it when `autoLoad`), or null: for None, for the
    // interstitial pseudo-menu, for a screen not loaded, a missing template, or a template
    // whose root has no ZelkorMenu.
    ZelkorMenu* GetMenu(Menu menu, bool autoLoad);
    // The object "<resourceName>" under the canvas, made from "<folder>/<name>" when
    // missing and `autoLoad`; null without a canvas.
    Platform::GameObject* GetPrefab(std::string_view resourceFolder, std::string_view resourceName,
                                    bool autoLoad);
    // The direct child of `parent` named exactly `resourceName`; when none and `autoLoad`,
    // the template "<folder>/<name>" instantiated inactive under `parent` and given that
    // name. Null without a parent, or when the template is missing (a warning names it).
    static Platform::GameObject* GetPrefabUnderParent(std::string_view resourceFolder,
                                                      std::string_view resourceName,
                                                      Platform::GameObject* parent, bool autoLoad);

    // The canvas's input switch.
    void EnableInput();
    void DisableInput();
    bool IsInputEnabled() const;

    // Handler of the error reporter's OnError while enabled: ShowInfo(message, false, false).
    void OnError(const std::string& message);

    // Whether a run exists (the run controller's run has started): asked for the stage
    // rule. Until set (or after an empty function) there is no run.
    static void SetRunExistsCheck(std::function<bool()> check);
    static bool RunExists();

    // Publishes `instance`, finds the input switch and offers ShowInfo to the state manager.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The back key (escape), while input is enabled: closes the top popup (or, when it
    // may not be dismissed, opens the exit popup); with no popup open goes back, else asks
    // OnBackButton, else opens the exit popup.
    void Update() override;
    void OnDestroy() override;

private:
    // Disables input, fetches the screen (loading it) and moves it in; OnMoveInOver at
    // once when nothing moves (false), else after MOVE_IN_TIME (true).
    bool MoveScreenIn(Menu menu, const std::optional<MenuParameters>& parameters);
    // Disables input and moves the loaded screen out; false when not loaded or nothing
    // moves.
    bool MoveScreenOut(Menu menu);
    void OnMoveInOver(Menu menu);
    void FinishHidingPopup(Menu popup);
    void ShowStageFor(Menu menu);
    void RecordInHistory();
    // Hides the next menu but for its shared parts now, moves it in after `delay`.
    void DelayedMoveIn(Menu menu, float delay);
    void AfterRealSeconds(double seconds, std::function<void()> action);

    Platform::CanvasGroup* inputGroup_ = nullptr;
    Platform::EventToken errorToken_ = 0;
};

}  // namespace Zelkor::UI
