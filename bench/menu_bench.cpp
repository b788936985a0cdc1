// Cost of the main menu with the economy's signs: a main-scene frame on the main menu
// (the menu over the world, with the draw lists a window would rasterise), with no sign
// showing (Arg 0) and with every one showing (Arg 1: the new-items burst, the double-gems
// tag, the gift and the daily reward); and one redraw of the menu, which asks every one of
// its groups whether it is shown, as each showing of the menu does.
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
#include "economy/GameShop.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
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
using Zelkor::UI::Menu;
using Zelkor::UI::UIManager;

// The game loaded in a fresh data folder and settled on the main menu, the signs showing
// or not.
class MainMenuScene {
public:
    explicit MainMenuScene(bool badges)
        : dir_(std::filesystem::temp_directory_path() /
               ("mirkzal-menu-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        Platform::Storage::SetDataDirectory(dir_.string());
        Platform::Storage::EnsureDataDirectory();
        Platform::Random::Seed(1);
        runtime_ = std::make_unique<Platform::Runtime>();
        Platform::Device::SetScreenSize(960, 540);
        if (!Content::GameServices::Start()) throw std::runtime_error("no player state");
        Zelkor::GameState& player = *Zelkor::GameState::instance;
        player.Visits = 3;
        player.Games = 5;
        player.Coins = badges ? 1200 : 0;
        player.DoubleCoins = badges;
        player.FreeCoinsReadyTime = badges ? 1 : 4e9;
        Content::Menus::MenuTemplates::Register(*runtime_);
        Content::MainScene::Register(*runtime_);
        Content::LoadingScene::Register(*runtime_);
        runtime_->LoadScene(Content::LoadingScene::kName);
        for (int i = 0; i < 600 && (UIManager::instance == nullptr ||
                                    UIManager::instance->currentMenu != Menu::MainMenu);
             ++i) {
            Frame();
        }
        if (UIManager::instance == nullptr || UIManager::instance->currentMenu != Menu::MainMenu)
            throw std::runtime_error("the game did not open on the main menu");
        for (int i = 0; i < 90; ++i) Frame();
        Product::GameShop::haveNewGun = badges;
        Product::GameShop::haveNewSuit = badges;
        menu_ = UIManager::instance->GetMenu(Menu::MainMenu, false);
        if (menu_ == nullptr) throw std::runtime_error("no main menu screen");
        menu_->Draw(std::nullopt);
        for (int i = 0; i < 90; ++i) Frame();
        using Zelkor::Utils::ComponentUtils;
        const Platform::GameObject* buttons =
            ComponentUtils::FindChild(menu_->gameObject(), "Buttons");
        const Platform::GameObject* burst =
            buttons != nullptr ? ComponentUtils::FindChild(*buttons, "NewItemButton") : nullptr;
        if (burst == nullptr || burst->activeInHierarchy() != badges)
            throw std::runtime_error("the new-items burst is not as asked");
    }
    ~MainMenuScene() {
        Product::GameShop::haveNewGun = false;
        Product::GameShop::haveNewSuit = false;
        runtime_->DeliverQuit();
        runtime_.reset();
        std::filesystem::remove_all(dir_);
    }

    void Frame() {
        runtime_->Frame(kFrame);
        drawList_.Clear();
        if (auto* world = runtime_->FindService<Platform::RenderSystem>())
            world->BuildDrawList(*runtime_, drawList_);
        if (auto* ui = runtime_->FindService<Platform::CanvasSystem>())
            ui->BuildDrawList(drawList_);
    }
    void Redraw() { menu_->Draw(std::nullopt); }

private:
    std::filesystem::path dir_;
    std::unique_ptr<Platform::Runtime> runtime_;
    Platform::DrawList drawList_;
    Zelkor::UI::ZelkorMenu* menu_ = nullptr;
};

void BM_MainMenuFrame(benchmark::State& state) {
    MainMenuScene scene(state.range(0) != 0);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_MainMenuFrame)->Arg(0)->Arg(1)->ArgName("badges")->Unit(benchmark::kMicrosecond);

void BM_MainMenuRedrawWithBadges(benchmark::State& state) {
    MainMenuScene scene(true);
    for (auto _ : state) scene.Redraw();
}
BENCHMARK(BM_MainMenuRedrawWithBadges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
