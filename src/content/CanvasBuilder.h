#pragma once

namespace Content {

struct MainSceneParts;

// The UI canvas of the main scene with the menu manager, which loads every screen under
// it and shows the world's stage behind the menus that show the game; and the effects
// canvas in front of it.
class CanvasBuilder {
public:
    static constexpr const char* kName = "UI";

    // Sets parts.canvas. Needs the stage.
    static void Build(MainSceneParts& parts);
};

}  // namespace Content
