#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/SkeletonData.h"

namespace Content {

// The skeletons of the assets (skeletons/<name>.json), each read once and shared by every
// figure that shows it.
class SkeletonLibrary {
public:
    static constexpr const char* kPlayer = "skeletons/player.json";
    static constexpr const char* kCreature = "skeletons/creature.json";
    static constexpr const char* kSunstone = "skeletons/sunstone.json";
    static constexpr const char* kTemple = "skeletons/temple.json";
    static constexpr const char* kSun = "skeletons/sun.json";
    static constexpr const char* kDyingFriend = "skeletons/dying_friend.json";
    static constexpr const char* kCinematicCreature = "skeletons/cinematic_creature.json";
    static constexpr const char* kLottery = "skeletons/lottery.json";

    // The skeleton at that asset path; a FormatException names the file and the field of a
    // bad one, an IOException a missing one.
    std::shared_ptr<const Platform::SkeletonData> Get(const std::string& assetPath);

private:
    std::map<std::string, std::shared_ptr<const Platform::SkeletonData>> loaded_;
};

}  // namespace Content
