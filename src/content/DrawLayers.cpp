/*
 * Hands the platform one list of layer names, built on first use, whose order decides what draws
 * over what; reordering it changes the picture.
 */
#include "content/DrawLayers.h"

#include "platform/render/SortingLayers.h"

namespace Content {

const std::vector<std::string>& DrawLayers::Names() {
    static const std::vector<std::string> names = {
        Sky,     Far,     Middle,        Horizon,   Temple,    Ground,
        Default, Friends, DeadCreatures, Obstacles, Sunstones, Creatures,
        Player,  Bullets, Effects,       Sun,       Foreground};
    return names;
}

void DrawLayers::Apply() {
    Platform::SortingLayers::SetLayers(Names());
}

}  // namespace Content
