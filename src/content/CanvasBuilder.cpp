#include "content/CanvasBuilder.h"

#include "content/EffectsCanvasBuilder.h"
#include "content/MainSceneParts.h"
#include "content/StoreSheetBuilder.h"
#include "content/menus/MenuTemplates.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"

namespace Content {

void CanvasBuilder::Build(MainSceneParts& parts) {
    Platform::GameObject* canvasObject = Platform::GameObject::Create(kName);
    Platform::RectTransform::Of(*canvasObject);
    auto& canvas = canvasObject->AddComponent<Platform::Canvas>();
    auto& menus = canvasObject->AddComponent<Zelkor::UI::UIManager>();
    menus.canvas = &canvas;
    menus.gameStage = parts.stage;
    menus.currentMenu = parts.values.run.startMenu;
    // The menus' own lists: where the history starts afresh, and over which menus the
    // world stays in view.
    Menus::MenuTemplates::Configure(menus);
    parts.canvas = canvasObject;
    EffectsCanvasBuilder::Build();
    StoreSheetBuilder::Build();
}

}  // namespace Content
