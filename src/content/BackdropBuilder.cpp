/*
 * Assembles the scrolling scenery under the stage and wires it to the components that move and
 * paint it. Ring makes the numbered pieces and registers them with one EndlessWorldScroller; Layer
 * and Horizon put such a ring under an object with a Parallaxer, while the ground ring hangs
 * straight from the scrollers. The renderers these helpers return go to BackdropVariants, which
 * gives them their sprites, so the pieces leave here without a picture; the clouds get theirs at
 * once. The camera rig has to be built first, because Build takes the camera's transform and looks
 * up its sky and sky sun children.
 */
#include "content/BackdropBuilder.h"

#include <string>
#include <vector>

#include "content/BackdropVariants.h"
#include "content/CameraRigBuilder.h"
#include "content/DrawLayers.h"
#include "content/MainSceneParts.h"
#include "content/PhysicsLayers.h"
#include "content/SkySun.h"
#include "gameplay/world/EndlessWorldScroller.h"
#include "gameplay/world/FollowX.h"
#include "gameplay/world/HorizonSnapper.h"
#include "gameplay/world/Parallaxer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "utils/ComponentUtils.h"

namespace Content {

namespace {

using namespace Platform;
using Zelkor::Gameplay::EndlessWorldScroller;
using Zelkor::Gameplay::Parallaxer;

// A ring of `count` pieces `spacing` apart under `parent`, the piece `index` at x 0,
// scrolled endlessly after the camera. Returns the pieces' renderers.
std::vector<SpriteRenderer*> Ring(const std::string& name, GameObject* parent, Transform& camera,
                                  int count, int index, float spacing, const char* layer,
                                  int order) {
    GameObject* ring = GameObject::Create(name, parent);
    auto& scroller = ring->AddComponent<EndlessWorldScroller>();
    scroller.target = &camera;
    scroller.index = index;
    scroller.chunkSize = spacing;
    std::vector<SpriteRenderer*> renderers;
    for (int i = 0; i < count; ++i) {
        GameObject* piece = GameObject::Create(name + " " + std::to_string(i), ring);
        // Places the pieces so that the one at `index` starts at x 0: with count 5, index 2 and
        // spacing 10 they stand at -20, -10, 0, 10 and 20.
        piece->transform().SetLocalPosition({static_cast<float>(i - index) * spacing, 0, 0});
        auto& renderer = piece->AddComponent<SpriteRenderer>();
        renderer.SetSortingLayerName(layer);
        renderer.SetSortingOrder(order);
        renderers.push_back(&renderer);
        // Added from left to right, so the scroller's `index` means the same piece as the one
        // placed at x 0.
        scroller.chunks.push_back(&piece->transform());
    }
    return renderers;
}

// A parallax layer: a ring of tiles that moves at its own rate after the camera.
std::vector<SpriteRenderer*> Layer(const char* name, GameObject* scrollers, Transform& camera,
                                   const SceneValues::Layer& values, float width,
                                   const char* drawLayer) {
    GameObject* layer = GameObject::Create(name, scrollers);
    layer->transform().SetLocalPosition({0, values.y, 0});
    auto& parallax = layer->AddComponent<Parallaxer>();
    parallax.target = &camera;
    parallax.parallaxFactor = values.parallaxFactor;
    // Half the tile count, rounded down, picks the middle piece: 5 tiles start with two on each
    // side of x 0, 4 tiles with two on the left and one on the right.
    return Ring(std::string(name) + " Tiles", layer, camera, values.tiles, values.tiles / 2, width,
                drawLayer, 0);
}

// Unlike Layer, this puts no height on the layer object: values.y goes to a HorizonSnapper on each
// piece, together with the slopes, so height and tilt are handled piece by piece.
std::vector<SpriteRenderer*> Horizon(GameObject* scrollers, Transform& camera,
                                     const SceneValues::Horizon& values) {
    GameObject* layer = GameObject::Create(BackdropBuilder::kHorizonName, scrollers);
    auto& parallax = layer->AddComponent<Parallaxer>();
    parallax.target = &camera;
    parallax.parallaxFactor = values.parallaxFactor;
    std::vector<SpriteRenderer*> renderers =
        Ring("Decoration", layer, camera, values.count, values.count / 2, values.spacing,
             DrawLayers::Horizon, 0);
    for (SpriteRenderer* renderer : renderers) {
        GameObject& piece = renderer->gameObject();
        piece.transform().SetLocalScale({values.scale, values.scale, 1});
        auto& snapper = piece.AddComponent<Zelkor::Gameplay::HorizonSnapper>();
        snapper.target = &camera;
        snapper.yAtZero = values.y;
        snapper.slope = values.slope;
        snapper.rotationSlope = values.rotationSlope;
    }
    return renderers;
}

void Clouds(MainSceneParts& parts, GameObject* stage) {
    const SceneValues::Sky& values = parts.values.world.sky;
    GameObject* sky = GameObject::Create(BackdropBuilder::kSkyName, stage);
    sky->transform().SetPosition({0, values.height, 0});
    auto& follow = sky->AddComponent<Zelkor::Gameplay::FollowX>();
    follow.target = &parts.camera->transform();
    for (int i = 0; i < values.clouds; ++i) {
        GameObject* cloud = GameObject::Create("Cloud " + std::to_string(i), sky);
        // Spread over the sky in a fixed pattern (the same every launch).
        const float u = static_cast<float>(i) / static_cast<float>(std::max(1, values.clouds));
        // An even share centred on 0, with odd clouds pushed right and even ones left, which makes
        // the gaps uneven: with 4 clouds over 40 units, cloud 1 is at -10 + 1.3 = -8.7.
        const float x = (u - 0.5f) * values.cloudSpread.x + ((i % 2) ? 1.3f : -0.7f);
        // Steps through -2, 0, 2, -1 and 1 fifths of the spread, then repeats; with a spread of 10
        // the first three clouds are at -4, 0 and 4.
        const float y = ((i * 7) % 5 - 2) * values.cloudSpread.y / 5.0f;
        cloud->transform().SetLocalPosition({x, y, 0});
        const float scale = 1.0f + static_cast<float>(i % 3) * 0.35f;
        cloud->transform().SetLocalScale({scale, scale, 1});
        auto& renderer = cloud->AddComponent<SpriteRenderer>();
        renderer.SetSprite(
            parts.art->clouds[static_cast<std::size_t>(i) % parts.art->clouds.size()]);
        renderer.SetSortingLayerName(DrawLayers::Far);
        renderer.SetSortingOrder(5);
    }
    parts.sky = sky;
}

}  // namespace

void BackdropBuilder::Build(MainSceneParts& parts) {
    if (parts.stage == nullptr) parts.stage = GameObject::Create("Stage");
    Transform& camera = parts.camera->transform();
    const SceneValues::World& world = parts.values.world;

    GameObject* scrollers = GameObject::Create(kScrollersName, parts.stage);
    parts.scrollers = scrollers;
    auto& variants = scrollers->AddComponent<BackdropVariants>();
    variants.art = parts.art;
    variants.camera = parts.camera->GetComponent<Camera>();
    // Both lookups use the camera rig's constants; this class's own kSkyName is another object,
    // the high sky. A child that isn't found leaves its pointer null, and BackdropVariants::Show
    // then skips that part.
    if (GameObject* sky =
            Zelkor::Utils::ComponentUtils::FindChild(*parts.camera, CameraRigBuilder::kSkyName)) {
        variants.sky = sky->GetComponent<SpriteRenderer>();
    }
    if (GameObject* skySun = Zelkor::Utils::ComponentUtils::FindChild(
            *parts.camera, CameraRigBuilder::kSkySunName)) {
        variants.skySun = skySun->GetComponent<SkySun>();
    }

    variants.far =
        Layer(kFarName, scrollers, camera, world.far, parts.art->farWidth, DrawLayers::Far);
    variants.middle = Layer(kMiddleName, scrollers, camera, world.middle, parts.art->middleWidth,
                            DrawLayers::Middle);
    variants.decorations = Horizon(scrollers, camera, world.horizon);
    variants.ground = Ring(kGroundName, scrollers, camera, world.ground.chunks,
                           world.ground.startIndex, parts.art->groundWidth, DrawLayers::Ground, 0);

    GameObject* collider = GameObject::Create(kGroundColliderName, parts.stage);
    collider->SetLayer(PhysicsLayers::Ground);
    auto& follow = collider->AddComponent<Zelkor::Gameplay::FollowX>();
    follow.target = &camera;
    auto& box = collider->AddComponent<BoxCollider2D>();
    box.SetSize({world.ground.colliderWidth, world.ground.colliderDepth});
    // Lowered by half its depth so that the top edge lies at the object's y 0: a depth of 4 gives
    // an offset of -2 and a box from -4 to 0.
    box.SetOffset({0, -world.ground.colliderDepth * 0.5f});
    box.SetSharedMaterial({"ground", 1.0f, 0.0f});

    Clouds(parts, parts.stage);
}

}  // namespace Content
