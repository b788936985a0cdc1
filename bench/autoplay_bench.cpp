// The whole game under the built-in autoplay player, in process: the loading and main
// scenes with every menu, the player pressing like a person, frames of 1/60 s with the
// draw lists a window would rasterise built too. Every game has its own seed, its own
// empty data folder and a wall clock started at a fixed moment, so a run plays the same
// frames every time.
//
// BM_AutoplayMinute: one simulated minute. Reports the simulation's frames per second,
// the mean frame, the busiest frame while playing and while the scenes load, and the
// process's peak memory. "mean_after_loading_us" leaves out the frames up to the main
// scene's arrival; "busiest_frame_at" is the busiest playing frame's number, and
// "busiest_after_start_us" the busiest playing frame after the main scene's first. (The
// scene's components start, and the first menu comes in, in its last loading frame.)
// `autoplay_bench --frame-costs SEED [FRAMES]` writes every frame's cost instead.
// BM_FixedStepOverBareBox2D: the game's fixed step (every FixedUpdate, the physics step,
// the contact callbacks) against a bare Box2D world stepping the same bodies, at the
// moment of the minute with the most bodies. A scout game finds that moment and a second
// game plays to it and is measured; each runs in a fresh process of this program, so they
// share nothing with each other or with the benchmarks run before (random source,
// singletons, data folder). Before every measured step the bare world follows the game's
// (bodies made and removed, places, speeds, sleep), so both step the same bodies as the
// game spawns; "mismatched_steps" counts steps where the body counts still differed.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "content/GameServices.h"
#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "content/menus/MenuTemplates.h"
#include "gameplay/GameImpl.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/physics/Box2DReferenceScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kMinute = 3600;
constexpr double kNow = 1800000000;  // the wall clock's start, a fixed moment
constexpr std::uint64_t kAutoplaySeed = 1;
constexpr std::uint64_t kPhysicsSeed = 2;
constexpr int kMeasuredSteps = 30;

// A fresh player in a fresh data folder, the game started and the autoplay player on.
class Game {
public:
    explicit Game(std::uint64_t seed) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mirkzal-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no data folder");
        dir_ = pattern;
        Platform::Storage::SetDataDirectory(dir_.string());
        Platform::Storage::EnsureDataDirectory();
        Platform::Random::Seed(seed);
        Platform::WallClock::StartAt(kNow);
        runtime_ = std::make_unique<Platform::Runtime>();
        Platform::Device::SetScreenSize(960, 540);
        if (!Content::GameServices::Start()) throw std::runtime_error("no player state");
        Content::Menus::MenuTemplates::Register(*runtime_);
        Content::MainScene::Register(*runtime_);
        Content::LoadingScene::Register(*runtime_);
        runtime_->LoadScene(Content::LoadingScene::kName);
        Platform::GameObject* player = Platform::GameObject::Create("AutoPlayer");
        autoplayer_ = &player->AddComponent<App::AutoPlayer>();
        runtime_->DontDestroyOnLoad(player);
    }
    ~Game() {
        runtime_->DeliverQuit();
        runtime_.reset();
        // The state services may still save after the game ends; the folder goes last.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // One frame as a window front end runs it, without the rasterising.
    void Frame(double delta = kFrame) {
        runtime_->Frame(delta);
        drawList_.Clear();
        if (auto* world = runtime_->FindService<Platform::RenderSystem>()) {
            world->BuildDrawList(*runtime_, drawList_);
        }
        if (auto* ui = runtime_->FindService<Platform::CanvasSystem>())
            ui->BuildDrawList(drawList_);
    }

    Platform::Runtime& runtime() { return *runtime_; }
    const Platform::DrawList& drawList() const { return drawList_; }
    const App::AutoPlayer& autoplayer() const { return *autoplayer_; }
    int bodies() {
        auto* physics = runtime_->FindService<Platform::PhysicsWorld>();
        return physics == nullptr ? 0 : static_cast<int>(physics->bodyCount());
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<Platform::Runtime> runtime_;
    App::AutoPlayer* autoplayer_ = nullptr;
    Platform::DrawList drawList_;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The costs of one simulated minute's frames.
struct Minute {
    std::vector<double> cost;  // seconds, per frame
    std::vector<std::size_t> vertices, texts;  // in the frame's draw list
    int firstLoaded = -1;      // the first frame after the main scene is in
    int firstPlaying = -1;     // the first frame of the first run
    int runs = 0;
};

Minute PlayMinute(std::uint64_t seed, int frames = kMinute) {
    Minute minute;
    minute.cost.reserve(static_cast<std::size_t>(frames));
    Game game(seed);
    for (int i = 0; i < frames; ++i) {
        auto start = Clock::now();
        game.Frame();
        minute.cost.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        minute.vertices.push_back(game.drawList().vertices.size());
        minute.texts.push_back(game.drawList().texts.size());
        if (minute.firstLoaded < 0 &&
            game.runtime().activeScene().name() == Content::MainScene::kName) {
            minute.firstLoaded = i + 1;
        }
        if (minute.firstPlaying < 0 && Product::GameImpl::instance != nullptr &&
            Product::GameImpl::instance->hasStarted()) {
            minute.firstPlaying = i;
        }
    }
    minute.runs = game.autoplayer().runsStarted;
    return minute;
}

void BM_AutoplayMinute(benchmark::State& state) {
    double busiest = 0, busiestLoading = 0, total = 0, afterLoading = 0, busiestLater = 0;
    long long frames = 0, framesAfterLoading = 0;
    int busiestAt = 0;
    int runs = 0;
    for (auto _ : state) {
        const Minute minute = PlayMinute(kAutoplaySeed);
        for (int i = 0; i < kMinute; ++i) {
            const double cost = minute.cost[static_cast<std::size_t>(i)];
            // Until the main scene is in and the first run has started the frames load the
            // scenes (the scene's components start in its last loading frame).
            const bool playing = minute.firstPlaying >= 0 && i >= minute.firstPlaying &&
                                 minute.firstLoaded >= 0 && i >= minute.firstLoaded;
            if (playing && cost > busiest) busiestAt = i;
            (playing ? busiest : busiestLoading) =
                std::max(playing ? busiest : busiestLoading, cost);
            // Past the main scene's first frame, where every one of its components starts.
            if (playing && i > minute.firstLoaded) busiestLater = std::max(busiestLater, cost);
            total += cost;
            if (minute.firstLoaded >= 0 && i >= minute.firstLoaded) {
                afterLoading += cost;
                ++framesAfterLoading;
            }
        }
        frames += kMinute;
        runs = minute.runs;
    }
    state.counters["sim_fps"] = static_cast<double>(frames) / total;
    state.counters["mean_frame_us"] = total / static_cast<double>(frames) * 1e6;
    state.counters["mean_after_loading_us"] =
        framesAfterLoading > 0 ? afterLoading / static_cast<double>(framesAfterLoading) * 1e6 : 0;
    state.counters["busiest_frame_us"] = busiest * 1e6;
    state.counters["busiest_frame_at"] = busiestAt;
    state.counters["busiest_after_start_us"] = busiestLater * 1e6;
    state.counters["busiest_loading_frame_us"] = busiestLoading * 1e6;
    state.counters["peak_rss_mb"] = PeakMegabytes();
    state.counters["runs"] = runs;
}
BENCHMARK(BM_AutoplayMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

// --- the fixed step against bare Box2D, in fresh processes -----------------------------

std::string self;  // this program, to start fresh copies of it

// Runs this program with `args` and returns what it wrote; throws when it fails.
std::string RunFresh(const std::vector<std::string>& args) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> all{self};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        ::dup2(pipe[1], STDOUT_FILENO);
        ::close(pipe[0]);
        ::close(pipe[1]);
        ::execv(self.c_str(), argv.data());
        std::_Exit(127);
    }
    ::close(pipe[1]);
    std::string out;
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        out.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Only the result line counts: the game may write its own lines too.
    const auto at = out.rfind("\nresult ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        throw std::runtime_error("the fresh copy failed: " + args.front());
    }
    return out.substr(at + 8);
}

// Scout: the first frame of the minute with the most bodies. Writes "FRAME BODIES".
int Scout(std::uint64_t seed) {
    Game scout(seed);
    int most = 0, mostAt = 0;
    for (int i = 0; i < kMinute; ++i) {
        scout.Frame();
        if (scout.bodies() > most) most = scout.bodies(), mostAt = i;
    }
    std::printf("\nresult %d %d\n", mostAt, most);
    return 0;
}

// Measure: plays to frame `at`, then times `steps` frames of one fixed step each, and
// after each the bare world's step of the same bodies. Writes the rigidbodies at the
// moment, the Box2D bodies (mean over the steps), the platform's and the bare world's
// total seconds, and the steps whose body counts differed.
int Measure(std::uint64_t seed, int at, int steps) {
    Game game(seed);
    for (int i = 0; i <= at; ++i) game.Frame();
    const int bodiesAtMoment = game.bodies();
    auto& world = game.runtime().GetService<Platform::PhysicsWorld>();
    // The count of Box2D bodies in the platform's step, read right after it.
    int stepped = 0;
    const auto token = game.runtime().onPhysicsStep().Add(
        [&world, &stepped] { stepped = Platform::Box2DReferenceScene::BodyCountOf(world); });
    const double step = Platform::Time::fixedDeltaTime();
    Platform::Box2DReferenceScene bare(world);
    double platform = 0, reference = 0, bodies = 0;
    int mismatched = 0;
    for (int i = 0; i < steps; ++i) {
        bare.Follow(world);
        game.Frame(step);
        platform += game.runtime().lastFixedStepsSeconds();
        auto start = Clock::now();
        bare.Step(static_cast<float>(step));
        reference += std::chrono::duration<double>(Clock::now() - start).count();
        bodies += bare.bodyCount();
        if (bare.bodyCount() != stepped) ++mismatched;
    }
    game.runtime().onPhysicsStep().Remove(token);
    std::printf("\nresult %d %.3f %.9f %.9f %d\n", bodiesAtMoment, bodies / steps, platform, reference,
                mismatched);
    return 0;
}

void BM_FixedStepOverBareBox2D(benchmark::State& state) {
    int at = 0, most = 0;
    try {
        std::istringstream(RunFresh({"--scout-bodies", std::to_string(kPhysicsSeed)})) >> at >>
            most;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    double platform = 0, reference = 0, bodies = 0;
    int atMoment = 0, mismatched = 0;
    for (auto _ : state) {
        std::istringstream out;
        try {
            out.str(RunFresh({"--measure-fixed-step", std::to_string(kPhysicsSeed),
                              std::to_string(at), std::to_string(kMeasuredSteps)}));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        double p = 0, r = 0, b = 0;
        int m = 0;
        out >> atMoment >> b >> p >> r >> m;
        platform += p;
        reference += r;
        bodies += b;
        mismatched += m;
        state.SetIterationTime(p);
    }
    if (atMoment != most) {
        state.SkipWithError("the measured game did not reach the scout's moment");
        return;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["moment_frame"] = at;
    state.counters["rigidbodies"] = atMoment;
    state.counters["bodies"] = bodies / runs;
    state.counters["platform_step_us"] = platform / (runs * kMeasuredSteps) * 1e6;
    state.counters["bare_step_us"] = reference / (runs * kMeasuredSteps) * 1e6;
    state.counters["ratio"] = platform / reference;
    state.counters["mismatched_steps"] = mismatched;
}
BENCHMARK(BM_FixedStepOverBareBox2D)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    self = std::filesystem::canonical("/proc/self/exe").string();
    // The fresh copies the physics comparison starts.
    if (argc == 3 && std::strcmp(argv[1], "--scout-bodies") == 0) {
        return Scout(std::stoull(argv[2]));
    }
    if (argc == 5 && std::strcmp(argv[1], "--measure-fixed-step") == 0) {
        return Measure(std::stoull(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]));
    }
    // Every frame's cost of one minute (or FRAMES), "FRAME MICROSECONDS VERTICES TEXTS" a line, for
    // profiling by hand.
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--frame-costs") == 0) {
        const Minute minute =
            PlayMinute(std::stoull(argv[2]), argc == 4 ? std::stoi(argv[3]) : kMinute);
        std::printf("# loaded at %d, playing from %d\n", minute.firstLoaded, minute.firstPlaying);
        for (std::size_t i = 0; i < minute.cost.size(); ++i) {
            std::printf("%zu %.1f %zu %zu\n", i, minute.cost[i] * 1e6, minute.vertices[i],
                        minute.texts[i]);
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
