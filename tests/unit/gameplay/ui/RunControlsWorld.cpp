/*
 * Builds and drives the small scene in which the run control tests take place. The constructor
 * resets the static services, creates the player state and then the canvas, menu manager and run
 * controller. Tests register screens as templates, which are built when the runtime instantiates
 * them, and look them up by name under the canvas. Time passes only through Frames, in steps of a
 * sixtieth of a second.
 */
#include "RunControlsWorld.h"

#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "reporting/BI.h"
#include "state/GameStateManager.h"
#include "ui/ZelkorMenu.h"
#include "utils/ComponentUtils.h"
#include "utils/EnumNames.h"

namespace RunControlsTest {

RunControlsWorld::RunControlsWorld() {
    Platform::Screen::SetSize(960, 540);
    Zelkor::Reporting::BI::Reset();
    Zelkor::GameStateManager::Reset();
    // Set before the state is created, so that whatever is saved goes to the temporary folder.
    Zelkor::GameStateManager::SetDataPaths(dataDir.Path().string(), dataDir.Path().string());
    state = Zelkor::GameState::Create();
    state->Visits = 1;
    state->Version = "1.1.06";

    canvasObject = GameObject::Create("Canvas");
    canvas = &canvasObject->AddComponent<Platform::Canvas>();
    GameObject* managerObject = GameObject::Create("UIManager");
    // Kept inactive until its canvas is assigned, so the manager never becomes active without one.
    managerObject->SetActive(false);
    manager = &managerObject->AddComponent<Zelkor::UI::UIManager>();
    manager->canvas = canvas;
    managerObject->SetActive(true);

    GameObject* runObject = GameObject::Create("Game");
    runObject->SetActive(false);
    run = &runObject->AddComponent<Product::GameImpl>();
    runObject->SetActive(true);
}

RunControlsWorld::~RunControlsWorld() {
    Zelkor::GameStateManager::Reset();
    Zelkor::Reporting::BI::Reset();
}

void RunControlsWorld::Screen(Menu menu, Builder build, std::vector<std::string> behind) {
    runtime.RegisterTemplate("Menus/" + Zelkor::Utils::EnumText(menu),
                             [build, behind](GameObject& root) {
                                 // The menu component comes first, so `build` already finds it on
                                 // the root. Both arguments are captured by copy because the
                                 // template can be run long after this call has returned.
                                 auto& screen = root.AddComponent<Zelkor::UI::ZelkorMenu>();
                                 for (const std::string& name : behind)
                                     screen.sharedPrefabsBehind.emplace_back(name);
                                 if (build) build(root);
                             });
}

void RunControlsWorld::Part(const std::string& name, Builder build) {
    // Unlike in Screen, `build` is not optional here: calling an empty std::function throws.
    runtime.RegisterTemplate("Gui/" + name, [build](GameObject& root) { build(root); });
}

Platform::GameObject* RunControlsWorld::Loaded(Menu menu) const {
    return LoadedPart(Zelkor::Utils::EnumText(menu));
}

Platform::GameObject* RunControlsWorld::LoadedPart(const std::string& name) const {
    return Zelkor::Utils::ComponentUtils::FindChild(*canvasObject, name);
}

bool RunControlsWorld::Shown(Menu menu) const {
    // False both for a screen that has not been loaded and for one that is loaded but switched
    // off, itself or through a parent.
    const GameObject* object = Loaded(menu);
    return object != nullptr && object->activeInHierarchy();
}

void RunControlsWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
}

void RunControlsWorld::Seconds(double seconds) {
    // Rounds to the nearest whole frame, as the division can end just below an integer and the
    // cast cuts off: 1.5 s gives 90 frames, not 89.
    Frames(static_cast<int>(seconds / kFrame + 0.5));
}

double RunControlsWorld::TimeScale() const {
    return Platform::Time::timeScale();
}

std::vector<std::string> RunControlsWorld::EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : Zelkor::Reporting::BI::eventsQueue)
        names.push_back(event->Get("event").ToString());
    return names;
}

}  // namespace RunControlsTest
