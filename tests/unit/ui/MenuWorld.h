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

using Zelkor::UI::Menu;
using Zelkor::UI::MenuParameters;
using Zelkor::UI::UIManager;
using Zelkor::UI::ZelkorMenu;
using Log = std::vector<std::string>;

inline constexpr double kFrame = 1.0 / 60;

// Writes "<tag>:init" and keeps the parameters it was given.
class ScriptRecorder : public Platform::Component, public Zelkor::UI::IUIScript {
public:
    ScriptRecorder(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Init(const std::optional<MenuParameters>& parameters) override {
        log_.push_back(tag_ + ":init");
        last = parameters;
        ++inits;
    }
    std::optional<MenuParameters> last;
    int inits = 0;

private:
    Log& log_;
    std::string tag_;
};

// Answers ShouldDraw with `answer`; writes "<tag>:ask" and "<tag>:draw".
class DrawableRecorder : public Platform::Component, public Zelkor::UI::IDrawable {
public:
    DrawableRecorder(Log& log, std::string tag, bool answer = true)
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
    Log& log_;
    std::string tag_;
};

// What a test screen or shared part is made of.
struct ScreenSpec {
    // A movable on the root (so the screen takes time to move).
    bool movable = true;
    std::vector<std::string> behind;
    std::vector<std::string> above;
    // More content, built under the (inactive) root.
    std::function<void(Platform::GameObject& root)> build;
};

// A screen with nothing that moves (it shows and hides at once).
inline ScreenSpec Still() {
    ScreenSpec spec;
    spec.movable = false;
    return spec;
}

// A runtime with a 960 x 540 screen, a canvas, a game stage and a menu manager, built the
// way a scene builds them (the manager's fields set before it is first active). Screens
// are templates registered by the test. The manager's popup events are written to
// `events` as "hidden:<menu>" and "after:<menu>".
class MenuWorld : public ::testing::Test {
protected:
    MenuWorld();
    ~MenuWorld() override;

    // Registers "Menus/<name>" with a ZelkorMenu on its root.
    void Screen(Menu menu, ScreenSpec spec = {});
    // Registers "Gui/<name>".
    void Part(const std::string& name, ScreenSpec spec = {});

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
    Log events;

private:
    static void Build(Platform::GameObject& root, const ScreenSpec& spec, bool menu);

    Platform::EventToken hiddenToken_ = 0;
    Platform::EventToken afterToken_ = 0;
};

// The text of a menu value ("MainMenu").
std::string NameOf(Menu menu);

}  // namespace UITest
