#include "app/Application.h"

#include <exception>
#include <memory>
#include <ostream>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/LevelGoal.h"
#include "app/MenuLink.h"
#include "app/RunSummary.h"
#include "app/ShownScreen.h"
#include "gameplay/GameEngine.h"
#include "gameplay/world/Player.h"
#include "content/GameServices.h"
#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "content/menus/MenuTemplates.h"
#include "platform/backends/headless/HeadlessFrontEnd.h"
#ifdef MIRKZAL_WITH_WINDOW
#include "platform/backends/sdl/SdlFrontEnd.h"
#endif
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/input/InputScript.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/DesktopNotificationPlugin.h"
#include "platform/services/FreedesktopNotifier.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"
#include "reporting/BI.h"
#include "social/ui/GamesServiceScreen.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "ui/UIManager.h"
#include "utils/EnumNames.h"

#ifndef MIRKZAL_VERSION
#define MIRKZAL_VERSION "0"
#endif

namespace App {

namespace {

// Bad input named by the user (settings file, input script): exit status 2.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Platform::RunLimits Limits(const Options& options) {
    Platform::RunLimits limits;
    limits.frames = options.frames;
    limits.seconds = options.seconds;
    if (options.inputFile) {
        try {
            limits.input = Platform::InputScript::ParseFile(*options.inputFile);
            MenuLink::CheckScript(limits.input, *options.inputFile);
        } catch (const Platform::Exception& e) {
            throw BadInput(std::string("--input: ") + e.what());
        }
    }
    limits.openMenu = [](const std::string& menu) { MenuLink::Open(menu); };
    return limits;
}

void UseAssets(const Options& options) {
    if (!options.assetsDir) return;
    try {
        Platform::Assets::SetFolder(*options.assetsDir);
    } catch (const Platform::Exception& e) {
        throw BadInput(std::string("--assets: ") + e.what());
    }
}

void OpenEventsOut(const Options& options) {
    if (!options.eventsOut) return;
    try {
        Zelkor::Reporting::BI::SetEventsOutFile(*options.eventsOut);
    } catch (const Platform::Exception& e) {
        throw BadInput(std::string("--events-out: ") + e.what());
    }
}

void LoadSettings(const Options& options) {
    Platform::Settings& settings = Platform::Settings::Current();
    if (options.settingsFile) {
        try {
            settings.LoadFile(*options.settingsFile);
        } catch (const Platform::Exception& e) {
            throw BadInput(std::string("--settings: ") + e.what());
        }
    }
    settings.ApplyEnvironment();
}

// --deliver-due-notifications: the schedule's due notifications shown and removed; the
// game does not start. Prints {"shown":N,"not_shown":M,"pending":P}; nothing is done while
// a game runs (it keeps the schedule).
int DeliverDueNotifications(std::ostream& out, std::ostream& err) {
    const Platform::Settings& settings = Platform::Settings::Current();
    if (!settings.ServiceEnabled("notifications")) {
        err << "mirkzal: the notifications service is switched off in the settings\n";
        out << "{\"shown\":0,\"not_shown\":0,\"pending\":0}\n";
        return 0;
    }
    if (settings.NotificationPluginClass() != Platform::DesktopNotificationPlugin::kClassName) {
        err << "mirkzal: no notification plugin of class \"" << settings.NotificationPluginClass()
            << "\" on this platform\n";
        return 1;
    }
    Platform::DesktopNotificationPlugin plugin(
        Platform::Storage::DataDirectory() / Platform::DesktopNotificationPlugin::kFileName,
        std::make_unique<Platform::FreedesktopNotifier>(), /*yieldToHolder=*/true);
    if (plugin.heldElsewhere()) {
        // The running game shows them itself; writing here would race with it.
        err << "mirkzal: the game is running and shows its notifications itself\n";
        out << "{\"shown\":0,\"not_shown\":0,\"pending\":0,\"game_running\":true}\n";
        return 0;
    }
    const auto delivery = plugin.DeliverDue(Platform::WallClock::Now(), 10);
    out << "{\"shown\":" << delivery.shown << ",\"not_shown\":" << delivery.notShown
        << ",\"pending\":" << delivery.pending << "}\n";
    return 0;
}

}  // namespace

int Application::Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    try {
        options = CommandLine::Parse(args);
    } catch (const CommandLineError& e) {
        err << "mirkzal: " << e.what() << " (see --help)\n";
        return 2;
    }
    if (options.help) {
        out << CommandLine::Usage();
        return 0;
    }
    if (options.version) {
        out << "mirkzal " << MIRKZAL_VERSION << "\n";
        return 0;
    }
#ifndef MIRKZAL_WITH_WINDOW
    if (!options.headless && !options.deliverDueNotifications) {
        err << "mirkzal: this build has no window front end; run it with --headless\n";
        return 1;
    }
#endif

    try {
        LoadSettings(options);
        UseAssets(options);
        OpenEventsOut(options);
        Platform::RunLimits limits = Limits(options);
        if (options.dataDir) Platform::Storage::SetDataDirectory(*options.dataDir);
        Platform::Storage::EnsureDataDirectory();
        if (options.seed) Platform::Random::Seed(*options.seed);
        if (options.now) Platform::WallClock::StartAt(*options.now);
        if (options.deliverDueNotifications) return DeliverDueNotifications(out, err);

        Platform::Runtime runtime;
        // The web client is the runtime's, polled at the start of every frame.
        auto& web = runtime.GetService<Platform::HttpClient>();
        web.SetVersion(MIRKZAL_VERSION);
        runtime.onFrameStart().Add([&web] { web.Poll(); });
        if (!Content::GameServices::Start()) {
            // The reason was logged; nothing was written over the unreadable file.
            err << "mirkzal: the player state could not be read; see the messages above\n";
            runtime.DeliverQuit();
            return 1;
        }
        Content::Menus::MenuTemplates::Register(runtime);
        Content::MainScene::Register(runtime);
        Content::LoadingScene::Register(runtime);
        runtime.LoadScene(Content::LoadingScene::kName);
        if (options.autoplay) {
            // The built-in player outlives scene changes, as a person at the screen does.
            Platform::GameObject* player = Platform::GameObject::Create("AutoPlayer");
            player->AddComponent<AutoPlayer>();
            runtime.DontDestroyOnLoad(player);
        }
        if (options.untilLevel) {
            Platform::GameObject* goal = Platform::GameObject::Create("LevelGoal");
            goal->AddComponent<LevelGoal>(*options.untilLevel);
            runtime.DontDestroyOnLoad(goal);
        }

        if (options.headless) {
            Platform::HeadlessFrontEnd frontEnd;
            RunSummary summary;
            const Platform::EventToken shots = Product::Gameplay::Player::OnShoot.Add(
                [&summary](Platform::Vector2, const Product::Weapon& weapon) {
                    ++summary.shotsByBullet[weapon.bullet];
                });
            summary.frames = frontEnd.Run(runtime, limits);
            Product::Gameplay::Player::OnShoot.Remove(shots);
            summary.seconds = frontEnd.Seconds();
            summary.events = Zelkor::Reporting::BI::queuedEventsTotal();
            if (const auto* ui = Zelkor::UI::UIManager::instance) {
                summary.menu = Zelkor::Utils::EnumText(ui->currentMenu);
                if (!ui->popups.empty()) summary.popup = Zelkor::Utils::EnumText(ui->popups.back());
            }
            summary.timeScale = Platform::Time::timeScale();
            if (const auto* engine = Product::GameEngine::instance; engine && !engine->challengerId.empty())
                summary.challenger = engine->challengerId;
            ShownScreen shown = ShownScreen::Read();
            summary.texts = std::move(shown.texts);
            summary.profilePictures = std::move(shown.profilePictures);
            if (const auto* games = Zelkor::Social::UI::GamesServiceScreen::instance) {
                if (!games->shownName().empty()) {
                    summary.gamesScreen = games->shownName();
                    summary.gamesScreenRows = games->ShownRows();
                }
            }
            if (const auto& state = Zelkor::GameState::instance) {
                summary.games = state->Games;
                summary.highscore = state->Highscore;
                summary.coins = state->Coins;
                summary.level = state->CurrentLevel;
                summary.lastLevel = state->LastLevel;
                summary.xp = state->Xp;
                summary.ownedWeapons =
                    static_cast<long long>(Zelkor::GameState::OwnedWeapons.size());
                summary.ownedSuits = static_cast<long long>(Zelkor::GameState::OwnedSuits.size());
            }
            out << summary.ToJsonLine() << "\n";
            out.flush();
            // The run's progress is lost when its last save failed.
            if (const auto failure = Zelkor::GameStateManager::LastSaveFailure()) {
                err << "mirkzal: the last save failed: " << *failure << "\n";
                return 1;
            }
            return 0;
        }
#ifdef MIRKZAL_WITH_WINDOW
        Platform::SdlFrontEnd::Options window;
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        window.fullscreen = options.fullscreen;
        Platform::SdlFrontEnd frontEnd(window);
        if (options.screenshot) {
            limits.screenshotPath = *options.screenshot;
            limits.screenshotAt = *options.screenshotAt;
        }
        limits.screenshotDir = options.screenshotDir.value_or(
            (Platform::Storage::DataDirectory() / "screenshots").string());
        frontEnd.Run(runtime, limits);
#endif
        return 0;
    } catch (const BadInput& e) {
        err << "mirkzal: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "mirkzal: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace App
