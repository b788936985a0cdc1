/*
 * Registers the main scene as five load steps that share one MainSceneParts. The first step reads
 * the assets, applies the layers and registers templates; the later ones run the builders, which
 * pick up from the parts what earlier steps left there. The order of the steps, and of the calls
 * inside them, therefore matters. An asset or a variant that fails its check throws out of its
 * step.
 */
#include "content/MainScene.h"

#include <memory>

#include "content/ActorsBuilder.h"
#include "content/BackdropBuilder.h"
#include "content/CameraRigBuilder.h"
#include "content/CanvasBuilder.h"
#include "content/DrawLayers.h"
#include "content/LotteryBuilder.h"
#include "content/MainSceneParts.h"
#include "content/ManagersBuilder.h"
#include "content/PhysicsLayers.h"
#include "content/PlayerBuilder.h"
#include "content/PooledTemplates.h"
#include "content/PursuitBuilder.h"
#include "content/RunBuilder.h"
#include "content/SoundClips.h"
#include "content/menus/MenuTemplates.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Content {

namespace {

// Fills the content half of the parts before any object is built. The values are read first
// because the template registrations below already use their pooled and sound settings.
void ReadContent(MainSceneParts& parts) {
    parts.values = SceneValues::LoadAssets();
    parts.art = std::make_shared<const BackgroundArt>(BackgroundArt::LoadAsset());
    parts.effects = EffectsLibrary::LoadAsset();
    // The collision matrix and the step rate are set here, ahead of the steps that build the
    // world's bodies.
    PhysicsLayers::Apply();
    DrawLayers::Apply();

    Platform::Runtime& runtime = Platform::Runtime::Current();
    parts.effects.Register(runtime);
    // The menus, unless the application registered them already.
    if (runtime.FindTemplate("Menus/MainMenu") == nullptr) Menus::MenuTemplates::Register(runtime);
    PooledTemplates::Register(runtime, parts.values.pooled,
                              parts.skeletons.Get(SkeletonLibrary::kCreature),
                              parts.skeletons.Get(SkeletonLibrary::kSunstone));
    // The skeleton and the clip are fetched now and held by the lambda, which does not refer to
    // `parts`. The template can therefore outlive the load and still build its copies.
    runtime.RegisterTemplate(
        ActorsBuilder::kDyingFriendTemplate,
        [skeleton = parts.skeletons.Get(SkeletonLibrary::kDyingFriend),
         sound = SoundClips::Clip(parts.values.sounds.friendTaken)](Platform::GameObject& root) {
            ActorsBuilder::BuildDyingFriend(root, skeleton, sound);
        });
}

// Every graphics variant of the levels needs its backdrop.
void CheckVariants(const MainSceneParts& parts) {
    // Stops at the first variant without a backdrop, so the gap shows during the load and not when
    // a level asks for that variant. Each file may be well formed on its own; only the comparison
    // finds the mismatch.
    for (const std::string& variant : parts.levels->graphicsVariants) {
        if (parts.art->Find(variant) == nullptr) {
            throw Platform::InvalidOperationException(std::string(BackgroundArt::ASSET) +
                                                      " has no variant \"" + variant +
                                                      "\" for the levels' graphics");
        }
    }
}

}  // namespace

void MainScene::Register(Platform::Runtime& runtime) {
    runtime.RegisterScene(kName, [](Platform::Scene& scene) {
        // Each step's lambda holds a share of the parts, so they live until the last step is
        // released. Every call of this scene function starts with a fresh set.
        auto parts = std::make_shared<MainSceneParts>();
        scene.AddLoadStep([parts] { ReadContent(*parts); });
        // CheckVariants dereferences parts->levels, which ManagersBuilder sets, and parts->art
        // from the first step, so it can run no earlier than this.
        scene.AddLoadStep([parts] {
            ManagersBuilder::Build(*parts);
            CheckVariants(*parts);
        });
        scene.AddLoadStep([parts] {
            CameraRigBuilder::Build(*parts);
            BackdropBuilder::Build(*parts);
        });
        scene.AddLoadStep([parts] {
            ActorsBuilder::Build(*parts);
            PursuitBuilder::Build(*parts);
            PlayerBuilder::Build(*parts);
        });
        // LotteryBuilder hands its object to parts.game and silently skips that when the pointer
        // is null, so the run controller is built before it.
        scene.AddLoadStep([parts] {
            RunBuilder::Build(*parts);
            LotteryBuilder::Build(*parts);
            CanvasBuilder::Build(*parts);
            // Last, so that the first menu and then the pools' copies come after everything
            // else, as when the engine's start and the first run make them.
            CanvasBuilder::PrepareFirstMenu(*parts);
            RunBuilder::FillPools(*parts);
        });
    });
}

}  // namespace Content
