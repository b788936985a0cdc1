/*
 * Registers a scene whose single load step builds the whole loading screen in code. The step reads
 * the art and the scene values, creates a camera and a canvas with its pictures and texts, and
 * finally adds the component that drives them. That component comes last because it is given
 * pointers to the picture and the tip made before it.
 */
#include "content/LoadingScene.h"

#include "content/LoadingArt.h"
#include "content/SceneValues.h"
#include "content/UiBuilder.h"
#include "gameplay/Loading.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/GameObject.h"

namespace Content {

namespace {

using namespace Platform;

void Build() {
    // Both assets are read before any object is created, so a bad file stops the step with nothing
    // half built.
    const LoadingArt art = LoadingArt::LoadAsset();
    const SceneValues::Loading values = SceneValues::LoadLoadingAsset();
    // Uses the atlas name that the Loading class itself defines, so the two cannot drift apart.
    SpriteAtlas::Register(Zelkor::Gameplay::Loading::DEFAULT_LOADING_ATLAS, art.frames);

    GameObject* cameraObject = GameObject::Create("Loading Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>().SetBackgroundColor(Color::Hex(0x2f4f8f));

    GameObject* canvasObject = GameObject::Create("Loading Canvas");
    RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<Canvas>();

    UiBuilder::Stretched("Background", canvasObject)
        ->AddComponent<Image>()
        .SetSprite(art.background);

    GameObject* titleObject =
        UiBuilder::Anchored("Title", canvasObject, {0.5f, 1}, {0, -60}, {800, 90});
    auto& title = titleObject->AddComponent<Text>();
    title.SetText(art.title);
    title.SetFontSize(64);
    title.SetBold(true);
    title.SetAlignment(TextAnchor::MiddleCenter);
    title.SetColor(Color::Hex(0xfff4c2));

    GameObject* pictureObject =
        UiBuilder::Anchored("Loading Picture", canvasObject, {0.5f, 0.5f}, {0, 20}, {170, 170});
    // The picture gets no sprite and the tip below no text here; both are handed to the Loading
    // component.
    auto& picture = pictureObject->AddComponent<Image>();
    picture.SetPreserveAspect(true);

    GameObject* tipObject =
        UiBuilder::Anchored("Tip", canvasObject, {0.5f, 0}, {0, 40}, {860, 110});
    auto& tip = tipObject->AddComponent<Text>();
    tip.SetFontSize(24);
    tip.SetWrap(true);
    tip.SetAlignment(TextAnchor::MiddleCenter);
    tip.SetColor(Color::White());

    GameObject* loadingObject = GameObject::Create("Loading");
    auto& loading = loadingObject->AddComponent<Zelkor::Gameplay::Loading>();
    loading.loadedScene = values.loadedScene;
    // These are plain pointers to components on other objects, so the picture and the tip must
    // live as long as Loading uses them.
    loading.loadingAnimation = &picture;
    loading.loadingTipTextBox = &tip;
    loading.loadingTips = values.tips;
}

}  // namespace

void LoadingScene::Register(Runtime& runtime) {
    runtime.RegisterScene(kName, [](Scene& scene) { scene.AddLoadStep(Build); });
}

}  // namespace Content
