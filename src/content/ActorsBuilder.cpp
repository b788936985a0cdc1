/*
 * Builds the stage's actors: the temple that ends a level, the opening cinematic with its
 * creatures, and the list that shows dying friends. Build makes the three in turn under the stage
 * object and records each in the shared parts, so the stage, skeletons, values and levels must be
 * filled in beforehand. BuildDyingFriend stands apart: it fits out an object supplied by its
 * caller, while Build gives the friends list only the template to use.
 */
#include "content/ActorsBuilder.h"

#include <algorithm>
#include <string>

#include "content/DrawLayers.h"
#include "content/MainSceneParts.h"
#include "content/PhysicsLayers.h"
#include "gameplay/world/DyingFriend.h"
#include "gameplay/world/DyingFriendPicture.h"
#include "gameplay/world/DyingFriendsList.h"
#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/LevelsConfig.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "gameplay/world/StartCinematic.h"
#include "gameplay/world/StartCinematicCreature.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"

namespace Content {

namespace {

using namespace Platform;

// Half the temple's width (skeletons/temple.json: 7 wide, every skin): nothing is laid
// out in front of it.
constexpr float kTempleHalfWidth = 3.5f;
// Where the player's wheel meets the temple: a tall box in front of the door.
constexpr Vector2 kTempleTriggerSize{1.2f, 10};
// With a width of 1.2 the box reaches from -1.0 to 0.2 around the temple's centre, so it lies
// mostly on the left side.
constexpr float kTempleTriggerX = -0.4f;
// The dying friend's picture inside its frame (see skeletons/README.md).
constexpr Vector2 kFriendPicturePosition{0, 2.15f};
constexpr float kFriendPictureSize = 0.78f;
constexpr Vector2 kFriendTriggerSize{0.9f, 2.6f};

// A skeleton on its own object under `parent`, with an animation player that records
// what it plays.
SkeletonAnimation& Figure(const std::string& name, GameObject* parent,
                          std::shared_ptr<const SkeletonData> data, const std::string& skin,
                          const char* drawLayer) {
    GameObject* figure = GameObject::Create(name, parent);
    auto& skeleton = figure->AddComponent<SkeletonAnimation>();
    // Data and skin are set before the component is returned, because the callers start an
    // animation on it straight away.
    skeleton.SetSkeletonData(std::move(data), skin);
    skeleton.SetSortingLayerName(drawLayer);
    figure->AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
    return skeleton;
}

// Past the last level the last one is given again: with 3 levels, index 5 yields the level at
// index 2. The result is null when there is no level at all, which the callers must check, and
// otherwise points into the shared list.
const Product::LevelsConfig::Level* LevelAt(const MainSceneParts& parts, std::size_t index) {
    if (parts.levels == nullptr || parts.levels->levels.empty()) return nullptr;
    return &parts.levels->levels[std::min(index, parts.levels->levels.size() - 1)];
}

// CurrentLevel counts from 1 and the list from 0, so level 3 gives index 2. Without a game state,
// or with a level of 0, the first level is used.
std::size_t CurrentLevelIndex() {
    const auto& state = Zelkor::GameState::instance;
    return state && state->CurrentLevel > 0 ? state->CurrentLevel - 1 : 0;
}

// Makes the temple at the end of the level, with the trigger on the parent object and the drawn
// figure on a child.
void BuildLevelEnd(MainSceneParts& parts) {
    GameObject* levelEnd = GameObject::Create(ActorsBuilder::kLevelEndName, parts.stage);
    levelEnd->SetLayer(PhysicsLayers::Friend);
    auto& trigger = levelEnd->AddComponent<BoxCollider2D>();
    trigger.SetSize(kTempleTriggerSize);
    // The offset is the centre of the box, so half the height makes it stand on the object's
    // origin, from 0 up to 10.
    trigger.SetOffset({kTempleTriggerX, kTempleTriggerSize.y * 0.5f});
    trigger.SetIsTrigger(true);
    // The temple wears the skin of the level it leads to. At level 3 that is index 3, the same
    // entry the cinematic picks once CurrentLevel is 4, so both show the same temple; on the last
    // level the clamp repeats that level's own skin.
    const auto* next = LevelAt(parts, CurrentLevelIndex() + 1);
    SkeletonAnimation& temple =
        Figure("Temple", levelEnd, parts.skeletons.Get(SkeletonLibrary::kTemple),
               next != nullptr ? next->templeSkin : "", DrawLayers::Temple);
    temple.state().SetAnimation(0, "Stand", true);
    auto& component = levelEnd->AddComponent<Product::Gameplay::LevelEnd>();
    component.timeToPlayerAnimation = parts.values.run.timeToPlayerAnimation;
    component.timeToGameOver = parts.values.run.timeToGameOver;
    component.halfWidth = kTempleHalfWidth;
    // Placed by the run controller at the start of a run.
    levelEnd->SetActive(false);
    parts.levelEnd = levelEnd;
}

// Sets up the opening scene: the temple, the distance text and the creatures, all children of one
// root whose StartCinematic component receives pointers to them.
void BuildCinematic(MainSceneParts& parts) {
    const SceneValues::Cinematic& values = parts.values.cinematic;
    GameObject* root = GameObject::Create(ActorsBuilder::kCinematicName, parts.stage);
    root->transform().SetPosition({values.templeX, 0, 0});
    auto& cinematic = root->AddComponent<Product::StartCinematic>();
    cinematic.RUN_VELOCITY = values.RUN_VELOCITY;
    cinematic.wakeUpDelay = values.wakeUpDelay;

    const auto* level = LevelAt(parts, CurrentLevelIndex());
    SkeletonAnimation& temple =
        Figure("Temple", root, parts.skeletons.Get(SkeletonLibrary::kTemple),
               level != nullptr ? level->templeSkin : "", DrawLayers::Temple);
    temple.state().SetAnimation(0, "Stand", true);
    // The player was added by Figure on the temple's own object, so it is looked up there and not
    // on the root.
    cinematic.temple = temple.gameObject().GetComponent<Zelkor::SkeletonAnimationPlayer>();

    GameObject* textObject = GameObject::Create("Distance Text", root);
    textObject->transform().SetLocalPosition(
        {values.distanceTextPosition.x, values.distanceTextPosition.y, 0});
    auto& text = textObject->AddComponent<TextMesh>();
    text.SetFontSize(values.distanceTextSize);
    text.SetBold(true);
    text.SetAlignment(TextAlign::Center);
    text.SetColor(values.distanceTextColor);
    text.SetSortingLayerName(DrawLayers::Temple);
    // The text shares the temple's sorting layer, so this order decides which of the two is drawn
    // in front.
    text.SetSortingOrder(10);
    if (level != nullptr)
        text.SetText(Product::StartCinematic::DistanceText(level->distanceInLevel));
    cinematic.distanceText = &text;

    // Fetched once and copied into each Figure call, so the creatures share one set of skeleton
    // data. It must not be moved inside the loop, or later creatures would get a null pointer.
    auto data = parts.skeletons.Get(SkeletonLibrary::kCinematicCreature);
    for (std::size_t i = 0; i < values.creatures.size(); ++i) {
        const SceneValues::CinematicCreature& c = values.creatures[i];
        GameObject* creature = GameObject::Create("Creature " + std::to_string(i), root);
        creature->SetLayer(PhysicsLayers::Default);
        // This sets the position in the world, unlike the text's local one, so the creature's x is
        // not counted from the temple's.
        creature->transform().SetPosition({c.x, 0.02f, 0});
        auto& body = creature->AddComponent<Rigidbody2D>();
        body.SetFreezeRotation(true);
        body.SetMass(0.5f);
        auto& box = creature->AddComponent<BoxCollider2D>();
        box.SetSize({0.5f, 0.8f});
        // Half the box's height, so its lower edge lies at the creature's origin, which starts
        // 0.02 above zero.
        box.SetOffset({0, 0.4f});
        box.SetSharedMaterial({"creature", 0.0f, 0.0f});
        // They pray towards the temple behind them, and flee that way into the sun.
        SkeletonAnimation& figure = Figure("Figure", creature, data, "", DrawLayers::Friends);
        // The flip is on the figure's child object, so the body and the collider on the creature
        // itself are not mirrored.
        figure.transform().SetLocalScale({-1, 1, 1});
        // Each creature gets its own order, which keeps the drawing order fixed where they
        // overlap.
        figure.SetSortingOrder(static_cast<int>(i));
        figure.state().SetAnimation(0, "Pray", true);
        auto& component = creature->AddComponent<Product::StartCinematicCreature>();
        component.cinematic = &cinematic;
        // These three lists run in parallel: entry i of each belongs to creature i, so they must
        // be filled together.
        cinematic.creatures.push_back(&component);
        cinematic.runTimes.push_back(c.runTime);
        cinematic.dieTimes.push_back(c.dieTime);
    }
    parts.cinematic = root;
}

}  // namespace

// Puts the trigger, skeleton and animation player on the given root itself, with the picture as a
// child. The root should not have these components yet, as they are added without a check.
void ActorsBuilder::BuildDyingFriend(GameObject& root, std::shared_ptr<const SkeletonData> skeleton,
                                     const Zelkor::Audio::AdjustableAudioClip& sound) {
    root.SetLayer(PhysicsLayers::Friend);
    auto& trigger = root.AddComponent<BoxCollider2D>();
    trigger.SetSize(kFriendTriggerSize);
    trigger.SetOffset({0, kFriendTriggerSize.y * 0.5f});
    trigger.SetIsTrigger(true);
    auto& figure = root.AddComponent<SkeletonAnimation>();
    figure.SetSkeletonData(std::move(skeleton));
    figure.SetSortingLayerName(DrawLayers::Friends);
    figure.state().SetAnimation(0, "Stand", true);
    root.AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
    GameObject* picture = GameObject::Create("Picture", &root);
    picture->transform().SetLocalPosition({kFriendPicturePosition.x, kFriendPicturePosition.y, 0});
    // The participant's face, one unit wide on a node scaled to the frame's picture area.
    picture->transform().SetLocalScale({kFriendPictureSize, kFriendPictureSize, 1});
    GameObject* face = GameObject::Create("Face", picture);
    auto& renderer = face->AddComponent<SpriteRenderer>();
    renderer.SetSortingLayerName(DrawLayers::Friends);
    // The face is on the same layer as the skeleton, so the higher order keeps it in front of the
    // frame.
    renderer.SetSortingOrder(1);
    // The size is measured on the face's own node; the parent's scale then brings 1 unit down to
    // 0.78.
    face->AddComponent<Product::Gameplay::DyingFriendPicture>().desiredSize = 1;
    auto& friendComponent = root.AddComponent<Product::Gameplay::DyingFriend>();
    // The component is given the outer picture node, not the face inside it, so acting on that
    // node covers the face as well.
    friendComponent.picture = picture;
    friendComponent.soundEffect = sound;
}

// The friends list starts without any friends; it receives the limit and the template but no
// finished object.
void ActorsBuilder::Build(MainSceneParts& parts) {
    BuildLevelEnd(parts);
    BuildCinematic(parts);
    GameObject* list = GameObject::Create(kDyingFriendsName, parts.stage);
    auto& friends = list->AddComponent<Product::Gameplay::DyingFriendsList>();
    friends.maxFriendsToShow = parts.values.run.maxFriendsToShow;
    friends.dyingFriendTemplate = kDyingFriendTemplate;
    parts.dyingFriends = list;
}

}  // namespace Content
