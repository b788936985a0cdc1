// The whole game under the built-in autoplay player, in process: the loading and main
// scenes with every menu, the player pressing like a person, frames of 1/60 s with the
// draw lists a window would rasterise built too.
//
// BM_AutoplayMinute: one simulated minute. Reports the simulation's frames per second,
// the mean frame, the busiest frame while playing and while the scenes load, and the
// process's peak memory.
// BM_FixedStepOverBareBox2D: at the minute's busiest physics moment (the most bodies in
// the world), the game's fixed step against one step of a bare Box2D copy
// of the same bodies; reports their ratio. The platform's side is the fixed step alone
// (every FixedUpdate, the physics step, the contact callbacks).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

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

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kMinute = 3600;

// A fresh player in a fresh data folder, the game started and the autoplay player on.
class Game {
public:
    explicit Game(std::uint64_t seed) {
        // One folder for the process, emptied for every game: the state services keep
        // saving to it after a game ends.
        dir_ = std::filesystem::temp_directory_path() /
               ("mirkzal-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        Platform::Storage::SetDataDirectory(dir_.string());
        Platform::Storage::EnsureDataDirectory();
        Platform::Random::Seed(seed);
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

void BM_AutoplayMinute(benchmark::State& state) {
    double busiest = 0, busiestLoading = 0, total = 0;
    long long frames = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(1);
        state.ResumeTiming();
        bool playing = false;
        for (int i = 0; i < kMinute; ++i) {
            auto start = Clock::now();
            game->Frame();
            double cost = std::chrono::duration<double>(Clock::now() - start).count();
            // Until the first run starts the frames load the scenes.
            playing = playing || (Product::GameImpl::instance != nullptr &&
                                  Product::GameImpl::instance->hasStarted());
            (playing ? busiest : busiestLoading) =
                std::max(playing ? busiest : busiestLoading, cost);
            total += cost;
        }
        frames += kMinute;
        runs = game->autoplayer().runsStarted;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["sim_fps"] = static_cast<double>(frames) / total;
    state.counters["mean_frame_us"] = total / static_cast<double>(frames) * 1e6;
    state.counters["busiest_frame_us"] = busiest * 1e6;
    state.counters["busiest_loading_frame_us"] = busiestLoading * 1e6;
    state.counters["peak_rss_mb"] = PeakMegabytes();
    state.counters["runs"] = runs;
}
BENCHMARK(BM_AutoplayMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FixedStepOverBareBox2D(benchmark::State& state) {
    Game game(2);
    // Play to the moment with the most bodies in the minute.
    int most = 0;
    int mostAt = 0;
    {
        Game scout(2);
        for (int i = 0; i < kMinute; ++i) {
            scout.Frame();
            if (scout.bodies() > most) most = scout.bodies(), mostAt = i;
        }
    }
    for (int i = 0; i <= mostAt; ++i) game.Frame();
    const double step = Platform::Time::fixedDeltaTime();
    Platform::Box2DReferenceScene bare(game.runtime().GetService<Platform::PhysicsWorld>());

    constexpr int kSteps = 30;
    double platform = 0, reference = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) {
            game.Frame(step);
            platform += game.runtime().lastFixedStepsSeconds();
        }
        auto start = Clock::now();
        for (int i = 0; i < kSteps; ++i) bare.Step(static_cast<float>(step));
        reference += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["bodies"] = bare.bodyCount();
    state.counters["platform_step_us"] = platform / (state.iterations() * kSteps) * 1e6;
    state.counters["bare_step_us"] = reference / (state.iterations() * kSteps) * 1e6;
    state.counters["ratio"] = platform / reference;
}
BENCHMARK(BM_FixedStepOverBareBox2D)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("mirkzal-bench-" + std::to_string(::getpid())));
    return 0;
}
