#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/GameIAP.h"
#include "gameplay/GameImpl.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "support/TempDir.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"

namespace MenuScreenTests {

// The main scene's menu set-up, headless: a 960 x 540 screen, a player state saved to a
// temporary folder, the store layer over a sandbox store keeping its receipts there, the canvas and the menu manager configured as the game configures
// them, and every menu template registered. The test programs are unity builds: helpers
// live in this namespace and tests reach them through the fixture.
class MenuScreensWorld : public ::testing::Test {
protected:
    using Menu = Zelkor::UI::Menu;
    using GameObject = Platform::GameObject;
    using Vector2 = Platform::Vector2;

    static constexpr double kFrame = 1.0 / 60;

    MenuScreensWorld();
    ~MenuScreensWorld() override;

    // A run controller without scene references (no player: its score stays at the level
    // start), created before the screens that read it.
    Product::GameImpl& RunController();

    // The loaded screen of `menu` (a direct child of the canvas), or null.
    GameObject* Screen(Menu menu) const;
    // The loaded shared part, or null.
    GameObject* Part(const std::string& name) const;
    // The first object named `name` in the loaded screen of `menu`, depth-first,
    // inactive ones too; null when there is none.
    GameObject* Find(Menu menu, const std::string& name) const;
    // Find, failing the test when it is missing.
    GameObject& Get(Menu menu, const std::string& name) const;
    // Whether the object is shown (active in the hierarchy).
    bool Shown(Menu menu, const std::string& name) const;
    // The centre of an object's rectangle, in screen pixels.
    static Vector2 CenterOf(const GameObject& object);
    // A press and release over the centre of the object, as a finger would.
    void Tap(Menu menu, const std::string& name);
    void TapAt(Vector2 point);
    // The back key in the next frame.
    void PressBack();
    // The text of the Text on the object.
    std::string TextOf(Menu menu, const std::string& name) const;

    void Frames(int count);
    void Seconds(double seconds);
    // Long enough for every screen transition to end.
    void Settle() { Seconds(1.2); }

    // Moves `menu` in as the engine shell does with the first menu, and lets it settle.
    void Open(Menu menu);

    TestSupport::TempDir data;
    Platform::Runtime runtime;
    std::shared_ptr<Zelkor::GameState> state;
    GameObject* canvasObject = nullptr;
    Platform::Canvas* canvas = nullptr;
    GameObject* stage = nullptr;
    Zelkor::UI::UIManager* manager = nullptr;
    Product::GameImpl* run = nullptr;
    Product::InAppPurchase::GameIAP* store = nullptr;

private:
    bool echo_ = true;
};

}  // namespace MenuScreenTests
