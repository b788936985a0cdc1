#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestMovable.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/IDrawable.h"
#include "ui/IUIScript.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"

namespace UITest {

// The test programs are unity builds: names here live in this namespace, and test
// bodies reach them through the fixture's members, so no file leaks a using-directive.
using Zelkor::UI::Menu;
using Zelkor::UI::MenuParameters;
using Zelkor::UI::UIManager;
using Zelkor::UI::ZelkorMenu;
using CallLog = std::vector<std::string>;

// Writes "<tag>:init" and keeps the parameters it was given.
class ScriptRecorder : public Platform::Component, public Zelkor::UI::IUIScript {
public:
    ScriptRecorder(CallLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Init(const std::optional<MenuParameters>& parameters) override {
        log_.push_back(tag_ + ":init");
        last = parameters;
        ++inits;
    }
    std::optional<MenuParameters> last;
    int inits = 0;

private:
    CallLog& log_;
    std::string tag_;
};

// Answers ShouldDraw with `answer`; writes "<tag>:ask" and "<tag>:draw".
class DrawableRecorder : public Platform::Component, public Zelkor::UI::IDrawable {
public:
    DrawableRecorder(CallLog& log, std::string tag, bool answer = true)
        : answer(answer), log_(log), tag_(std::move(tag)) {}
    bool ShouldDraw() override {
        log_.push_back(tag_ + ":ask");
        return answer;
    }
    void OnDraw() override {
        log_.push_back(tag_ + ":draw");
        ++draws;
        if (onDraw) onDraw();
    }
    bool answer;
    int draws = 0;
    std::function<void()> onDraw;

private:
    CallLog& log_;
    std::string tag_;
};

// The text of a menu value ("MainMenu").
std::string NameOf(Menu menu);

// What a test screen or shared part is made of.
struct ScreenContent {
    // A movable on the root (so the screen takes time to move).
    bool movable = true;
    std::vector<std::string> behind;
    std::vector<std::string> above;
    // More content, built under the (inactive) root.
    std::function<void(Platform::GameObject& root)> build;
};

// A screen with nothing that moves (it shows and hides at once).
inline ScreenContent Still() {
    ScreenContent content;
    content.movable = false;
    return content;
}

// A runtime with a 960 x 540 screen, a canvas, a game stage and a menu manager, built the
// way a scene builds them (the manager's fields set before it is first active). Screens
// are templates registered by the test. The manager's popup events are written to
// `events` as "hidden:<menu>" and "after:<menu>".
class MenuWorld : public ::testing::Test {
protected:
    using Menu = Zelkor::UI::Menu;
    using MenuParameters = Zelkor::UI::MenuParameters;
    using UIManager = Zelkor::UI::UIManager;
    using ZelkorMenu = Zelkor::UI::ZelkorMenu;
    using GameObject = Platform::GameObject;
    using CallLog = UITest::CallLog;
    using ScreenContent = UITest::ScreenContent;
    using ScriptRecorder = UITest::ScriptRecorder;
    using DrawableRecorder = UITest::DrawableRecorder;
    using TestMovable = UITest::TestMovable;

    static constexpr double kFrame = 1.0 / 60;
    // Menus and popups the tests use.
    static constexpr Menu A = Menu::MainMenu;
    static constexpr Menu B = Menu::WeaponsMenu;
    static constexpr Menu C = Menu::SuitsMenu;
    static constexpr Menu D = Menu::LotteryMenu;
    static constexpr Menu R = Menu::HomeMenu;
    static constexpr Menu X = Menu::RateUsPopup;
    static constexpr Menu Y = Menu::GoToShopPopup;
    static constexpr Menu Z = Menu::DoubleGemsPopup;

    MenuWorld();
    ~MenuWorld() override;

    // Registers "Menus/<name>" with a ZelkorMenu on its root.
    void Screen(Menu menu, ScreenContent content = {});
    // Registers "Gui/<name>".
    void Part(const std::string& name, ScreenContent content = {});

    // The loaded screen object of a menu or shared part (a direct child of the canvas),
    // or null.
    Platform::GameObject* Loaded(Menu menu) const;
    Platform::GameObject* LoadedPart(const std::string& name) const;
    // Loaded and active.
    bool Shown(Menu menu) const;
    bool PartShown(const std::string& name) const;
    // The movable on a loaded screen's root, or null.
    TestMovable* MovableOf(Menu menu) const;
    TestMovable* MovableOfPart(const std::string& name) const;

    void Frames(int count);
    void Seconds(double seconds);
    // Long enough for any transition to end.
    void Settle() { Seconds(1.5); }
    // The back key in the next frame.
    void PressBack();

    Platform::Runtime runtime;
    Platform::GameObject* canvasObject = nullptr;
    Platform::Canvas* canvas = nullptr;
    Platform::GameObject* stage = nullptr;
    Platform::GameObject* managerObject = nullptr;
    UIManager* manager = nullptr;
    CallLog events;

    // Screen contents: nothing moving (shows and hides at once).
    static ScreenContent Still() { return UITest::Still(); }
    static std::string NameOf(Menu menu) { return UITest::NameOf(menu); }
    // "MainMenu,WeaponsMenu".
    static std::string NamesOf(const std::vector<Menu>& menus);

private:
    static void Build(Platform::GameObject& root, const ScreenContent& content, bool menu);

    Platform::EventToken hiddenToken_ = 0;
    Platform::EventToken afterToken_ = 0;
};

}  // namespace UITest
