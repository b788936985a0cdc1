/*
 * Shows on the scene whichever screen the local games service says is open. Update polls the
 * service each frame and compares its answer with shown_; on a difference it runs Hide for the old
 * screen, then Show for the new one. Buttons and the back key only tell the service, so their
 * effect is seen at a later Update. Show pauses the game and locks the menus, noting in
 * pausedGame_ and lockedMenus_ what it really changed, and Hide or OnDestroy gives back just that.
 */
#include "social/ui/GamesServiceScreen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gameplay/Engine.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/core/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/LocalGamesService.h"
#include "social/GooglePlayManager.h"
#include "ui/UIManager.h"
#include "utils/Utilities.h"

namespace Zelkor::Social::UI {

using Platform::LocalGamesService;

GamesServiceScreen* GamesServiceScreen::instance = nullptr;

std::string GamesServiceScreen::shownName() const {
    switch (shown_) {
        case Shown::None: return {};
        case Shown::SignIn: return SIGN_IN_SHEET;
        case Shown::Achievements: return ACHIEVEMENTS_SCREEN;
        case Shown::Leaderboards: return LEADERBOARD_SCREEN;
    }
    return {};
}

std::vector<std::string> GamesServiceScreen::ShownRows() const {
    std::vector<std::string> rows;
    const std::vector<Row>* list = shown_ == Shown::Achievements   ? &achievementRows
                                   : shown_ == Shown::Leaderboards ? &leaderboardRows
                                                                   : nullptr;
    if (list == nullptr) return rows;
    for (const Row& row : *list) {
        // The fill methods switch off the rows they don't need but leave their old text in place,
        // so the active flag alone tells which rows count.
        if (row.object->activeSelf()) rows.push_back(row.title->text() + ": " + row.value->text());
    }
    return rows;
}

Platform::LocalGamesService* GamesServiceScreen::Service() {
    if (GooglePlayManager::instance == nullptr) return nullptr;
    // The cast gives null when the manager holds another kind of service, so callers must test the
    // result even while the manager exists.
    return dynamic_cast<LocalGamesService*>(GooglePlayManager::instance->Service());
}

void GamesServiceScreen::Awake() {
    // Later code uses these five without a test, so an incomplete scene has to stop here.
    if (signInSheet == nullptr || achievementsScreen == nullptr || leaderboardScreen == nullptr ||
        signInButton == nullptr || cancelButton == nullptr) {
        throw Platform::NullValueException("GamesServiceScreen on \"" + gameObject().name() +
                                           "\" needs its three screens and the sign-in buttons");
    }
    // The handlers capture nothing and look the service up at each click, so they keep no pointer
    // to a service that may have been replaced since.
    signInButton->onClick().Add([] {
        if (LocalGamesService* service = Service()) service->ConfirmSignIn();
    });
    cancelButton->onClick().Add([] {
        if (LocalGamesService* service = Service()) service->CancelSignIn();
    });
    for (Platform::Button* close : closeButtons) {
        close->onClick().Add([] {
            if (LocalGamesService* service = Service()) service->CloseScreen();
        });
    }
    signInSheet->SetActive(false);
    achievementsScreen->SetActive(false);
    leaderboardScreen->SetActive(false);
    instance = this;
    // Before any component's step, so the menus never see a frame's keys while it shows.
    frameToken_ = Platform::Runtime::Current().onFrameStart().Add([this] { KeepMenusLocked(); });
}

void GamesServiceScreen::KeepMenusLocked() {
    if (shown_ == Shown::None) return;
    Zelkor::UI::UIManager* menus = Zelkor::UI::UIManager::instance;
    // lockedMenus_ is set only when input was on and this screen turned it off. Input that
    // something else had already disabled stays disabled after Hide.
    if (menus != nullptr && menus->IsInputEnabled()) {
        menus->DisableInput();
        lockedMenus_ = true;
    }
}

void GamesServiceScreen::Update() {
    LocalGamesService* service = Service();
    // A lost service counts as None, so a screen left open is hidden rather than stuck.
    Shown wanted = Shown::None;
    if (service != nullptr) {
        switch (service->shownScreen()) {
            case LocalGamesService::Screen::None: wanted = Shown::None; break;
            case LocalGamesService::Screen::SignIn: wanted = Shown::SignIn; break;
            case LocalGamesService::Screen::Achievements: wanted = Shown::Achievements; break;
            case LocalGamesService::Screen::Leaderboards: wanted = Shown::Leaderboards; break;
        }
    }
    // The back key is read only when the state has not changed, so a press in the very frame a
    // screen appears does not close it at once.
    if (wanted == shown_) {
        // The menus under the screen ignore the back key while it shows.
        if (shown_ != Shown::None && Platform::Input::Current().GetKeyDown(Platform::Key::Escape)) {
            Back();
        }
        return;
    }
    // Going straight from one screen to another still passes through Hide, so Show starts with
    // both flags clear. The service can't be null in the Show call, because wanted leaves None
    // only when there is one.
    if (shown_ != Shown::None) Hide();
    if (wanted != Shown::None) Show(wanted, *service);
}

void GamesServiceScreen::Back() {
    LocalGamesService* service = Service();
    if (service == nullptr) return;
    if (shown_ == Shown::SignIn) {
        service->CancelSignIn();
    } else {
        service->CloseScreen();
    }
}

// The lists are filled before their screen is activated, so text from the last showing is never
// displayed. A game that was already paused leaves pausedGame_ false, and Hide then won't resume
// it.
void GamesServiceScreen::Show(Shown shown, const LocalGamesService& service) {
    shown_ = shown;
    if (shown == Shown::Achievements) FillAchievements(service);
    if (shown == Shown::Leaderboards) FillLeaderboards(service);
    if (shown == Shown::SignIn && signInPlayer != nullptr) {
        signInPlayer->SetText("Playing as " + service.playerName());
    }
    signInSheet->SetActive(shown == Shown::SignIn);
    achievementsScreen->SetActive(shown == Shown::Achievements);
    leaderboardScreen->SetActive(shown == Shown::Leaderboards);
    if (!Zelkor::Gameplay::Engine::IsPaused()) {
        Zelkor::Gameplay::Engine::OnGamePaused();
        pausedGame_ = true;
    }
    KeepMenusLocked();
}

// shown_ must be None before input is given back, or KeepMenusLocked would take it again at the
// next frame start.
void GamesServiceScreen::Hide() {
    shown_ = Shown::None;
    signInSheet->SetActive(false);
    achievementsScreen->SetActive(false);
    leaderboardScreen->SetActive(false);
    if (pausedGame_) {
        pausedGame_ = false;
        Zelkor::Gameplay::Engine::OnGameUnpaused();
    }
    if (lockedMenus_) {
        lockedMenus_ = false;
        if (Zelkor::UI::UIManager::instance != nullptr) Zelkor::UI::UIManager::instance->EnableInput();
    }
}

namespace {

void SetPlayer(Platform::Text* text, const LocalGamesService& service) {
    if (text == nullptr) return;
    text->SetText(service.IsSignedIn() ? service.UserName() : "Not signed in");
}

}  // namespace

void GamesServiceScreen::FillAchievements(const LocalGamesService& service) {
    SetPlayer(achievementsPlayer, service);
    const auto views = service.Achievements();
    const auto& infos = service.achievementInfos();
    for (std::size_t i = 0; i < achievementRows.size(); ++i) {
        const Row& row = achievementRows[i];
        // Views and infos are paired by position, so a row needs an entry in both. With 8 rows and
        // 5 achievements, rows 0 to 4 are filled and 5 to 7 are switched off.
        const bool used = i < views.size() && i < infos.size();
        row.object->SetActive(used);
        if (!used) continue;
        row.title->SetText(infos[i].title);
        row.value->SetText(std::string(views[i].unlocked ? UNLOCKED_TEXT : LOCKED_TEXT));
        row.value->SetColor(views[i].unlocked ? unlockedColor : lockedColor);
    }
}

void GamesServiceScreen::FillLeaderboards(const LocalGamesService& service) {
    SetPlayer(leaderboardPlayer, service);
    const auto scores = service.Scores();
    // Counts the rows used, not the boards visited, because boards left out by the filter take no
    // row. If only the second of three boards is asked for, it lands in row 0 and the rows from 1
    // on are switched off.
    std::size_t next = 0;
    for (const auto& info : service.leaderboardInfos()) {
        if (service.shownLeaderboard() && *service.shownLeaderboard() != info.id) continue;
        if (next >= leaderboardRows.size()) break;
        const Row& row = leaderboardRows[next++];
        row.object->SetActive(true);
        row.title->SetText(info.title);
        auto found = std::find_if(scores.begin(), scores.end(),
                                  [&info](const auto& score) { return score.leaderboardId == info.id; });
        if (found == scores.end()) {
            row.value->SetText(std::string(NO_SCORE_TEXT));
        } else {
            // The formatter is given a 32-bit number, so a larger score is capped instead of
            // wrapping in the cast: 3000000000 is shown as 2147483647, with separators.
            const long long shown = std::clamp<long long>(
                found->score, std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::int32_t>::max());
            row.value->SetText(
                Zelkor::Utilities::ToCommaDelimitedString(static_cast<std::int32_t>(shown)));
        }
    }
    for (; next < leaderboardRows.size(); ++next) leaderboardRows[next].object->SetActive(false);
}

void GamesServiceScreen::OnDestroy() {
    if (instance == this) instance = nullptr;
    // The frame handler captures this and must not outlive the component. The runtime itself may
    // already be gone at shutdown, hence the check before Current().
    if (frameToken_ != 0 && Platform::Runtime::HasCurrent()) {
        Platform::Runtime::Current().onFrameStart().Remove(frameToken_);
    }
    frameToken_ = 0;
    // Pause and input are given back here without calling Hide, which would also touch the three
    // screen objects.
    if (pausedGame_) Zelkor::Gameplay::Engine::OnGameUnpaused();
    if (lockedMenus_ && Zelkor::UI::UIManager::instance != nullptr) {
        Zelkor::UI::UIManager::instance->EnableInput();
    }
    pausedGame_ = lockedMenus_ = false;
    shown_ = Shown::None;
}

}  // namespace Zelkor::Social::UI
