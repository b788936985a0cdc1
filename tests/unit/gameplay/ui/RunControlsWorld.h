#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameImpl.h"
#include "platform/canvas/Canvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "support/TempDir.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"

namespace RunControlsTest {

// A main scene cut down to what the run controls meet: a 960 x 540 screen, a canvas with
// the menu manager, a run controller without a world (no player, sun or level), and a
// fresh player state that saves into a temporary folder. Screens are templates registered
// by the test: "Menus/<name>" with a ZelkorMenu on the root, content built by `build`.
class RunControlsWorld : public ::testing::Test {
protected:
    using Menu = Zelkor::UI::Menu;
    using GameObject = Platform::GameObject;
    using Builder = std::function<void(GameObject& root)>;

    static constexpr double kFrame = 1.0 / 60;

    RunControlsWorld();
    ~RunControlsWorld() override;

    // Registers the screen of `menu`. `behind` lists shared parts drawn behind it.
    void Screen(Menu menu, Builder build = {}, std::vector<std::string> behind = {});
    // Registers the shared part "Gui/<name>".
    void Part(const std::string& name, Builder build);
    // The loaded screen (or shared part) object under the canvas, or null.
    GameObject* Loaded(Menu menu) const;
    GameObject* LoadedPart(const std::string& name) const;
    bool Shown(Menu menu) const;

    void Frames(int count);
    void Seconds(double seconds);
    // Long enough for any menu change to end.
    void Settle() { Seconds(1.5); }

    bool RunExists() const { return run->hasStarted(); }
    double TimeScale() const;
    // The names of the analytics events queued so far.
    std::vector<std::string> EventNames() const;

    Platform::Runtime runtime;
    TestSupport::TempDir dataDir;
    std::shared_ptr<Zelkor::GameState> state;
    GameObject* canvasObject = nullptr;
    Platform::Canvas* canvas = nullptr;
    Zelkor::UI::UIManager* manager = nullptr;
    Product::GameImpl* run = nullptr;
};

}  // namespace RunControlsTest
