#include "content/CanvasBuilder.h"

#include <optional>

#include "advertising/ui/CrossPromoImage.h"
#include "content/EffectsCanvasBuilder.h"
#include "content/InterstitialValues.h"
#include "content/MainSceneParts.h"
#include "content/GamesServiceScreenBuilder.h"
#include "content/StoreSheetBuilder.h"
#include "content/menus/MenuTemplates.h"
#include "gameplay/Engine.h"
#include "gameplay/GameInterstitialPopups.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"
#include "state/RemoteConfigManager.h"
#include "ui/InterstitialPopupChooser.h"
#include "ui/InterstitialPopups.h"
#include "ui/UIManager.h"

namespace Content {

namespace {

using Zelkor::UI::InterstitialPopups;
using Zelkor::UI::Menu;

// The popups between menus: the candidates of the scene values with the game's
// conditions, and the remote message and update suggestion offered when no candidate
// may show.
void AddInterstitials(Platform::GameObject& canvasObject) {
    InterstitialValues values = InterstitialValues::LoadAsset(Menus::MenuTemplates::Menus());
    auto& popups = canvasObject.AddComponent<InterstitialPopups>();
    popups.popups = std::move(values.popups);
    popups.dontOverridePopups = std::move(values.dontOverridePopups);
    canvasObject.AddComponent<Product::GameInterstitialPopups>();
    // The cross-promotion popup is offered once its picture is downloaded; asking starts
    // the download.
    Product::GameInterstitialPopups::crossPromoImageReady = [] {
        return Zelkor::Advertising::UI::CrossPromoImage::Fetch(
            Zelkor::Advertising::CrossPromoConfig::Type::Popup);
    };

    using Zelkor::State::RemoteConfigManager;
    RemoteConfigManager::SetInterstitialPopupSetter(
        [](Menu popup, const std::optional<RemoteConfigManager::Parameters>& parameters) {
            return InterstitialPopups::SetInterstitialPopup(popup, parameters);
        });
    Zelkor::UI::InterstitialPopupChooser::OnNoPopupChosen.Clear();
    Zelkor::UI::InterstitialPopupChooser::OnNoPopupChosen.Add(
        &RemoteConfigManager::ChooseRemoteMessagePopup);
}

}  // namespace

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
    AddInterstitials(*canvasObject);
    parts.canvas = canvasObject;
    EffectsCanvasBuilder::Build();
    StoreSheetBuilder::Build();
    GamesServiceScreenBuilder::Build();
}

void CanvasBuilder::PrepareFirstMenu(MainSceneParts& parts) {
    // Without the player state the engine loads it when it wakes, and the menu is made
    // when it first comes in.
    if (!Zelkor::GameState::instance || parts.canvas == nullptr || parts.managers == nullptr) return;
    auto* menus = parts.canvas->GetComponent<Zelkor::UI::UIManager>();
    auto* engine = parts.managers->GetComponent<Zelkor::Gameplay::Engine>();
    if (menus == nullptr || engine == nullptr) return;
    menus->PrepareMenu(engine->FirstMenu(*menus));
}

}  // namespace Content
