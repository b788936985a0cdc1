/*
 * Takes the program from its command line to its exit status. Main parses the options, loads the
 * settings and checks the files named by the user, then either delivers due notifications or
 * starts the game services, registers the scenes and hands the runtime to a headless or a window
 * front end. The set-up is order-bound: the data folder, random seed and clock are fixed before
 * the runtime exists, and the player state is read before the first scene is loaded. After the run
 * come the reports, the input record and, when headless, the check of the last save.
 */
#include "app/Application.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <random>
#include <sstream>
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
#include "platform/canvas/MenuFocus.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/services/DesktopNotificationPlugin.h"
#include "platform/services/FreedesktopNotifier.h"
#include "platform/services/InstallAttribution.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Storage.h"
#include "platform/storage/WindowGeometry.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"
#include "reporting/BI.h"
#include "social/ui/GamesServiceScreen.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "ui/UIManager.h"
#include "utils/EnumNames.h"

#ifndef MIRKZAL_VERSION
// Used when the build defines no version; it is printed by --version and given to the web client.
#define MIRKZAL_VERSION "0"
#endif

namespace App {

namespace {

// Bad input named by the user (settings file, input script): exit status 2.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gathers what bounds and feeds a run. The input script is parsed here, before the runtime exists,
// so a bad one ends the program before a game starts.
Platform::RunLimits Limits(const Options& options) {
    Platform::RunLimits limits;
    limits.frames = options.frames;
    limits.seconds = options.seconds;
    if (options.inputFile) {
        try {
            limits.input = Platform::InputScript::ParseFile(*options.inputFile);
            // Kept in the same try as the parsing, so a script refused for its menu links is
            // reported as bad input too.
            MenuLink::CheckScript(limits.input, *options.inputFile);
        } catch (const Platform::Exception& e) {
            throw BadInput(std::string("--input: ") + e.what());
        }
    }
    // The front end gets menus opened through this callback and needs no knowledge of the
    // application's menus.
    limits.openMenu = [](const std::string& menu) { MenuLink::Open(menu); };
    return limits;
}

void UseAssets(const Options& options) {
    // Without the option the asset folder is left as it is.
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
        // Done before the game starts, so a failure here ends the program with status 2 and no
        // session is lost.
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
    // Applied after the file, so what the environment sets wins over it; it also applies when no
    // file is given.
    settings.ApplyEnvironment();
}

// --deliver-due-notifications: the schedule's due notifications shown and removed; the
// game does not start. Prints {"shown":N,"not_shown":M,"pending":P}; nothing is done while
// a game runs (it keeps the schedule).
int DeliverDueNotifications(std::ostream& out, std::ostream& err) {
    const Platform::Settings& settings = Platform::Settings::Current();
    if (!settings.ServiceEnabled("notifications")) {
        err << "mirkzal: the notifications service is switched off in the settings\n";
        // The counts are printed even with the service off, so a caller reading the output finds
        // its line, and the status is a success.
        out << "{\"shown\":0,\"not_shown\":0,\"pending\":0}\n";
        return 0;
    }
    if (settings.NotificationPluginClass() != Platform::DesktopNotificationPlugin::kClassName) {
        err << "mirkzal: no notification plugin of class \"" << settings.NotificationPluginClass()
            << "\" on this platform\n";
        // This way out prints no counts; the caller has the status and the message to go by.
        return 1;
    }
    Platform::DesktopNotificationPlugin plugin(
        Platform::Storage::DataDirectory() / Platform::DesktopNotificationPlugin::kFileName,
        std::make_unique<Platform::FreedesktopNotifier>(), /*yieldToHolder=*/true);
    if (plugin.heldElsewhere()) {
        // The running game shows them itself; writing here would race with it.
        err << "mirkzal: the game is running and shows its notifications itself\n";
        // The extra field tells this case from a schedule with nothing due, which also reports
        // three zeros.
        out << "{\"shown\":0,\"not_shown\":0,\"pending\":0,\"game_running\":true}\n";
        return 0;
    }
    // Due is judged by the wall clock, which Main has already moved when --now is given.
    const auto delivery = plugin.DeliverDue(Platform::WallClock::Now(), 10);
    out << "{\"shown\":" << delivery.shown << ",\"not_shown\":" << delivery.notShown
        << ",\"pending\":" << delivery.pending << "}\n";
    return 0;
}

#ifdef MIRKZAL_WITH_WINDOW
// The window as it was last time (window.json in the data folder), with what the command
// line names over it: --window a windowed size, --fullscreen fullscreen.
Platform::SdlFrontEnd::Options WindowOptions(const Options& options) {
    const auto file = Platform::Storage::DataDirectory() / Platform::WindowGeometry::kFileName;
    Platform::SdlFrontEnd::Options window;
    window.geometryFile = file.string();
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    // With no geometry kept, the size and the fullscreen flag come from the options and the
    // position keeps its default.
    if (const auto kept = Platform::WindowGeometry::Load(file)) {
        window.x = kept->x;
        window.y = kept->y;
        // The kept position is used in either case, the kept size only when none was given. With
        // 1280x720 at (40, 30) kept, asking for 800x600 opens an 800x600 window at (40, 30), and a
        // kept fullscreen state is ignored.
        if (!options.windowGiven) {
            window.width = kept->width;
            window.height = kept->height;
            // The option can only add fullscreen to the kept state, not take it away.
            window.fullscreen = options.fullscreen || kept->fullscreen;
        }
    }
    return window;
}
#endif

}  // namespace

// Returns the exit status: 2 for a bad command line or bad input named by the user, 1 for other
// failures, 0 otherwise. Messages go to `err`, which leaves `out` for results.
int Application::Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    try {
        options = CommandLine::Parse(args);
    } catch (const CommandLineError& e) {
        err << "mirkzal: " << e.what() << " (see --help)\n";
        return 2;
    }
    // Help and version are answered before the settings are loaded, so they work even with a
    // settings file that cannot be read.
    if (options.help) {
        out << CommandLine::Usage();
        return 0;
    }
    if (options.version) {
        out << "mirkzal " << MIRKZAL_VERSION << "\n";
        return 0;
    }
#ifndef MIRKZAL_WITH_WINDOW
    // Delivering notifications needs no window, so it is let through here.
    if (!options.headless && !options.deliverDueNotifications) {
        err << "mirkzal: this build has no window front end; run it with --headless\n";
        return 1;
    }
#endif

    try {
        // The settings, assets, events file and input script are all checked before the data
        // folder is created below, so bad input stops the program before that.
        LoadSettings(options);
        UseAssets(options);
        OpenEventsOut(options);
        Platform::RunLimits limits = Limits(options);
        // Has to come before anything asks for the data folder: the notification schedule, the
        // window geometry and the default screenshot folder are all placed in it.
        if (options.dataDir) Platform::Storage::SetDataDirectory(*options.dataDir);
        Platform::Storage::EnsureDataDirectory();
        // A recorded session replays only with its seed and clock: both are fixed and noted.
        std::optional<std::uint64_t> seed = options.seed;
        std::optional<double> now = options.now;
        if (options.recordFile) {
            // The device gives 32 bits at a time, so two draws fill the low and the high half: 1
            // and 2 make 0x200000001.
            if (!seed) seed = std::random_device()() | (std::uint64_t{std::random_device()()} << 32);
            // Rounded down because the record's header writes the time as a whole number: a start
            // at 1000.7 becomes 1000, and the replay then starts at the same instant.
            if (!now) now = std::floor(Platform::WallClock::Now());
        }
        // Seeded before the runtime and the services exist, so their draws already follow the
        // seed. Without a seed given or a recording, the generator is left alone.
        if (seed) Platform::Random::Seed(*seed);
        if (now) Platform::WallClock::StartAt(*now);
        // Placed after the clock is set, so --now decides what is due, and before the runtime and
        // the saving thread, which this task does not need.
        if (options.deliverDueNotifications) return DeliverDueNotifications(out, err);

        // A new player's id comes from the install-attribution service while it is on.
        if (Platform::Settings::Current().ServiceEnabled("attribution")) {
            // Installed before GameServices::Start, which reads the player state.
            Zelkor::GameStateManager::SetInstallIdSource(
                [] { return Platform::InstallAttribution::Current().InstallId(); });
        } else {
            // The source is static, so it is cleared explicitly; one set by an earlier call in the
            // same process would otherwise stay.
            Zelkor::GameStateManager::SetInstallIdSource(nullptr);
        }
        // Saves are written on their own thread while the game runs; all of them are on disk
        // when this returns (declared before the runtime, whose end may still save).
        struct BackgroundSaves {
            BackgroundSaves() { Zelkor::GameStateManager::StartBackgroundSaves(); }
            // Being a destructor, this runs on the early returns and on exceptions as well.
            ~BackgroundSaves() { Zelkor::GameStateManager::StopBackgroundSaves(); }
            BackgroundSaves(const BackgroundSaves&) = delete;
            BackgroundSaves& operator=(const BackgroundSaves&) = delete;
        } backgroundSaves;
        Platform::Runtime runtime;
        // The web client is the runtime's, polled at the start of every frame.
        auto& web = runtime.GetService<Platform::HttpClient>();
        web.SetVersion(MIRKZAL_VERSION);
        // The reference stays valid in the handler because the client belongs to the runtime whose
        // event calls it.
        runtime.onFrameStart().Add([&web] { web.Poll(); });
        // Keys and the gamepad walk the menus.
        Platform::MenuFocus::Of(runtime);
        if (!Content::GameServices::Start()) {
            // The reason was logged; nothing was written over the unreadable file.
            err << "mirkzal: the player state could not be read; see the messages above\n";
            // No front end runs on this path, so the quit is delivered here.
            runtime.DeliverQuit();
            return 1;
        }
        // Templates and scenes are registered before the first load, because a scene is asked for
        // by its name.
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
            // The run begins in the loading scene, so the goal has to survive the change to the
            // scenes where levels are played.
            runtime.DontDestroyOnLoad(goal);
        }

        // `limits` holds only a pointer to the recorder. It is declared outside both front-end
        // branches so that it is still there when saveRecord reads it after the run.
        Platform::InputRecorder recorder;
        if (options.recordFile) limits.recorder = &recorder;
        // Writes the record once the session is over; a record that cannot be written is
        // a failure of the run (the session itself was kept as usual).
        auto saveRecord = [&](long long frames) {
            // Nothing to write counts as success, so callers can test the result without asking
            // whether a record was wanted.
            if (!options.recordFile) return true;
            std::ostringstream file;
            // The seed and the time are set whenever a record is wanted, so both can be read here.
            // The header holds the command that replays the session: 600 frames with seed 7 from
            // 1000 give "--seed 7 --now 1000 --frames 600".
            file << "# mirkzal input record, " << recorder.lines() << " events in " << frames
                 << " frames\n# replay: mirkzal --headless --input FILE --seed " << *seed
                 << " --now " << static_cast<long long>(*now) << " --frames " << frames << "\n"
                 << recorder.text();
            try {
                // A failure is caught here rather than left to the outer handlers, so the message
                // names the option and the caller picks the status.
                Platform::Storage::AtomicWrite(*options.recordFile, file.str());
                return true;
            } catch (const Platform::Exception& e) {
                err << "mirkzal: --record: " << e.what() << "\n";
                return false;
            }
        };
        if (options.headless) {
            Platform::HeadlessFrontEnd frontEnd;
            RunSummary summary;
            const Platform::EventToken shots = Product::Gameplay::Player::OnShoot.Add(
                [&summary](Platform::Vector2, const Product::Weapon& weapon) {
                    // Counted by bullet, so weapons that fire the same bullet share one count.
                    ++summary.shotsByBullet[weapon.bullet];
                });
            summary.frames = frontEnd.Run(runtime, limits);
            // The event is static and the handler refers to the local summary, so it must not stay
            // attached beyond this block.
            Product::Gameplay::Player::OnShoot.Remove(shots);
            summary.seconds = frontEnd.Seconds();
            const Platform::FrameStats::Summary timing = frontEnd.frameStats().Summarize();
            summary.frameP99Us = timing.frameP99;
            summary.peakRssMb = timing.peakRssMb;
            // The 99th percentile and the peak memory go into the summary in every headless run;
            // the full statistics only on request. Their readable form goes to `err`, so that
            // `out` carries just the JSON line.
            if (options.frameStats) {
                summary.frameStats = timing;
                err << Platform::FrameStats::Describe(timing) << "\n";
            }
            summary.events = Zelkor::Reporting::BI::queuedEventsTotal();
            // The state is read while the runtime is still alive. The manager, engine, games
            // screen and player state may each be missing, and their fields then keep their
            // defaults.
            if (const auto* ui = Zelkor::UI::UIManager::instance) {
                summary.menu = Zelkor::Utils::EnumText(ui->currentMenu);
                // Several popups can be open; only the last in the list is reported.
                if (!ui->popups.empty()) summary.popup = Zelkor::Utils::EnumText(ui->popups.back());
            }
            summary.timeScale = Platform::Time::timeScale();
            if (const auto* engine = Product::GameEngine::instance; engine && !engine->challengerId.empty())
                summary.challenger = engine->challengerId;
            ShownScreen shown = ShownScreen::Read();
            summary.texts = std::move(shown.texts);
            summary.profilePictures = std::move(shown.profilePictures);
            if (const auto* games = Zelkor::Social::UI::GamesServiceScreen::instance) {
                // A games screen that exists but has no shown name is left out, together with its
                // rows.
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
                // The owned weapons and suits are static sets, unlike the counters above, but are
                // reported only when a state exists.
                summary.ownedWeapons =
                    static_cast<long long>(Zelkor::GameState::OwnedWeapons.size());
                summary.ownedSuits = static_cast<long long>(Zelkor::GameState::OwnedSuits.size());
            }
            out << summary.ToJsonLine() << "\n";
            // The summary is out before the record and the save are checked, so a run that ends
            // with status 1 because of them has still reported its result.
            out.flush();
            if (!saveRecord(summary.frames)) return 1;
            // The run's progress is lost when its last save failed.
            Zelkor::GameStateManager::Flush();
            // Asked only after the flush: saves run on their own thread, and one still queued
            // could not have reported its failure yet.
            if (const auto failure = Zelkor::GameStateManager::LastSaveFailure()) {
                err << "mirkzal: the last save failed: " << *failure << "\n";
                return 1;
            }
            return 0;
        }
#ifdef MIRKZAL_WITH_WINDOW
        Platform::SdlFrontEnd::Options window = WindowOptions(options);
        Platform::SdlFrontEnd frontEnd(window);
        if (options.screenshot) {
            limits.screenshotPath = *options.screenshot;
            // `screenshotAt` must be set whenever `screenshot` is; it is read here without a test.
            limits.screenshotAt = *options.screenshotAt;
        }
        // Without a folder given, screenshots go to "screenshots" in the data folder, which
        // follows --data-dir through the call above.
        limits.screenshotDir = options.screenshotDir.value_or(
            (Platform::Storage::DataDirectory() / "screenshots").string());
        const long long frames = frontEnd.Run(runtime, limits);
        if (options.frameStats) {
            err << Platform::FrameStats::Describe(frontEnd.frameStats().Summarize()) << "\n";
        }
        // The record is written after the front end has returned, when the frame count for its
        // header is known.
        if (!saveRecord(frames)) return 1;
#endif
        // Reached only by a window run: headless runs and notification delivery return earlier,
        // and a build without a window has refused everything else.
        return 0;
    } catch (const BadInput& e) {
        // This handler stands before the general one because BadInput is itself a std::exception
        // and would otherwise end with status 1.
        err << "mirkzal: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        // By now the objects of the try block are destroyed, so the runtime has ended and the
        // saving thread has been stopped before the message is printed.
        err << "mirkzal: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace App
