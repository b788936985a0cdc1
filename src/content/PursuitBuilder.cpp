/*
 * Builds what chases and what lies ahead of the runner: the sun with its twin in the camera's sky,
 * the spawner with its two trigger areas, and the sky used when a run is over. All of it refers to
 * the camera, so the camera rig must exist first. The sun, the spawner and the final sky are
 * created inactive and wait to be switched on elsewhere. The spawner has its own entry point
 * because it also needs the run object as its parent.
 */
#include "content/PursuitBuilder.h"

#include "content/CameraRigBuilder.h"
#include "content/DrawLayers.h"
#include "content/MainSceneParts.h"
#include "content/PhysicsLayers.h"
#include "content/SpawnSpacing.h"
#include "gameplay/world/AnimatedSun.h"
#include "gameplay/world/FollowX.h"
#include "gameplay/world/GameOverSky.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "gameplay/world/Spawner.h"
#include "gameplay/world/SunCollider.h"
#include "gameplay/world/TriggerClearCheck.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "utils/ComponentUtils.h"

namespace Content {

namespace {

using namespace Platform;
using L = PhysicsLayers;

// The spacing trigger rests this far behind the spawner's start, out of every area.
constexpr float kSpacingTriggerRestX = -60;

void BuildSun(MainSceneParts& parts) {
    const SceneValues::Sun& values = parts.values.sun;
    GameObject* sun = GameObject::Create(PursuitBuilder::kSunName, parts.stage);
    sun->SetLayer(L::Sun);
    // The start comes from the collider class's own reset position, so both agree on where the sun
    // begins.
    sun->transform().SetPosition({Product::Gameplay::SunCollider::RESET_X, values.y, 0});
    auto& body = sun->AddComponent<Rigidbody2D>();
    // Without gravity the sun keeps its height.
    body.SetGravityScale(0);
    body.SetFreezeRotation(true);
    body.SetMass(values.mass);
    auto& circle = sun->AddComponent<CircleCollider2D>();
    circle.SetRadius(values.radius);
    // As a trigger it reports what it touches without pushing it aside.
    circle.SetIsTrigger(true);
    // The picture is a child of its own, so the skeleton can be moved or scaled without changing
    // the collider.
    GameObject* figure = GameObject::Create("Figure", sun);
    auto& skeleton = figure->AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(parts.skeletons.Get(SkeletonLibrary::kSun));
    skeleton.SetSortingLayerName(DrawLayers::Sun);
    figure->AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
    sun->AddComponent<Product::Gameplay::SunCollider>().velocity = values.velocity;
    // Released by the run controller a while after each run starts.
    sun->SetActive(false);
    parts.sun = sun;

    GameObject* skySun =
        Zelkor::Utils::ComponentUtils::FindChild(*parts.camera, CameraRigBuilder::kSkySunName);
    // The camera's sky sun is optional; without it the real sun works alone.
    if (skySun != nullptr) {
        auto& animated = skySun->AddComponent<Product::Gameplay::AnimatedSun>();
        // The sky sun is given both transforms, the real sun's and the camera's, together with its
        // own offset.
        animated.sunCollider = &sun->transform();
        animated.mainCamera = &parts.camera->transform();
        animated.offset = parts.values.world.skySun.offset;
    }
}

}  // namespace

void PursuitBuilder::BuildSpawner(MainSceneParts& parts, GameObject* run) {
    const SceneValues::Spawner& values = parts.values.world.spawner;
    GameObject* spawner = GameObject::Create(PursuitBuilder::kSpawnerName, run);
    // Placed at once at the distance the follower is given below: with the camera at x 3 and 20
    // ahead it starts at 23, so it needs no jump on the first step.
    spawner->transform().SetPosition({parts.camera->transform().position().x + values.ahead, 0, 0});
    auto& follow = spawner->AddComponent<Zelkor::Gameplay::FollowX>();
    follow.target = &parts.camera->transform();
    follow.offset = values.ahead;

    GameObject* area = GameObject::Create(PursuitBuilder::kClearCheckName, spawner);
    area->SetLayer(L::Zone);
    area->SetTag("Zone");
    auto& box = area->AddComponent<BoxCollider2D>();
    // The two corners, relative to the spawner, become a size and a centre. From (-2, 0) and (10,
    // 6) come the size (12, 6) and the offset (4, 3), which spans -2 to 10 and 0 to 6 again.
    box.SetSize(values.clearMax - values.clearMin);
    box.SetOffset((values.clearMin + values.clearMax) * 0.5f);
    box.SetIsTrigger(true);
    auto& clearCheck = area->AddComponent<Zelkor::Gameplay::TriggerClearCheck>();
    clearCheck.layerMask = PursuitBuilder::ClearCheckMask();

    GameObject* gap = GameObject::Create(PursuitBuilder::kSpacingTriggerName, spawner);
    gap->SetLayer(L::Zone);
    gap->SetTag("Zone");
    // Raised by half its height so that its lower edge lies level with the spawner: a height of 8
    // puts the centre at 4 and spans 0 to 8.
    gap->transform().SetLocalPosition({kSpacingTriggerRestX, values.spacingTrigger.y * 0.5f, 0});
    auto& gapBox = gap->AddComponent<BoxCollider2D>();
    gapBox.SetSize(values.spacingTrigger);
    gapBox.SetIsTrigger(true);

    auto& component = spawner->AddComponent<Product::Gameplay::Spawner>();
    component.clearCheck = &clearCheck;
    component.spacingTrigger = &gapBox;
    // Gets the same clear check as the spawner, so both judge the same area.
    auto& spacing = spawner->AddComponent<SpawnSpacing>();
    spacing.spawner = &component;
    spacing.clearCheck = &clearCheck;
    spacing.minimumGap = values.minimumGap;
    // Only during a run outside the tutorial.
    spawner->SetActive(false);
    parts.spawner = spawner;
}

namespace {

void BuildGameOverSky(MainSceneParts& parts) {
    const SceneValues::World& world = parts.values.world;
    GameObject* holder = GameObject::Create("Sky Camera Anchor", parts.stage);
    GameObject* target = GameObject::Create(PursuitBuilder::kCameraTargetName, holder);
    // The sky hangs over the camera, wherever the run ended; the camera keeps its offset
    // from what it follows, so the sky sits that much behind for the camera to rise
    // straight up.
    GameObject* sky = GameObject::Create(PursuitBuilder::kGameOverSkyName, parts.camera);
    // With a follow offset of 5 the sky sits at -5. Once the camera follows something there, it
    // settles at -5 + 5 = 0, its old x.
    sky->transform().SetLocalPosition({-world.camera.followOffset.x, world.sky.height, 0});
    auto& component = sky->AddComponent<Product::Gameplay::GameOverSky>();
    component.mainCamera = parts.cameraFollow;
    component.cameraTarget = &target->transform();
    sky->SetActive(false);
    parts.gameOverSky = sky;
}

}  // namespace

int PursuitBuilder::ClearCheckMask() {
    // Spent things are left out, so a dying creature or a taken stone does not keep the area from
    // being clear.
    return L::Mask(L::Obstacle) | L::Mask(L::Destroyed) | L::Mask(L::Collectable);
}

void PursuitBuilder::Build(MainSceneParts& parts) {
    BuildSun(parts);
    BuildGameOverSky(parts);
}

}  // namespace Content
