/*
 * Builds the scene that the menu tests run in and gives them ways to drive and inspect it. The
 * constructor wires up a canvas, a stage and the manager, and records popup events. Tests register
 * screens and parts as templates, whose contents Build adds to each new root, then advance time
 * through Frames and look up loaded objects by name under the canvas. The popup events and the
 * exists check are static on UIManager, so they outlive the fixture and the destructor has to undo
 * them.
 */
#include "MenuWorld.h"

#include "platform/render/Screen.h"
#include "utils/ComponentUtils.h"
#include "utils/EnumNames.h"

namespace UITest {

std::string NameOf(Menu menu) {
    return Zelkor::Utils::EnumText(menu);
}

MenuWorld::MenuWorld() {
    Platform::Screen::SetSize(960, 540);
    canvasObject = Platform::GameObject::Create("Canvas");
    canvas = &canvasObject->AddComponent<Platform::Canvas>();
    stage = Platform::GameObject::Create("Stage");
    managerObject = Platform::GameObject::Create("UIManager");
    managerObject->SetActive(false);
    manager = &managerObject->AddComponent<UIManager>();
    manager->canvas = canvas;
    manager->gameStage = stage;
    managerObject->SetActive(true);
    // Both handlers append to the same list, so a test can check the order of the two
    // notifications as well as their number.
    hiddenToken_ = UIManager::OnPopupHidden.Add(
        [this](Menu popup) { events.push_back("hidden:" + NameOf(popup)); });
    afterToken_ = UIManager::OnAfterPopupHidden.Add(
        [this](Menu popup) { events.push_back("after:" + NameOf(popup)); });
}

MenuWorld::~MenuWorld() {
    // The handlers capture this fixture; left registered, they would write into a destroyed object
    // when a later test hides a popup.
    UIManager::OnPopupHidden.Remove(hiddenToken_);
    UIManager::OnAfterPopupHidden.Remove(afterToken_);
    UIManager::SetRunExistsCheck({});
}

void MenuWorld::Build(Platform::GameObject& root, const ScreenContent& content, bool menu) {
    if (menu) {
        auto& screen = root.AddComponent<ZelkorMenu>();
        for (const std::string& name : content.behind)
            screen.sharedPrefabsBehind.emplace_back(name);
        for (const std::string& name : content.above) screen.sharedPrefabsAbove.emplace_back(name);
    }
    if (content.movable) root.AddComponent<TestMovable>();
    if (content.build) content.build(root);
}

void MenuWorld::Screen(Menu menu, ScreenContent content) {
    // The lambda holds its own copy of content, so the template stays usable after this call.
    // Whatever content.build captures by reference must still outlive the template.
    runtime.RegisterTemplate("Menus/" + NameOf(menu),
                             [content](Platform::GameObject& root) { Build(root, content, true); });
}

void MenuWorld::Part(const std::string& name, ScreenContent content) {
    runtime.RegisterTemplate(
        "Gui/" + name, [content](Platform::GameObject& root) { Build(root, content, false); });
}

Platform::GameObject* MenuWorld::Loaded(Menu menu) const {
    return LoadedPart(NameOf(menu));
}

Platform::GameObject* MenuWorld::LoadedPart(const std::string& name) const {
    return Zelkor::Utils::ComponentUtils::FindChild(*canvasObject, name);
}

bool MenuWorld::Shown(Menu menu) const {
    const Platform::GameObject* object = Loaded(menu);
    // A loaded screen under an inactive parent counts as not shown, even if its own flag is on.
    return object != nullptr && object->activeInHierarchy();
}

bool MenuWorld::PartShown(const std::string& name) const {
    const Platform::GameObject* object = LoadedPart(name);
    return object != nullptr && object->activeInHierarchy();
}

TestMovable* MenuWorld::MovableOf(Menu menu) const {
    const Platform::GameObject* object = Loaded(menu);
    return object != nullptr ? object->GetComponent<TestMovable>() : nullptr;
}

TestMovable* MenuWorld::MovableOfPart(const std::string& name) const {
    const Platform::GameObject* object = LoadedPart(name);
    return object != nullptr ? object->GetComponent<TestMovable>() : nullptr;
}

std::string MenuWorld::NamesOf(const std::vector<Menu>& menus) {
    std::string out;
    for (Menu menu : menus) out += (out.empty() ? "" : ",") + UITest::NameOf(menu);
    return out;
}

void MenuWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
}

void MenuWorld::Seconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: 1.5 s gives 90 frames, while 0.008 s
    // is 0.48 of a frame and gives none.
    Frames(static_cast<int>(seconds / kFrame + 0.5));
}

void MenuWorld::PressBack() {
    runtime.input().Queue(Platform::Key::Escape);
    Frames(1);
}

}  // namespace UITest
