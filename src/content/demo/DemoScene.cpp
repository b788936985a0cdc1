/*
 * Registers the spark template and the demo scene, whose one load step builds all of its objects
 * when the scene loads. BuildWorld makes the camera, ground, car, runner and the two objects that
 * ride with the camera, and returns the car's component. BuildCanvas needs that component for the
 * HUD and the brake button, so the world has to be built first. The objects are linked here by
 * plain pointers and references, which hold only while the objects they point to live.
 */
#include "content/demo/DemoScene.h"

#include "content/demo/DemoCar.h"
#include "content/demo/DemoHud.h"
#include "content/demo/DemoMover.h"
#include "content/demo/DemoPauseKey.h"
#include "content/demo/DemoRunner.h"
#include "content/demo/DemoSpark.h"
#include "content/demo/DemoSparks.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/storage/Assets.h"

namespace Content {

using namespace Platform;

namespace {

const Color kSky = Color::Hex(0x7ec8e3);
const Color kGrass = Color::Hex(0x4f9d3a);
const Color kSoil = Color::Hex(0x8a5a32);

// A box with a collider but no Rigidbody2D, drawn at the collider's own size around the same
// centre. Its corners are rounded by 15% of the shorter side: a bump of 1.2 by 0.3 gets a radius
// of 0.045.
GameObject* StaticBox(const char* name, Vector2 center, Vector2 size, Color color) {
    GameObject* box = GameObject::Create(name);
    box->transform().SetPosition(center);
    box->AddComponent<BoxCollider2D>().SetSize(size);
    box->AddComponent<SpriteRenderer>().SetShape(
        Shape().Add(Shape::Box({0, 0}, size, color, std::min(size.x, size.y) * 0.15f)));
    return box;
}

// A wheel with its own body, at the top level rather than under the car; only the joint made in
// BuildWorld ties it to the chassis.
GameObject* Wheel(const char* name, Vector2 center, float radius) {
    GameObject* wheel = GameObject::Create(name);
    wheel->transform().SetPosition(center);
    wheel->AddComponent<Rigidbody2D>().SetMass(0.5f);
    auto& collider = wheel->AddComponent<CircleCollider2D>();
    collider.SetRadius(radius);
    collider.SetSharedMaterial({"rubber", 1.0f, 0.0f});
    auto& sprite = wheel->AddComponent<SpriteRenderer>();
    // The bar runs from the centre to half the radius on one side only. The two circles look the
    // same at every angle, so the bar is what makes the spin visible.
    sprite.SetShape(Shape()
                        .Add(Shape::Circle({0, 0}, radius, Color::Hex(0x222222)))
                        .Add(Shape::Circle({0, 0}, radius * 0.45f, Color::Hex(0xb0b0b0)))
                        .Add(Shape::Box({radius * 0.25f, 0}, {radius * 0.5f, radius * 0.12f},
                                        Color::Hex(0x555555))));
    // The runner takes 3 and the sparks 10, so the order among the three does not hang on which
    // was created first.
    sprite.SetSortingOrder(2);
    return wheel;
}

// Builds what the camera sees and returns the car, which lives on the "Car" object and not in this
// function.
DemoCar& BuildWorld() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0, 3, -10});
    auto& camera = cameraObject->AddComponent<Camera>();
    camera.SetOrthographicSize(5);
    camera.SetBackgroundColor(kSky);

    // Centred at x 90 and 220 wide, the ground runs from -20 to 200; its top lies at -1 + 1 = 0,
    // the height the rest is placed against.
    GameObject* ground = StaticBox("Ground", {90, -1}, {220, 2}, kSoil);
    GameObject* grass = GameObject::Create("Grass", ground);
    // Local to the ground: -1 + 0.95 puts the strip's centre at -0.05, so it covers -0.2 to 0.1.
    // It has no collider, and things roll on the soil's top at 0.
    grass->transform().SetLocalPosition({0, 0.95f, 0});
    grass->AddComponent<SpriteRenderer>().SetShape(
        Shape().Add(Shape::Box({0, 0}, {220, 0.3f}, kGrass)));
    for (int i = 0; i < 30; ++i) {
        // A centre at half the bump's height sets its foot on the ground's top at 0 and its own
        // top at 0.3. The first stands at x 6, clear of the car's start, and the next ones follow
        // every 7 units.
        StaticBox("Bump", {6.0f + 7.0f * static_cast<float>(i), 0.15f}, {1.2f, 0.3f},
                  Color::Hex(0xc9a66b));
    }

    GameObject* chassis = GameObject::Create("Car");
    chassis->transform().SetPosition({0, 1.5f});
    chassis->AddComponent<Rigidbody2D>().SetMass(2.0f);
    chassis->AddComponent<BoxCollider2D>().SetSize({2.4f, 0.4f});
    chassis->AddComponent<SpriteRenderer>().SetShape(
        Shape()
            .Add(Shape::Box({0, 0}, {2.4f, 0.4f}, Color::Hex(0xd9412b), 0.12f))
            .Add(Shape::Box({-0.2f, 0.35f}, {1.2f, 0.45f}, Color::Hex(0xf0f0f0), 0.15f)));
    // The joints below go on this same object, because DemoCar drives the wheel joints of its own
    // object.
    auto& car = chassis->AddComponent<DemoCar>();
    for (float x : {-0.8f, 0.8f}) {
        // The wheel's centre must agree with the joint's anchor: the chassis at 1.5 with an anchor
        // at -0.6 gives 0.9, so the joint starts without a pull. With a radius of 0.4 the wheels
        // start 0.5 above the ground and the car drops onto it.
        GameObject* wheel = Wheel(x < 0 ? "Rear Wheel" : "Front Wheel", {x, 0.9f}, 0.4f);
        auto& joint = chassis->AddComponent<WheelJoint2D>();
        joint.SetAnchor({x, -0.6f});
        joint.SetConnectedBody(wheel->GetComponent<Rigidbody2D>());
    }
    car.follower = cameraObject;

    GameObject* runner = GameObject::Create("Runner");
    runner->transform().SetPosition({-3, 0, 0});
    runner->transform().SetLocalScale({0.8f, 0.8f, 1});
    auto& skeleton = runner->AddComponent<SkeletonAnimation>();
    // The skeleton data goes in before the animation is set, since "run" is looked up in it; the
    // animation then loops on track 0.
    skeleton.SetSkeletonData(
        SkeletonLoader::FromText(Assets::Read(DemoScene::kSkeletonAsset), "sample"), "blue");
    skeleton.state().SetAnimation(0, "run", true);
    skeleton.SetSortingOrder(3);
    runner->AddComponent<DemoRunner>().car = chassis;

    GameObject* label = GameObject::Create("Title", cameraObject);
    // The camera stands at z -10, so a local z of 10 brings its child back to world z 0, level
    // with the car. The sun below does the same.
    label->transform().SetLocalPosition({0, 3.2f, 10});
    auto& text = label->AddComponent<TextMesh>();
    text.SetText("Mirk-Zal");
    text.SetFontSize(0.9f);
    text.SetBold(true);
    text.SetAlignment(TextAlign::Center);
    text.SetColor(Color::Hex(0xfff4c2));

    GameObject* sun = GameObject::Create("Sun", cameraObject);
    sun->transform().SetLocalPosition({-6, 2.5f, 10});
    sun->AddComponent<SpriteRenderer>().SetShape(
        Shape()
            .Add(Shape::Circle({0, 0}, 0.9f, Color::Hex(0xffd23f)))
            .Add(Shape::Circle({0, 0}, 0.6f, Color::Hex(0xffe98a))));
    // Half the default speed: with a turn after every game second, the sun covers 1 unit each way.
    sun->AddComponent<DemoMover>().speed = 1.0f;
    return car;
}

// Uses one point for both anchors and the pivot, so `size` is the element's real size whatever the
// parent's, and `position` is the offset between matching points. "Distance" with {0, 1} and {24,
// -20} has its top left corner 24 right of and 20 below the canvas's.
GameObject* UiObject(const char* name, GameObject* parent, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

void BuildCanvas(DemoCar& car) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<Canvas>();

    GameObject* info = UiObject("Distance", canvasObject, {0, 1}, {24, -20}, {420, 40});
    auto& distance = info->AddComponent<Text>();
    distance.SetFontSize(26);
    distance.SetAlignment(TextAnchor::UpperLeft);
    distance.SetColor(Color::Hex(0x1d3557));

    GameObject* buttonObject = UiObject("BrakeButton", canvasObject, {1, 0}, {-24, 24}, {180, 64});
    auto& background = buttonObject->AddComponent<Image>();
    // Drawn at the button's own 180 by 64, so the corners of 16 are not stretched; change both
    // sizes together.
    background.SetSprite(
        Sprite::FromShape(Shape().Add(Shape::Box({0, 0}, {180, 64}, Color::Hex(0x1d3557), 16))));
    auto& button = buttonObject->AddComponent<Button>();
    button.SetTargetGraphic(&background);
    GameObject* caption = UiObject("Caption", buttonObject, {0.5f, 0.5f}, {0, 0}, {180, 64});
    auto& captionText = caption->AddComponent<Text>();
    captionText.SetFontSize(28);
    captionText.SetBold(true);
    captionText.SetAlignment(TextAnchor::MiddleCenter);

    // Both texts were left without words above; the HUD fills them once it has these pointers and
    // the car.
    auto& hud = canvasObject->AddComponent<DemoHud>();
    hud.car = &car;
    hud.distance = &distance;
    hud.caption = &captionText;
    // Runs long after this function has returned. That works because `car` refers to the component
    // on the car's object and not to a local, so the button must not be pressed once the car is
    // gone. The state is read at each click, which makes it a toggle.
    button.onClick().Add([&car] { car.SetDriving(!car.driving()); });
}

}  // namespace

// Only stores the two builders under their names; no object is made until a spark is created or
// the scene loads.
void DemoScene::Register(Runtime& runtime) {
    runtime.RegisterTemplate(kSparkTemplate, [](GameObject& root) {
        root.AddComponent<SpriteRenderer>().SetShape(
            Shape().Add(Shape::Circle({0, 0}, 0.25f, Color::Hex(0xffffff, 0.9f))));
        root.GetComponent<SpriteRenderer>()->SetSortingOrder(10);
        root.AddComponent<DemoSpark>();
    });
    runtime.RegisterScene(kName, [](Scene& scene) {
        scene.AddLoadStep([] {
            DemoCar& car = BuildWorld();
            GameObject* controls = GameObject::Create("Controls");
            controls->AddComponent<DemoPauseKey>();
            controls->AddComponent<DemoSparks>();
            BuildCanvas(car);
        });
    });
}

}  // namespace Content
