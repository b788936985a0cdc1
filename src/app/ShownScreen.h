#pragma once

#include <string>
#include <vector>

namespace App {

// What the screen on top shows when a headless run ends (the popup on top, else the
// current menu), for the run's summary: its texts and whose profile pictures show a
// picture, both in the order of the screen's hierarchy, hidden parts left out.
struct ShownScreen {
    std::vector<std::string> texts;
    std::vector<std::string> profilePictures;

    // Empty without a menu manager or a loaded screen.
    static ShownScreen Read();
};

}  // namespace App
