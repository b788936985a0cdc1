/*
 * Builds the menu scene without a window and drives it for the tests. The constructor sets the
 * shared statics (screen size, time scale, game state, reporting, log echo) before it creates the
 * store, the canvas and the menu manager, and the destructor clears what would leak into the next
 * test. A lookup goes from the menu's name to a child of the canvas, then down through that
 * screen; a tap turns the found rectangle into pointer events, which take effect as frames are
 * run.
 */
#include "MenuScreensWorld.h"

#include <functional>

#include "content/menus/MenuTemplates.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/services/SandboxBilling.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "reporting/BI.h"
#include "state/GameStateManager.h"
#include "utils/ComponentUtils.h"
#include "utils/EnumNames.h"

namespace MenuScreenTests {

namespace {

Platform::GameObject* FindDeep(Platform::GameObject& root, const std::string& name) {
    // The root is tested before its children, so a screen can be found by its own name, and of
    // several objects with one name the first in depth-first order wins.
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        if (Platform::GameObject* found = FindDeep(*root.GetChild(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

MenuScreensWorld::MenuScreensWorld() {
    // Remembered before it is switched off, so that the destructor can put back what it was.
    echo_ = Platform::Log::Echo();
    Platform::Log::SetEcho(false);
    Platform::Screen::SetSize(960, 540);
    Platform::Time::SetTimeScale(1);
    Zelkor::GameStateManager::Reset();
    Zelkor::GameStateManager::SetDataPaths(data.Path().string(), data.Path().string());
    Zelkor::Reporting::BI::Reset();
    state = Zelkor::GameState::Create();
    state->Version = "test";
    state->Visits = 3;
    state->CurrentLevel = 1;
    state->LastLevel = 1;
    state->Games = 5;
    Zelkor::GameState::instance = state;

    GameObject* storeObject = GameObject::Create("Store");
    store = &storeObject->AddComponent<Product::InAppPurchase::GameIAP>();
    store->SetBilling(std::make_unique<Platform::SandboxBilling>(data / "purchases.json"));

    Content::Menus::MenuTemplates::Register(runtime);
    canvasObject = GameObject::Create("Canvas");
    canvas = &canvasObject->AddComponent<Platform::Canvas>();
    stage = GameObject::Create("Stage");
    GameObject* managerObject = GameObject::Create("UIManager");
    // Kept inactive while the canvas, the stage and the settings are filled in, so that the
    // manager first becomes active with all of them in place.
    managerObject->SetActive(false);
    manager = &managerObject->AddComponent<Zelkor::UI::UIManager>();
    manager->canvas = canvas;
    manager->gameStage = stage;
    Content::Menus::MenuTemplates::Configure(*manager);
    managerObject->SetActive(true);
}

MenuScreensWorld::~MenuScreensWorld() {
    // The check is held statically and would outlive the run it may ask about.
    Zelkor::UI::UIManager::SetRunExistsCheck({});
    Zelkor::Reporting::BI::Reset();
    Zelkor::GameStateManager::Reset();
    Zelkor::GameState::instance = nullptr;
    Platform::Time::SetTimeScale(1);
    Platform::Log::SetEcho(echo_);
}

Product::GameImpl& MenuScreensWorld::RunController() {
    // As a child of the stage, the run is active only while the stage is.
    GameObject* object = GameObject::Create("Run", stage);
    run = &object->AddComponent<Product::GameImpl>();
    return *run;
}

Platform::GameObject* MenuScreensWorld::Screen(Menu menu) const {
    return Part(Zelkor::Utils::EnumText(menu));
}

Platform::GameObject* MenuScreensWorld::Part(const std::string& name) const {
    return Zelkor::Utils::ComponentUtils::FindChild(*canvasObject, name);
}

Platform::GameObject* MenuScreensWorld::Find(Menu menu, const std::string& name) const {
    GameObject* screen = Screen(menu);
    return screen != nullptr ? FindDeep(*screen, name) : nullptr;
}

Platform::GameObject& MenuScreensWorld::Get(Menu menu, const std::string& name) const {
    GameObject* found = Find(menu, name);
    if (found == nullptr) {
        ADD_FAILURE() << "no \"" << name << "\" on " << Zelkor::Utils::EnumText(menu);
        // The canvas object gives the caller a valid reference; the failure is already recorded
        // and the test goes on.
        return *canvasObject;
    }
    return *found;
}

bool MenuScreensWorld::Shown(Menu menu, const std::string& name) const {
    const GameObject* found = Find(menu, name);
    return found != nullptr && found->activeInHierarchy();
}

Platform::Vector2 MenuScreensWorld::CenterOf(const GameObject& object) {
    // Layout is brought up to date first, or the rectangle could be one from before the last
    // change.
    Platform::Canvas::ForceUpdateCanvases();
    const Platform::Rect rect =
        Platform::RectTransform::Of(const_cast<GameObject&>(object)).GetWorldRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

void MenuScreensWorld::Tap(Menu menu, const std::string& name) {
    const GameObject& target = Get(menu, name);
    // A failed assertion leaves only this method: no tap is sent, but the calling test continues.
    ASSERT_TRUE(target.activeInHierarchy()) << name << " is not shown";
    TapAt(CenterOf(target));
}

void MenuScreensWorld::TapAt(Vector2 point) {
    runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Down, point});
    // A frame between press and release lets the screen see them as two separate steps.
    Frames(1);
    runtime.input().Queue(Platform::PointerEvent{0, Platform::PointerPhase::Up, point});
    Frames(1);
}

void MenuScreensWorld::PressBack() {
    runtime.input().Queue(Platform::Key::Escape);
    Frames(1);
}

std::string MenuScreensWorld::TextOf(Menu menu, const std::string& name) const {
    const Platform::Text* text = Get(menu, name).GetComponent<Platform::Text>();
    return text != nullptr ? text->text() : "<no text>";
}

void MenuScreensWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
}

void MenuScreensWorld::Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 1.2 seconds give 72.
    Frames(static_cast<int>(seconds / kFrame + 0.5));
}

void MenuScreensWorld::Open(Menu menu) {
    manager->MoveMenuIn(menu);
    Settle();
}

}  // namespace MenuScreenTests
