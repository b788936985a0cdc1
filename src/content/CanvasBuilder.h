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

    // Makes the first menu the engine will move in (and its shared parts) ahead, inactive,
    // when the player state that decides which one it is has been loaded already.
    static void PrepareFirstMenu(MainSceneParts& parts);
};

}  // namespace Content
