// Cost of a main-scene frame while the lottery's reveal runs: the pedestal rising with the
// prize, its rays and glow, the lottery menu over it, with the draw lists a window would
// rasterise built too. The reveal is restarted whenever it ends, so every measured frame
// is a reveal frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/GameServices.h"
#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "content/menus/MenuTemplates.h"
#include "economy/Lottery.h"
#include "gameplay/GameImpl.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/render/Animator.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Storage.h"
#include "state/GameState.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"
#include "utils/ComponentUtils.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Setup plays the game through its own menus up to a running reveal, and only then does the timed
// loop start, so loading, opening the menu and the spin itself stay out of the figure. A failed
// setup step throws instead of measuring some other scene.
void BM_LotteryRevealFrame(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("mirkzal-lottery-bench-" + std::to_string(::getpid()));
    // The library may call this function several times in one process to settle on an iteration
    // count, and the process id gives each call the same folder name, so it is emptied before the
    // player state loads.
    std::filesystem::remove_all(dir);
    Platform::Storage::SetDataDirectory(dir.string());
    Platform::Storage::EnsureDataDirectory();
    Platform::Random::Seed(1);
    auto runtime = std::make_unique<Platform::Runtime>();
    Platform::Device::SetScreenSize(960, 540);
    if (!Content::GameServices::Start()) throw std::runtime_error("no player state");
    // A returning player with gems to spend: the game opens on the main menu.
    Zelkor::GameState::instance->Visits = 3;
    Zelkor::GameState::instance->Games = 5;
    Zelkor::GameState::instance->Coins = 100000;
    Content::Menus::MenuTemplates::Register(*runtime);
    Content::MainScene::Register(*runtime);
    Content::LoadingScene::Register(*runtime);
    runtime->LoadScene(Content::LoadingScene::kName);

    Platform::DrawList drawList;
    // The draw list outlives the frame and is cleared before it is refilled. The lambda holds the
    // runtime by reference and must not be called after the reset below.
    auto frame = [&] {
        runtime->Frame(kFrame);
        drawList.Clear();
        if (auto* world = runtime->FindService<Platform::RenderSystem>())
            world->BuildDrawList(*runtime, drawList);
        if (auto* ui = runtime->FindService<Platform::CanvasSystem>()) ui->BuildDrawList(drawList);
    };
    using Zelkor::UI::Menu;
    using Zelkor::UI::UIManager;
    // At most 600 frames, 10 simulated seconds. The null test comes first because the manager is
    // absent until the main scene brings it in.
    for (int i = 0; i < 600 && (UIManager::instance == nullptr ||
                                UIManager::instance->currentMenu != Menu::MainMenu);
         ++i) {
        frame();
    }
    if (UIManager::instance == nullptr || Product::GameImpl::instance == nullptr)
        throw std::runtime_error("the main scene did not load");
    UIManager::instance->ToggleMenu(Menu::LotteryMenu);
    // 90 frames are 1.5 simulated seconds for the menu to come in before its button is looked up.
    for (int i = 0; i < 90; ++i) frame();
    Zelkor::UI::ZelkorMenu* menu = UIManager::instance->GetMenu(Menu::LotteryMenu, false);
    auto* spin = Zelkor::Utils::ComponentUtils::FindChildComponent<Platform::Button>(
        menu->gameObject(), "StartLotteryButton", true);
    if (spin == nullptr) throw std::runtime_error("no spin button");
    spin->Click();
    auto* lottery = Product::GameImpl::instance->lottery->GetComponent<Product::Lottery>();
    // No frame runs between the click and this check, so the click itself has to start the reveal.
    if (!lottery->isRevealing()) throw std::runtime_error("the spin did not start the reveal");
    Platform::Animator& animator = *lottery->animatorComponent;
    frame();

    for (auto _ : state) {
        // Only the animation is replayed, not the spin, so restarts need no further click, and the
        // pause keeps their cost out of the frame time.
        if (!animator.IsInState("Rise")) {
            state.PauseTiming();
            animator.Play("Rise");
            state.ResumeTiming();
        }
        frame();
    }
    // Quit is delivered while the scene still exists, and the folder goes last because saves may
    // still be written until then.
    runtime->DeliverQuit();
    runtime.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LotteryRevealFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
