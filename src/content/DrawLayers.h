#pragma once

#include <string>
#include <vector>

namespace Content {

// The sorting layers of the world, back to front. Obstacle configs name them by these
// names; creatures keep their skeletons on Creatures while alive and DeadCreatures (behind
// the obstacles) while dying.
class DrawLayers {
public:
    static constexpr const char* Sky = "Sky";
    static constexpr const char* Far = "Far";
    static constexpr const char* Middle = "Middle";
    static constexpr const char* Horizon = "Horizon";
    static constexpr const char* Temple = "Temple";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Default = "Default";
    static constexpr const char* Friends = "Friends";
    static constexpr const char* DeadCreatures = "DeadCreatures";
    static constexpr const char* Obstacles = "Obstacles";
    static constexpr const char* Sunstones = "Sunstones";
    static constexpr const char* Creatures = "Creatures";
    static constexpr const char* Player = "Player";
    static constexpr const char* Bullets = "Bullets";
    static constexpr const char* Effects = "Effects";
    static constexpr const char* Sun = "Sun";
    static constexpr const char* Foreground = "Foreground";

    static const std::vector<std::string>& Names();
    // Makes Names() the sorting layers.
    static void Apply();
};

}  // namespace Content
