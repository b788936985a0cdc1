/*
 * Builds the camera object and hangs everything that must travel with the view below it, so moving
 * the camera moves it all. Build sets up the camera with its fitting and following components
 * first, then the sky, the sky sun, the two zones and the highscore effect, each placed in the
 * camera's local space. The sky's renderer gets no sprite here: BackdropBuilder finds the sky and
 * the sky sun by their child names and hands them to BackdropVariants, which paints them.
 */
#include "content/CameraRigBuilder.h"

#include "content/DrawLayers.h"
#include "content/MainSceneParts.h"
#include "content/PhysicsLayers.h"
#include "content/SkySun.h"
#include "gameplay/world/AliveZone.h"
#include "gameplay/world/KillZone.h"
#include "gameplay/world/SmoothCameraFollow.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shape.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "utils/CameraResize.h"

namespace Content {

namespace {

using namespace Platform;

// Draws at this depth in front of the camera.
constexpr float kDepth = 10;

// A trigger box on a dynamic body that nothing moves but its parent.
GameObject* Zone(const char* name, GameObject* parent, Vector2 center, Vector2 size) {
    GameObject* zone = GameObject::Create(name, parent);
    zone->SetLayer(PhysicsLayers::Zone);
    zone->SetTag("Zone");
    zone->transform().SetLocalPosition({center.x, center.y, kDepth});
    // The body must neither fall nor turn by itself, since its place comes from the camera it
    // hangs from.
    auto& body = zone->AddComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetFreezeRotation(true);
    auto& box = zone->AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return zone;
}

// Makes two sibling objects: the picture that is drawn, and the sky sun itself, whose SkySun
// component is given the picture's transform and renderer.
void BuildSkySun(MainSceneParts& parts, GameObject* camera) {
    const SceneValues::SkySun& values = parts.values.world.skySun;
    GameObject* picture = GameObject::Create(CameraRigBuilder::kSkySunPictureName, camera);
    picture->transform().SetLocalPosition({0, 0, kDepth});
    auto& renderer = picture->AddComponent<SpriteRenderer>();
    const float r = values.radius;
    // Two see-through halos around an opaque disc; for a radius of 2 they reach 3.2 and 2.4.
    renderer.SetShape(Shape()
                          .Add(Shape::Circle({0, 0}, r * 1.6f, Color(1, 0.95f, 0.8f, 0.22f)))
                          .Add(Shape::Circle({0, 0}, r * 1.2f, Color(1, 0.97f, 0.9f, 0.35f)))
                          .Add(Shape::Circle({0, 0}, r, Color::White())));
    renderer.SetSortingLayerName(DrawLayers::Sky);
    renderer.SetSortingOrder(1);

    // The sky sun's own object stays `distance` behind the camera: AnimatedSun measures the
    // pursuit from there.
    GameObject* skySun = GameObject::Create(CameraRigBuilder::kSkySunName, camera);
    skySun->transform().SetLocalPosition({-values.distance, 0, kDepth});
    auto& sun = skySun->AddComponent<SkySun>();
    sun.path = values.path;
    sun.nearColor = values.nearColor;
    sun.picture = &picture->transform();
    sun.pictureRenderer = &renderer;
    // Comes after the fields above are filled, so that the first pose has the path, colour and
    // picture to work with.
    sun.Pose(0);
    sun.AddProgressState(skySun->AddComponent<Animator>());
}

// Made once and left switched off; activating parts.highscoreEffect shows the stars and the label
// together, as the label is its child.
GameObject* BuildHighscoreEffect(GameObject* camera, float halfHeight) {
    GameObject* effect = GameObject::Create(CameraRigBuilder::kHighscoreEffectName, camera);
    effect->transform().SetLocalPosition({0, halfHeight * 0.55f, kDepth});
    auto& particles = effect->AddComponent<ParticleSystem>();
    particles.duration = 0.5f;
    // 60 stars at once and 40 more after a quarter of a second. With a lifetime of 1.6 seconds the
    // last ones are gone 1.85 seconds after the start.
    particles.bursts = {{0, 60}, {0.25f, 40}};
    particles.startLifetime = 1.6f;
    particles.SetStartSpeed(1.5f, 4.5f);
    particles.startSize = 0.35f;
    particles.startColor = Color::Hex(0xffe066);
    particles.colorOverLifetime = Color(1, 1, 1, 0);
    particles.gravityModifier = 0.3f;
    particles.shape = ParticleSystem::ShapeType::Circle;
    particles.shapeRadius = 0.4f;
    // Four corners 0.5 out along the axes, with inner corners at 0.12 between them, make a
    // four-pointed star one unit across, centred on the origin.
    particles.material = Sprite::FromShape(Shape().Add(Shape::Polygon({{0, 0.5f},
                                                                       {0.12f, 0.12f},
                                                                       {0.5f, 0},
                                                                       {0.12f, -0.12f},
                                                                       {0, -0.5f},
                                                                       {-0.12f, -0.12f},
                                                                       {-0.5f, 0},
                                                                       {-0.12f, 0.12f}},
                                                                      Color::White())));
    // Switches the object off again once the effect has stopped, so that it can be activated anew
    // for another showing.
    particles.stopAction = ParticleSystem::StopAction::Disable;
    particles.SetSortingLayerName(DrawLayers::Foreground);
    GameObject* label = GameObject::Create("Label", effect);
    auto& text = label->AddComponent<TextMesh>();
    text.SetText("NEW BEST!");
    text.SetFontSize(0.8f);
    text.SetBold(true);
    text.SetAlignment(TextAlign::Center);
    text.SetColor(Color::Hex(0xfff4c2));
    text.SetSortingLayerName(DrawLayers::Foreground);
    effect->SetActive(false);
    return effect;
}

}  // namespace

void CameraRigBuilder::Build(MainSceneParts& parts) {
    const SceneValues::Camera& values = parts.values.world.camera;
    GameObject* cameraObject = GameObject::Create(kCameraName);
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform().SetPosition(values.position);
    auto& camera = cameraObject->AddComponent<Camera>();
    camera.SetOrthographicSize(values.halfHeight);
    auto& resize = cameraObject->AddComponent<Zelkor::CameraResize>();
    resize.designAspectWidth = values.designAspect.x;
    resize.designAspectHeight = values.designAspect.y;
    resize.stretchToFitDesignHeight = false;
    resize.allowToZoomIn = values.allowToZoomIn;
    auto& follow = cameraObject->AddComponent<Zelkor::Gameplay::SmoothCameraFollow>();
    follow.offset = values.followOffset;
    follow.snapLooseness = values.snapLooseness;
    follow.yDamping = values.yDamping;
    follow.rigidBodyVelocityFactor = values.velocityLookAhead;
    parts.camera = cameraObject;
    parts.cameraFollow = &follow;

    GameObject* sky = GameObject::Create(kSkyName, cameraObject);
    // The sky's sprite is one unit square, so the scale below is its size: a half height of 5
    // gives 60 by 13 units behind a view 10 units tall.
    sky->transform().SetLocalPosition({0, 0, kDepth});
    // Taller than the view, whatever the screen's shape.
    sky->transform().SetLocalScale({values.halfHeight * 12, values.halfHeight * 2.6f, 1});
    sky->AddComponent<SpriteRenderer>().SetSortingLayerName(DrawLayers::Sky);

    BuildSkySun(parts, cameraObject);

    const SceneValues::Zones& zones = parts.values.world.zones;
    // Corners (-10, -5) and (30, 15) give a size of (40, 20) and a centre of (10, 5). The kill
    // zone takes the same height and vertical centre, but is 2 units wide around killX.
    const Vector2 aliveSize = zones.aliveMax - zones.aliveMin;
    const Vector2 aliveCenter = (zones.aliveMin + zones.aliveMax) * 0.5f;
    Zone(kKillZoneName, cameraObject, {zones.killX, aliveCenter.y}, {2, aliveSize.y})
        ->AddComponent<Zelkor::Gameplay::KillZone>()
        .ignoreTags = {"Player"};
    Zone(kAliveZoneName, cameraObject, aliveCenter, aliveSize)
        ->AddComponent<Zelkor::Gameplay::AliveZone>()
        .ignoreTags = {"Player"};

    parts.highscoreEffect = BuildHighscoreEffect(cameraObject, values.halfHeight);
}

}  // namespace Content
