// Start-up, loading and memory of the whole program, each measured in a fresh process (the
// bench starts itself again as a child), so nothing warmed or cached by an earlier run
// counts.
//
// BM_FirstInteractiveFrame/headless|window, new or returning player: from starting the
// process to the first frame the player can act in (a new player's first run under way,
// a returning player's play button pressable), in a fresh data folder. Reports, as
// medians over the runs, the time, the longest single frame while loading (and that of the
// worst run), the frames the loading took and the time before the first frame; and the
// peak memory at that moment. The machine's other work shows in the worst run: run it on
// quiet cores (taskset -c 0,1). The window variants need a display
// (run the bench under xvfb-run) and are skipped without one.
// BM_PeakMemoryTenMinutes: peak memory of `mirkzal --headless --autoplay --seed 7 --now
// 1800000000 --seconds 600` (the program's own main, in a child).
// BM_WindowMemoryOverBareWindow: peak memory of the game in a window, autoplaying for
// kWindowSeconds, less that of the same front end (window, renderer, fonts, one text
// drawn each frame) running an empty game for as long.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Application.h"
#include "content/GameServices.h"
#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "content/menus/MenuTemplates.h"
#include "gameplay/GameImpl.h"
#include "platform/backends/headless/HeadlessFrontEnd.h"
#ifdef MIRKZAL_WITH_WINDOW
#include "platform/backends/sdl/SdlFrontEnd.h"
#endif
#include "platform/canvas/NamedControls.h"
#include "platform/core/Random.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Runtime.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "platform/time/WallClock.h"
#include "state/GameState.h"
#include "ui/UIManager.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kWindowSeconds = 12;
constexpr const char* kChild = "--startup-child";

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double PeakMegabytes(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

// A fresh data folder for one child, removed with it.
class DataFolder {
public:
    DataFolder() {
        char pattern[] = "/tmp/mirkzal-startup-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a data folder");
        path_ = pattern;
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// ---- the child's side ----

// The program's start as its main does it (settings, data folder, seed, clock, services,
// scenes), run by a front end until the first interactive frame; then the figures go to
// standard output as "name=value" words and the game quits.
int RunStartupChild(const Clock::time_point started, bool window, bool returning,
                    const std::string& dataDir) {
    Platform::Settings::Current().ApplyEnvironment();
    Platform::Storage::SetDataDirectory(dataDir);
    Platform::Storage::EnsureDataDirectory();
    Platform::Random::Seed(7);
    Platform::WallClock::StartAt(1800000000);

    Platform::Runtime runtime;
    auto& web = runtime.GetService<Platform::HttpClient>();
    runtime.onFrameStart().Add([&web] { web.Poll(); });
    if (!Content::GameServices::Start()) return 3;
    if (returning) {
        // A player who has played before: the game opens on the main menu.
        Zelkor::GameState::instance->Visits = 3;
        Zelkor::GameState::instance->Games = 5;
    }
    Content::Menus::MenuTemplates::Register(runtime);
    Content::MainScene::Register(runtime);
    Content::LoadingScene::Register(runtime);
    runtime.LoadScene(Content::LoadingScene::kName);

    std::unique_ptr<Platform::FrontEnd> frontEnd;
#ifdef MIRKZAL_WITH_WINDOW
    if (window) {
        Platform::SdlFrontEnd::Options options;
        options.width = 960;
        options.height = 540;
        frontEnd = std::make_unique<Platform::SdlFrontEnd>(options);
    }
#endif
    if (!frontEnd) {
        if (window) return 4;
        frontEnd = std::make_unique<Platform::HeadlessFrontEnd>();
    }

    long long frames = 0;
    double longest = 0;
    double beforeFirstFrame = 0;
    Clock::time_point frameStart{};
    runtime.onFrameStart().Add([&] {
        const Clock::time_point now = Clock::now();
        if (frames == 0) {
            beforeFirstFrame = Seconds(now - started);
        } else {
            longest = std::max(longest, Seconds(now - frameStart));
        }
        frameStart = now;
        ++frames;
        const bool interactive =
            returning ? !Platform::NamedControls::Pressable(runtime, "PlayButton").empty()
                      : Product::GameImpl::instance != nullptr &&
                            Product::GameImpl::instance->hasStarted();
        if (!interactive || runtime.quitRequested()) return;
        std::cout << "interactive_s=" << Seconds(now - started)
                  << " longest_loading_frame_ms=" << longest * 1e3
                  << " loading_frames=" << frames - 1
                  << " before_first_frame_ms=" << beforeFirstFrame * 1e3
                  << " peak_rss_mb=" << PeakMegabytes(RUSAGE_SELF) << std::endl;
        runtime.Quit();
    });
    Platform::RunLimits limits;
    limits.frames = 3600;
    frontEnd->Run(runtime, limits);
    return 0;
}

#ifdef MIRKZAL_WITH_WINDOW
// The same window front end over an empty game, one line of text drawn each frame.
int RunBareWindowChild(double seconds) {
    Platform::Runtime runtime;
    Platform::SdlFrontEnd::Options options;
    options.width = 960;
    options.height = 540;
    Platform::SdlFrontEnd frontEnd(options);
    frontEnd.AddDrawSource([](Platform::DrawList& list) {
        Platform::TextRun run;
        run.text = "Mirk-Zal";
        run.position = {100, 100};
        run.fontSize = 48;
        run.color = Platform::Color::White();
        list.AddText(run);
    });
    Platform::RunLimits limits;
    limits.seconds = seconds;
    frontEnd.Run(runtime, limits);
    return 0;
}
#endif

int RunChild(const Clock::time_point started, const std::vector<std::string>& args) {
    const std::string& mode = args.at(0);
    if (mode == "headless-new" || mode == "headless-returning" || mode == "window-new" ||
        mode == "window-returning") {
        return RunStartupChild(started, mode.rfind("window", 0) == 0,
                               mode.find("returning") != std::string::npos, args.at(1));
    }
    if (mode == "program") {
        std::vector<std::string> programArgs(args.begin() + 1, args.end());
        std::ostringstream out;
        return App::Application::Main(programArgs, out, std::cerr);
    }
#ifdef MIRKZAL_WITH_WINDOW
    if (mode == "bare-window") return RunBareWindowChild(std::stod(args.at(1)));
#endif
    std::cerr << "startup_bench: unknown child mode " << mode << "\n";
    return 2;
}

// ---- the parent's side ----

struct ChildResult {
    double wallSeconds = 0;   // from spawning it to its first line (or its exit)
    double peakMegabytes = 0;  // the child's whole life
    std::map<std::string, double> figures;
    int status = 0;
};

ChildResult RunChildProcess(const std::vector<std::string>& args) {
    std::vector<std::string> all{"/proc/self/exe", kChild};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error("cannot start the child: " + std::string(std::strerror(spawned)));
    }

    ChildResult result;
    std::string line;
    char c = 0;
    bool timed = false;
    while (::read(pipeFds[0], &c, 1) == 1) {
        if (c == '\n' && !timed) {
            result.wallSeconds = Seconds(Clock::now() - start);
            timed = true;
        }
        if (!timed) line += c;
    }
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!timed) result.wallSeconds = Seconds(Clock::now() - start);
    result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const std::size_t eq = word.find('=');
        if (eq != std::string::npos) result.figures[word.substr(0, eq)] = std::stod(word.substr(eq + 1));
    }
    return result;
}

void BM_FirstInteractiveFrame(benchmark::State& state, bool window, bool returning) {
    if (window && !HasDisplay()) {
        state.SkipWithError("no display: run the bench under xvfb-run for the window figures");
        return;
    }
    // Medians, so one run that the machine's other work delayed does not stand for all;
    // the worst run is reported beside them.
    std::vector<double> seconds, longest, frames, beforeFirst;
    double rss = 0;
    const std::string mode =
        std::string(window ? "window" : "headless") + (returning ? "-returning" : "-new");
    for (auto _ : state) {
        DataFolder data;
        ChildResult child = RunChildProcess({mode, data.path().string()});
        if (child.status != 0 || child.figures.count("interactive_s") == 0) {
            state.SkipWithError(("the child ended with status " + std::to_string(child.status) +
                                 " before an interactive frame")
                                    .c_str());
            return;
        }
        state.SetIterationTime(child.wallSeconds);
        seconds.push_back(child.wallSeconds);
        longest.push_back(child.figures["longest_loading_frame_ms"]);
        frames.push_back(child.figures["loading_frames"]);
        beforeFirst.push_back(child.figures["before_first_frame_ms"]);
        rss = std::max(rss, child.figures["peak_rss_mb"]);
    }
    state.counters["median_s"] = Median(seconds);
    state.counters["longest_loading_frame_ms"] = Median(longest);
    state.counters["worst_run_longest_frame_ms"] = *std::max_element(longest.begin(), longest.end());
    state.counters["loading_frames"] = Median(frames);
    state.counters["before_first_frame_ms"] = Median(beforeFirst);
    state.counters["peak_rss_mb"] = rss;
}
BENCHMARK_CAPTURE(BM_FirstInteractiveFrame, headless_new, false, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstInteractiveFrame, headless_returning, false, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstInteractiveFrame, window_new, true, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstInteractiveFrame, window_returning, true, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PeakMemoryTenMinutes(benchmark::State& state) {
    double rss = 0;
    for (auto _ : state) {
        DataFolder data;
        ChildResult child =
            RunChildProcess({"program", "--headless", "--autoplay", "--seed", "7", "--now",
                             "1800000000", "--seconds", "600", "--data-dir", data.path().string()});
        if (child.status != 0) {
            state.SkipWithError(("the game ended with status " + std::to_string(child.status)).c_str());
            return;
        }
        rss = std::max(rss, child.peakMegabytes);
    }
    state.counters["peak_rss_mb"] = rss;
}
BENCHMARK(BM_PeakMemoryTenMinutes)->Unit(benchmark::kSecond)->Iterations(1);

void BM_WindowMemoryOverBareWindow(benchmark::State& state) {
    if (!HasDisplay()) {
        state.SkipWithError("no display: run the bench under xvfb-run for the window figures");
        return;
    }
    double game = 0, bare = 0;
    const std::string seconds = std::to_string(kWindowSeconds);
    for (auto _ : state) {
        DataFolder data;
        ChildResult played =
            RunChildProcess({"program", "--autoplay", "--window", "960x540", "--seed", "7",
                             "--now", "1800000000", "--seconds", seconds, "--data-dir",
                             data.path().string()});
        ChildResult empty = RunChildProcess({"bare-window", seconds});
        if (played.status != 0 || empty.status != 0) {
            state.SkipWithError("a window child failed");
            return;
        }
        game = std::max(game, played.peakMegabytes);
        bare = std::max(bare, empty.peakMegabytes);
    }
    state.counters["game_rss_mb"] = game;
    state.counters["bare_window_rss_mb"] = bare;
    state.counters["over_bare_mb"] = game - bare;
}
BENCHMARK(BM_WindowMemoryOverBareWindow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point started = Clock::now();
    if (argc >= 3 && std::strcmp(argv[1], kChild) == 0) {
        try {
            return RunChild(started, std::vector<std::string>(argv + 2, argv + argc));
        } catch (const std::exception& e) {
            std::cerr << "startup_bench child: " << e.what() << "\n";
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
