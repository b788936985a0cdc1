#pragma once

#include <memory>

#include "audio/AdjustableAudioClip.h"
#include "platform/render/SkeletonData.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content {

struct MainSceneParts;

// The figures of the world that are not pooled, under the stage: the temple at the level's
// end (LevelEnd: a trigger on the Friend layer that the player's wheel walks into, in
// front of the door), the start cinematic (the level's temple, its praying creatures and
// the level's length written over the door) and the list of dying friends. Each shows the
// current level at launch, before any run resets it.
class ActorsBuilder {
public:
    static constexpr const char* kLevelEndName = "Level End";
    static constexpr const char* kCinematicName = "Start Cinematic";
    static constexpr const char* kDyingFriendsName = "Dying Friends";
    // The object template of one dying friend.
    static constexpr const char* kDyingFriendTemplate = "World/DyingFriend";

    // Sets parts.levelEnd, parts.cinematic and parts.dyingFriends. Needs the level table
    // read (ManagersBuilder) and the player state.
    static void Build(MainSceneParts& parts);

    // Fills a dying friend's template root: the figure, its trigger, its picture.
    static void BuildDyingFriend(Platform::GameObject& root,
                                 std::shared_ptr<const Platform::SkeletonData> skeleton,
                                 const Zelkor::Audio::AdjustableAudioClip& sound);
};

}  // namespace Content
