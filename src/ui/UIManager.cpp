/*
 * Runs menu and popup changes as short chains of steps joined by real-time waits. ToggleMenu moves
 * the old menu out and, at once or after a wait, has MoveMenuIn bring in the next and record it in
 * the history. Menus and popups share MoveScreenIn and MoveScreenOut, which lock input;
 * OnMoveInOver and FinishHidingPopup unlock it at the end of a chain. Those two also carry the
 * interstitial detour: the first opens the pending popup, the second goes on to the remembered
 * menu.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "reporting/ErrorReporter.h"
#include "state/GameStateManager.h"
#include "ui/PopupInputCapture.h"
#include "ui/ZelkorMenu.h"
#include "utils/ComponentUtils.h"
#include "utils/CoroutineUtils.h"
#include "utils/EnumNames.h"

namespace Zelkor::UI {

UIManager* UIManager::instance = nullptr;
Platform::Event<Menu> UIManager::OnPopupHidden;
Platform::Event<Menu> UIManager::OnAfterPopupHidden;
Platform::EventChain<bool> UIManager::OnBackButton;

namespace {

std::function<bool()> runExistsCheck;

bool Contains(const std::vector<Menu>& menus, Menu menu) {
    return std::find(menus.begin(), menus.end(), menu) != menus.end();
}

}  // namespace

// Menus and the history.

void UIManager::MoveMenuIn(Menu menu) {
    currentMenu = menu;
    ShowStageFor(menu);
    MoveScreenIn(currentMenu, std::nullopt);
    // For the pseudo-menu, the move-in above may already have toggled the target menu in and
    // changed currentMenu, so the test below looks at the menu passed in.
    MovePopupsToFront();
    // The pseudo-menu of an interstitial popup never enters the history.
    if (menu == Menu::InterstitialPopupMenu) return;
    RecordInHistory();
}

// Keeps each menu in the history at most once. From A, B, C, entering B leaves A, B; entering a
// new D gives A, B, C, D; entering a root menu R leaves only R.
void UIManager::RecordInHistory() {
    std::vector<Menu>& history = menuBreadcrumbs;
    if (!history.empty() && history.back() == currentMenu) return;
    if (Contains(rootMenus, currentMenu)) {
        history.clear();
        history.push_back(currentMenu);
    } else if (history.size() >= 2 && Contains(history, currentMenu)) {
        // Returning to an earlier menu forgets the later ones.
        while (history.back() != currentMenu) history.pop_back();
    } else {
        history.push_back(currentMenu);
    }
}

bool UIManager::MoveMenuOut(Menu menu) {
    if (menu == currentMenu) {
        currentMenu = Menu::None;
        menuBreadcrumbs.clear();
    }
    return MoveScreenOut(menu);
}

void UIManager::ToggleMenu(Menu menu) {
    const Menu previous = currentMenu;
    // With no current menu there is nothing to move out, and a pending interstitial popup is left
    // waiting for a later change.
    if (previous == Menu::None) {
        MoveMenuIn(menu);
        return;
    }
    if (menu == previous) {
        GoBack();
        return;
    }
    // The detour runs once per pending popup: OnMoveInOver clears interstitialPopup before the
    // remembered menu is toggled, so that second toggle goes straight through.
    if (interstitialPopup != Menu::None) {
        menuAfterInterstitial = menu;
        menu = Menu::InterstitialPopupMenu;
    }
    // Must come before MoveMenuOut, which would otherwise still find `previous` current, set
    // currentMenu to None and clear the history that GoBack depends on.
    currentMenu = menu;
    if (MoveMenuOut(previous)) {
        // Input stays locked through both waits, by default 0.25 s out and 0.4 s in when both
        // screens move.
        DelayedMoveIn(menu, MOVE_OUT_TIME);
    } else {
        MoveMenuIn(menu);
    }
}

void UIManager::DelayedMoveIn(Menu menu, float delay) {
    // Hidden now, so that shared parts it has in common with the menu moving out stop
    // where they are and stay on screen.
    if (ZelkorMenu* next = GetMenu(menu, true)) next->HideExceptSharedPrefabs();
    AfterRealSeconds(delay, [this, menu] { MoveMenuIn(menu); });
}

void UIManager::ToggleMenuIfNotCurrent(Menu menu) {
    if (menu != currentMenu) ToggleMenu(menu);
}

bool UIManager::GoBack(const std::vector<Menu>& skips) {
    std::vector<Menu>& history = menuBreadcrumbs;
    if (history.size() < 2) return false;
    // Drops the current menu, then the skipped ones. From A, B, C with B in `skips`, C and B go
    // and A is toggled in; as A is then already last, the move-in adds no entry.
    history.pop_back();
    while (history.size() > 1 && Contains(skips, history.back())) history.pop_back();
    ToggleMenu(history.back());
    return true;
}

void UIManager::ShowCurrentMenu() {
    if (currentMenu != Menu::None) MoveMenuIn(currentMenu);
}

void UIManager::ShowStageFor(Menu menu) {
    if (gameStage == nullptr) return;
    if (Contains(showGameMenus, menu)) {
        gameStage->SetActive(true);
    } else if (disableStageWhenGameStarted) {
        gameStage->SetActive(false);
    } else {
        // Neither forced on nor forced off: the stage stays visible behind the menu only while a
        // run exists.
        gameStage->SetActive(RunExists());
    }
}

// Screens.

bool UIManager::MoveScreenIn(Menu menu, const std::optional<MenuParameters>& parameters) {
    // Both paths below must reach OnMoveInOver, which unlocks input. A path that missed it would
    // leave the back key dead too, since Update checks the same switch.
    DisableInput();
    ZelkorMenu* screen = GetMenu(menu, true);
    if (screen == nullptr || !screen->MoveIn(parameters)) {
        OnMoveInOver(menu);
        return false;
    }
    AfterRealSeconds(MOVE_IN_TIME, [this, menu] { OnMoveInOver(menu); });
    return true;
}

void UIManager::OnMoveInOver(Menu menu) {
    EnableInput();
    if (menu != Menu::InterstitialPopupMenu) return;
    // Taken out and cleared before anything is shown, so that the menu change that follows is not
    // diverted to the pseudo-menu again.
    const Menu popup = std::exchange(interstitialPopup, Menu::None);
    std::optional<MenuParameters> parameters = std::move(interstitialPopupParameters);
    // A moved-from optional still holds a value, so it is emptied explicitly.
    interstitialPopupParameters.reset();
    if (popup == Menu::None) {
        // The pending popup was cancelled while the previous menu moved out: nothing will
        // be dismissed, so the target menu follows at once instead of never.
        if (menuAfterInterstitial != Menu::None) ToggleMenu(menuAfterInterstitial);
        return;
    }
    ShowPopup(popup, parameters, true);
}

// Input is still off on return; turning it on is left to the move-in that follows or to
// FinishHidingPopup.
bool UIManager::MoveScreenOut(Menu menu) {
    DisableInput();
    ZelkorMenu* screen = GetMenu(menu, false);
    if (screen == nullptr) return false;
    return screen->MoveOut();
}

void UIManager::HideMenu(Menu menu, bool force) {
    if (ZelkorMenu* screen = GetMenu(menu, false)) screen->Hide(force);
}

Platform::Routine UIManager::DelayHideMenu(Menu menu) {
    if (ZelkorMenu* screen = GetMenu(menu, false)) co_await screen->DelayHide();
}

void UIManager::PrepareMenu(Menu menu) {
    ZelkorMenu* screen = GetMenu(menu, true);
    if (screen == nullptr) return;
    // In the order a first draw makes them: the parts behind, then those above.
    for (const auto* parts : {&screen->sharedPrefabsBehind, &screen->sharedPrefabsAbove}) {
        for (const ZelkorMenu::CommonPrefab& part : *parts) {
            // GetPrefab returns a part that already exists under the canvas, so a part shared by
            // several menus is made once.
            GetPrefab(ZelkorMenu::SHARED_PREFABS_FOLDER, part.name, true);
        }
    }
}

ZelkorMenu* UIManager::GetMenu(Menu menu, bool autoLoad) {
    // The pseudo-menu has no screen. The null makes its move-in finish at once, and that is what
    // opens the pending popup without a wait.
    if (menu == Menu::None || menu == Menu::InterstitialPopupMenu) return nullptr;
    Platform::GameObject* object = GetPrefab(MENUS_FOLDER, Utils::EnumText(menu), autoLoad);
    return object != nullptr ? object->GetComponent<ZelkorMenu>() : nullptr;
}

Platform::GameObject* UIManager::GetPrefab(std::string_view resourceFolder,
                                           std::string_view resourceName, bool autoLoad) {
    if (canvas == nullptr) return nullptr;
    return GetPrefabUnderParent(resourceFolder, resourceName, &canvas->gameObject(), autoLoad);
}

Platform::GameObject* UIManager::GetPrefabUnderParent(std::string_view resourceFolder,
                                                      std::string_view resourceName,
                                                      Platform::GameObject* parent, bool autoLoad) {
    if (parent == nullptr) return nullptr;
    if (Platform::GameObject* found = Utils::ComponentUtils::FindChild(*parent, resourceName)) {
        return found;
    }
    if (!autoLoad) return nullptr;
    const std::string path = std::string(resourceFolder) + "/" + std::string(resourceName);
    const Platform::Template* screenTemplate = Platform::Template::Find(path);
    if (screenTemplate == nullptr) {
        Platform::Log::Warning("No screen template \"" + path + "\"");
        return nullptr;
    }
    Platform::GameObject* made = screenTemplate->Instantiate(parent, false);
    // Later lookups go by this name; without it a root named differently would not be found, and
    // each loading call would make another copy.
    made->SetName(std::string(resourceName));
    return made;
}

// Popups.

void UIManager::ShowPopup(Menu popup, const std::optional<MenuParameters>& parameters,
                          bool hideOthers) {
    // The new parameters are dropped as well, so a popup that is open has to be hidden before it
    // can show other content.
    if (IsPopupShown(popup)) return;
    if (hideOthers) HideAllPopups();
    popups.push_back(popup);
    MoveScreenIn(popup, parameters);
}

void UIManager::HidePopup(Menu popup, bool force) {
    if (!force && !IsPopupShown(popup)) {
        OnPopupHidden.Raise(popup);
        OnAfterPopupHidden.Raise(popup);
        return;
    }
    // Leaves the list before the event, so handlers already see the popup as closed and can open
    // it again.
    popups.erase(std::remove(popups.begin(), popups.end(), popup), popups.end());
    OnPopupHidden.Raise(popup);
    if (MoveScreenOut(popup)) {
        AfterRealSeconds(MOVE_IN_TIME, [this, popup] { FinishHidingPopup(popup); });
    } else {
        FinishHidingPopup(popup);
    }
}

void UIManager::FinishHidingPopup(Menu popup) {
    RefreshTopPopup();
    // Unlocked before the event: a handler may start a transition that locks input, and unlocking
    // afterwards would undo that lock.
    EnableInput();
    OnAfterPopupHidden.Raise(popup);
    // Applies to whichever popup has just gone, not only the interstitial one. The pseudo-menu has
    // nothing to move out, so the target comes in without a wait.
    if (currentMenu == Menu::InterstitialPopupMenu) ToggleMenu(menuAfterInterstitial);
}

bool UIManager::HideLastPopup() {
    if (popups.empty()) return false;
    if (canvas != nullptr) {
        // The first active capture in hierarchy order, which with several popups open may
        // belong to an older one.
        auto* capture = canvas->gameObject().GetComponentInChildren<PopupInputCapture>(false);
        // When no capture is active, the popup counts as dismissible.
        if (capture != nullptr && !capture->dismissible) return false;
    }
    HidePopup(popups.back(), true);
    return true;
}

void UIManager::HideAllPopups() {
    // A copy, so that the loop stays valid if moving a screen out changes `popups`.
    const std::vector<Menu> open = popups;
    for (Menu popup : open) MoveScreenOut(popup);
    popups.clear();
}

bool UIManager::IsPopupShown(Menu popup) const {
    return Contains(popups, popup);
}

bool UIManager::IsAnyPopupShown() const {
    return !popups.empty();
}

void UIManager::RefreshTopPopup() {
    if (popups.empty()) return;
    if (ZelkorMenu* top = GetMenu(popups.back(), false)) top->Draw(std::nullopt);
}

void UIManager::MovePopupsToFront() {
    const std::vector<Menu> open = popups;
    // List order matters: with A then B open, A goes to the front first and B then lands above it.
    for (Menu popup : open) {
        if (ZelkorMenu* screen = GetMenu(popup, false)) screen->MoveToFront();
    }
}

void UIManager::ShowInfo(const std::string& info, bool dismissible, bool hideOthers) {
    if (hideOthers) {
        HideAllPopups();
    } else {
        HidePopup(Menu::InformationPopup, false);
    }
    // The flag travels as text, and PopupInputCapture accepts only "True" as dismissible.
    MenuParameters parameters{
        {std::string(INFO_TEXT_PARAMETER), info},
        {std::string(DISMISSIBLE_PARAMETER), std::string(dismissible ? TRUE_TEXT : FALSE_TEXT)}};
    ShowPopup(Menu::InformationPopup, parameters, false);
}

void UIManager::HideInfo() {
    HidePopup(Menu::InformationPopup, false);
}

// Input.

void UIManager::EnableInput() {
    if (inputGroup_ != nullptr) inputGroup_->SetInteractable(true);
}

// A plain switch, not a count: one EnableInput undoes however many DisableInput calls came before
// it.
void UIManager::DisableInput() {
    if (inputGroup_ != nullptr) inputGroup_->SetInteractable(false);
}

// Without an input group this reads as disabled, and Update then ignores the back key.
bool UIManager::IsInputEnabled() const {
    return inputGroup_ != nullptr && inputGroup_->interactable();
}

// A newer error replaces the text of one still showing, while other popups stay open.
void UIManager::OnError(const std::string& message) {
    ShowInfo(message, false, false);
}

void UIManager::SetRunExistsCheck(std::function<bool()> check) {
    runExistsCheck = std::move(check);
}

bool UIManager::RunExists() {
    return runExistsCheck && runExistsCheck();
}

void UIManager::AfterRealSeconds(double seconds, std::function<void()> action) {
    StartCoroutine(Utils::CoroutineUtils::DelayRealSeconds(*this, std::move(action), seconds));
}

// Life cycle.

void UIManager::Awake() {
    instance = this;
    // The manager is still published without a canvas. GetPrefab then returns null, so menus
    // change and enter the history with no screen to show.
    if (canvas == nullptr) {
        Platform::Log::Error("UIManager on \"" + gameObject().name() +
                             "\" has no canvas: no screen can be shown");
    } else {
        Platform::GameObject& canvasObject = canvas->gameObject();
        inputGroup_ = canvasObject.GetComponent<Platform::CanvasGroup>();
        if (inputGroup_ == nullptr)
            inputGroup_ = &canvasObject.AddComponent<Platform::CanvasGroup>();
    }
    // The callback holds `this`, so OnDestroy has to withdraw it.
    GameStateManager::SetUIManager(
        *this, [this](const std::string& info, bool dismissible, bool hideOthers) {
            ShowInfo(info, dismissible, hideOthers);
        });
}

void UIManager::OnEnable() {
    errorToken_ =
        Reporting::ErrorReporter::OnError.Add([this](const std::string& text) { OnError(text); });
}

void UIManager::OnDisable() {
    Reporting::ErrorReporter::OnError.Remove(errorToken_);
    errorToken_ = 0;
}

void UIManager::Update() {
    // Ignores the back key during a transition, so one press cannot start a second change on top
    // of a running one.
    if (!IsInputEnabled()) return;
    if (!Platform::Input::Current().GetActionDown(Platform::Action::Back)) return;
    if (IsAnyPopupShown()) {
        if (HideLastPopup()) return;
        // Does nothing when the exit popup is already open, as ShowPopup skips popups in the list.
        ShowPopup(Menu::ExitPopup, std::nullopt, false);
        return;
    }
    if (GoBack()) return;
    if (!OnBackButton.Empty()) {
        // False means a handler dealt with the key; true, or no result at all, leads on to the
        // exit popup.
        const std::optional<bool> notHandled = OnBackButton.Invoke();
        if (notHandled.has_value() && !*notHandled) return;
    }
    ShowPopup(Menu::ExitPopup, std::nullopt, false);
}

void UIManager::OnDestroy() {
    // If a newer manager has taken over `instance`, destroying the older one must leave the newer
    // registration in place.
    if (instance != this) return;
    instance = nullptr;
    GameStateManager::ClearUIManager();
}

}  // namespace Zelkor::UI
