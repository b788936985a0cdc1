#include "content/CanvasBuilder.h"

#include "content/MainSceneParts.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"

namespace Content {

void CanvasBuilder::Build(MainSceneParts& parts) {
    using Zelkor::UI::Menu;
    Platform::GameObject* canvasObject = Platform::GameObject::Create(kName);
    Platform::RectTransform::Of(*canvasObject);
    auto& canvas = canvasObject->AddComponent<Platform::Canvas>();
    auto& menus = canvasObject->AddComponent<Zelkor::UI::UIManager>();
    menus.canvas = &canvas;
    menus.gameStage = parts.stage;
    menus.currentMenu = parts.values.run.startMenu;
    // The world stays in view behind the menus of a run and those around it.
    menus.showGameMenus = {Menu::StartScreenMenu, Menu::MainMenu,     Menu::GameGuiMenu,
                           Menu::PauseMenu,       Menu::GameOverMenu, Menu::LevelsMenu};
    menus.rootMenus = {Menu::MainMenu};
    parts.canvas = canvasObject;
}

}  // namespace Content
