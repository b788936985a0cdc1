/*
 * Checks the skeleton files against what the game asks of them, so that a change to the art that
 * breaks the game fails here. Uses lists the skins and animations wanted of each skeleton, taking
 * suit and temple skins from the shipped shop and level tables. Three tests walk that list: one
 * checks that the names exist, one that hands animations keep to the arms, and one that loops
 * close. The last two tests pose skeletons in a given skin and look at what their slots show.
 * Names are looked up in the loaded data, and timelines refer to bones and slots by index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "economy/GameShop.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SkeletonData.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Assets.h"

namespace ContentSkeletonArt {

using Platform::Skeleton;
using Platform::SkeletonData;

// Parses the file anew on each call and hands out const data, so a test cannot alter what it
// checks.
std::shared_ptr<const SkeletonData> Load(const std::string& path) {
    return Platform::SkeletonLoader::FromText(Platform::Assets::Read(path), path);
}

// The slots that hold the guns. The player test demands that each exists, shows a picture in every
// suit and is left alone by the animations.
const std::vector<std::string> kWeaponSlots = {"weapon_blaster", "weapon_triple", "weapon_scatter",
                                               "weapon_rapid",   "weapon_disc",   "weapon_bomb",
                                               "weapon_cannon"};

// What the game's classes ask of each skeleton: skins, animations on the body track,
// animations on the hands track (which must leave the body to track 0), and the
// animations that loop.
struct SkeletonUse {
    std::string path;
    // Empty where the test has no skin to look up, as for the dying friend.
    std::vector<std::string> skins;
    std::vector<std::string> bodyAnimations;
    std::vector<std::string> handsAnimations;
    // Each name here also stands in one of the two lists above, and there the first test checks
    // that the animation exists.
    std::vector<std::string> looping;
};

// Reads the temple skins from the shipped levels, so a level added with a new skin is covered
// without a change here. Levels that share a skin give repeated names, which only repeats the
// check.
std::vector<std::string> TempleSkins() {
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("levels");
    // Switched off before the component is added, so LevelsConfig joins an inactive object and the
    // levels come from the explicit load below.
    object->SetActive(false);
    auto& levels = object->AddComponent<Product::LevelsConfig>();
    levels.LoadLevelsAsset(Product::LevelsConfig::LEVELS_ASSET);
    std::vector<std::string> skins;
    for (const auto& level : levels.levels) skins.push_back(level.templeSkin);
    // The names are copied out as strings because the local runtime ends with this function.
    return skins;
}

// Does for the suits what TempleSkins does for the levels: an inactive object, an explicit load,
// and names copied out before the runtime goes. Both the list of uses and the gun test rely on it.
std::vector<std::string> SuitSkins() {
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("shop");
    object->SetActive(false);
    auto& shop = object->AddComponent<Product::GameShop>();
    shop.LoadSuits(Platform::Assets::Read(Product::GameShop::SUITS_ASSET),
                   Product::GameShop::SUITS_ASSET);
    std::vector<std::string> skins;
    for (const auto& suit : shop.suits) skins.push_back(suit.skin);
    // The player falls back to this skin for a suit missing from the table.
    skins.push_back("Player1");
    return skins;
}

// Builds the list afresh for each caller. The braces follow the field order of SkeletonUse: path,
// skins, body animations, hands animations, loops. An animation the game starts to play belongs in
// the body or hands list, and in the last one too if it repeats.
std::vector<SkeletonUse> Uses() {
    std::vector<SkeletonUse> uses;
    uses.push_back({"skeletons/player.json",
                    SuitSkins(),
                    {"Sneaking", "StealingForward", "StealingBackward", "Walk", "Land", "Jump",
                     "FallUp", "FallDown", "DieSun1", "DieSun2", "DieSun3", "DieSun4", "Victory"},
                    {"Shoot", "Stack"},
                    {"Sneaking", "Walk", "FallUp", "FallDown", "Stack"}});
    uses.push_back({"skeletons/creature.json",
                    {"Creature", "BigCreature"},
                    {"Fall", "Walk", "Sit", "ShotDie", "SunDie"},
                    {"HandsHit", "HandsCarry", "HandsPush", "HandsPanic", "HandsSit"},
                    {"Fall", "Walk", "Sit", "HandsCarry", "HandsPush", "HandsPanic", "HandsSit"}});
    uses.push_back({"skeletons/sunstone.json",
                    {"Diamond", "BigDiamond"},
                    {"Stand", "Taken", "Die"},
                    {},
                    {"Stand"}});
    uses.push_back({"skeletons/temple.json", TempleSkins(), {"Stand", "WakingUp"}, {}, {"Stand"}});
    // The sun is checked against the same skin names as the temple, so a new templeSkin needs a
    // skin in both files.
    uses.push_back({"skeletons/sun.json", TempleSkins(), {"Awake", "Die"}, {}, {"Awake"}});
    uses.push_back({"skeletons/dying_friend.json", {}, {"Stand", "Taken"}, {}, {"Stand"}});
    uses.push_back({"skeletons/cinematic_creature.json",
                    {},
                    {"Pray", "PrayToWalk", "Walk", "SunDie"},
                    {"HandsPanic"},
                    {"Pray", "Walk", "HandsPanic"}});
    return uses;
}

// Looks for the words anywhere in the name, in lower case only. A bone called "forearm_l" would
// count, while "Arm_l" would not. New arm bones have to follow this naming or the hands test
// rejects them.
bool IsArmBone(std::string_view name) {
    return name.find("arm") != std::string_view::npos ||
           name.find("hand") != std::string_view::npos;
}

// Every skin the game names exists, and every animation it plays lasts a while.
TEST(SkeletonArtTest, EverySkeletonHasTheSkinsAndAnimationsTheGamePlays) {
    for (const SkeletonUse& use : Uses()) {
        SCOPED_TRACE(use.path);
        std::shared_ptr<const SkeletonData> data;
        // A file that does not load ends the test here, before `data` is used while still null.
        ASSERT_NO_THROW(data = Load(use.path));
        for (const std::string& skin : use.skins) {
            EXPECT_NE(data->FindSkin(skin), nullptr) << "skin " << skin;
        }
        for (const auto* list : {&use.bodyAnimations, &use.handsAnimations}) {
            for (const std::string& name : *list) {
                const SkeletonData::Animation* animation = data->FindAnimation(name);
                // Stops the test on a missing animation because the next line reads its duration.
                // A missing skin is only noted, as nothing is read from it.
                ASSERT_NE(animation, nullptr) << "animation " << name;
                // The lower bound also turns away an animation of length zero, which would be over
                // as soon as it starts.
                EXPECT_GT(animation->duration, 0.05f) << name;
            }
        }
    }
}

// The hands track plays over the body track; an animation there that keyed a leg or
// the torso would freeze the run under it.
TEST(SkeletonArtTest, HandsTrackAnimationsMoveOnlyArmsAndHands) {
    for (const SkeletonUse& use : Uses()) {
        std::shared_ptr<const SkeletonData> data = Load(use.path);
        for (const std::string& name : use.handsAnimations) {
            const SkeletonData::Animation& animation = *data->FindAnimation(name);
            // A hands animation may key no slot at all, not even one on an arm: a single color or
            // attachment timeline is enough to fail.
            EXPECT_TRUE(animation.colors.empty() && animation.attachments.empty())
                << use.path << " " << name << " changes slots";
            for (const auto& timeline : animation.bones) {
                const std::string& bone = data->bones[timeline.bone].name;
                EXPECT_TRUE(IsArmBone(bone)) << use.path << " " << name << " keys " << bone;
            }
        }
    }
}

// A loop that does not end where it starts jumps at every pass; a rotation may end a
// whole turn away from where it started.
TEST(SkeletonArtTest, LoopingAnimationsEndInThePoseTheyStartIn) {
    for (const SkeletonUse& use : Uses()) {
        std::shared_ptr<const SkeletonData> data = Load(use.path);
        for (const std::string& name : use.looping) {
            SCOPED_TRACE(use.path + " " + name);
            const SkeletonData::Animation& animation = *data->FindAnimation(name);
            for (const auto& timeline : animation.bones) {
                // Compares the first and last keys of each timeline, so a timeline needs at least
                // one key. One with a single key passes, since it is compared with itself.
                const auto& first = timeline.keys.front().value;
                const auto& last = timeline.keys.back().value;
                float dx = first.x - last.x;
                if (timeline.property == SkeletonData::BoneProperty::Rotate) {
                    // Takes away the nearest whole number of turns. From 0 to 360 the difference
                    // of -360 becomes 0 and passes; from 10 to 365 the difference of -355 becomes
                    // 5 and fails.
                    dx = std::remainder(dx, 360.0f);
                }
                EXPECT_NEAR(dx, 0, 1e-3) << data->bones[timeline.bone].name;
                EXPECT_NEAR(first.y - last.y, 0, 1e-3) << data->bones[timeline.bone].name;
            }
            // Colors must close as well, or a slot would flash or change its tint each time the
            // loop restarts.
            for (const auto& timeline : animation.colors) {
                const auto& first = timeline.keys.front().color;
                const auto& last = timeline.keys.back().color;
                EXPECT_NEAR(first.a, last.a, 1e-3) << data->slots[timeline.slot].name;
                EXPECT_NEAR(first.r + first.g + first.b, last.r + last.g + last.b, 1e-3)
                    << data->slots[timeline.slot].name;
            }
        }
    }
}

// Each suit shows a gun picture in every weapon slot, and the body has something drawn
// in every slot of the figure. No animation touches the weapon slots: the player shows
// the held weapon by their alpha.
TEST(SkeletonArtTest, PlayerShowsEveryGunInEverySuitAndAnimationsLeaveTheGunsAlone) {
    std::shared_ptr<const SkeletonData> data = Load("skeletons/player.json");
    std::set<int> weaponSlots;
    for (const std::string& name : kWeaponSlots) {
        int slot = data->FindSlot(name);
        // A negative index means that the skeleton has no such slot. Valid indexes are kept in the
        // set, because the timelines checked below name their slots by index.
        ASSERT_GE(slot, 0) << name;
        weaponSlots.insert(slot);
    }
    for (const std::string& skin : SuitSkins()) {
        SCOPED_TRACE(skin);
        Skeleton skeleton(data);
        // The skin goes on before the setup pose is taken, and the slots are read only after both.
        skeleton.SetSkin(skin);
        skeleton.SetToSetupPose();
        for (const Skeleton::Slot& slot : skeleton.slots()) {
            if (slot.name() == "cape" || slot.name() == "headwear") continue;  // not every suit
            // Must hold before the next line reads the picture. An attachment alone is not enough,
            // as one whose mesh has no vertices draws nothing.
            ASSERT_NE(slot.attachment(), nullptr) << slot.name();
            EXPECT_FALSE(slot.attachment()->sprite->mesh().vertices.empty()) << slot.name();
        }
    }
    // Goes through the animations in the file itself and not those listed in Uses, so one that the
    // game does not play yet is held to the rule too.
    for (const auto& [name, animation] : data->animations) {
        for (const auto& timeline : animation.colors) {
            // A color timeline can key alpha, and would then overwrite the alpha that hides the
            // guns not held.
            EXPECT_EQ(weaponSlots.count(timeline.slot), 0u) << name << " tints a weapon slot";
        }
        for (const auto& timeline : animation.attachments) {
            EXPECT_EQ(weaponSlots.count(timeline.slot), 0u) << name << " swaps a weapon";
        }
    }
}

// The two sizes of creature (and of sunstone) are separate figures in one skeleton: a
// skin shows its own and nothing of the other.
TEST(SkeletonArtTest, EachSizeSkinShowsOnlyItsOwnFigure) {
    // `ownPrefix` starts the slot names of the figure that the skin must show, and `otherPrefix`
    // those of the other size in the same file.
    struct SizeSkin {
        std::string path, skin, ownPrefix, otherPrefix;
    };
    // Each file appears twice with the prefixes swapped, so both sizes are tested for showing
    // themselves and for hiding the other.
    for (const SizeSkin& c : std::vector<SizeSkin>{
             {"skeletons/creature.json", "Creature", "s_", "b_"},
             {"skeletons/creature.json", "BigCreature", "b_", "s_"},
             {"skeletons/sunstone.json", "Diamond", "d_", "g_"},
             {"skeletons/sunstone.json", "BigDiamond", "g_", "d_"},
         }) {
        SCOPED_TRACE(c.skin);
        Skeleton skeleton(Load(c.path));
        skeleton.SetSkin(c.skin);
        skeleton.SetToSetupPose();
        int shown = 0;
        for (const Skeleton::Slot& slot : skeleton.slots()) {
            // A slot of the other size has to be empty. A slot of the skin's own size may be empty
            // and is then not counted, and slots with neither prefix are passed over.
            if (slot.name().rfind(c.otherPrefix, 0) == 0) {
                EXPECT_EQ(slot.attachment(), nullptr) << slot.name();
            } else if (slot.name().rfind(c.ownPrefix, 0) == 0 && slot.attachment() != nullptr) {
                ++shown;
            }
        }
        // Without this count, a skin that shows nothing would pass, since the slots of the other
        // size would be empty too.
        EXPECT_GE(shown, 3);
    }
}

}  // namespace ContentSkeletonArt
