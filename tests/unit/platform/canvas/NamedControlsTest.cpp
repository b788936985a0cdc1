#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/NamedControls.h"
#include "platform/scene/GameObject.h"

using namespace Platform;
using CanvasTesting::CanvasFixture;
using CanvasTesting::DownRecorder;
using CanvasTesting::EventLog;

namespace {

class NamedControlsTest : public CanvasFixture {
protected:
    // A button of `w` x `h` canvas units with its lower left at (x, y), counting its clicks.
    Button& MakeButton(const std::string& name, float x, float y, float w = 100, float h = 60,
                       GameObject* parent = nullptr) {
        GameObject* o = Box(name, x, y, w, h, parent);
        o->AddComponent<Image>();
        Button& button = o->AddComponent<Button>();
        button.onClick().Add([this, o] { clicked.push_back(o); });
        return button;
    }
    std::vector<Vector2> Pressable(const std::string& name) {
        return NamedControls::Pressable(runtime, name);
    }

    std::vector<GameObject*> clicked;
    EventLog log;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

}  // namespace

TEST_F(NamedControlsTest, ControlsAreCountedInReadingOrderAtTheirCentresInScreenPixels) {
    // A larger screen: one canvas unit is 4/3 of a pixel.
    Screen::SetSize(1280, 720);
    const float k = 1280.0f / 960.0f;
    // Two rows of the same name, made out of order; the lower row's second sits a little
    // off its row's line and still counts with it.
    MakeButton("Slot", 300, 100);
    MakeButton("Slot", 150, 300);
    MakeButton("Slot", 0, 110);
    MakeButton("Slot", 0, 300);
    GameObject* panel = Box("Panel", 600, 300, 200, 100);
    Box("Slot", 50, 20, 100, 60, panel)->AddComponent<DownRecorder>(log);  // any pointer handler
    Frame();

    std::vector<Vector2> found = Pressable("Slot");
    ASSERT_EQ(found.size(), 5u);
    ExpectNear(found[0], Vector2{50, 330} * k);  // top row, left to right
    ExpectNear(found[1], Vector2{200, 330} * k);
    ExpectNear(found[2], Vector2{700, 350} * k);  // the handler inside the panel
    ExpectNear(found[3], Vector2{50, 140} * k);   // lower row
    ExpectNear(found[4], Vector2{350, 130} * k);
    EXPECT_TRUE(Pressable("Nothing").empty());

    // The centre is where a press reaches the control, on this screen.
    clicked.clear();
    Down(found[4]);
    Frame();
    Up(found[4]);
    Frame();
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0]->name(), "Slot");
    EXPECT_EQ(RectTransform::Of(*clicked[0]).anchoredPosition(), (Vector2{300, 100}));
}

TEST_F(NamedControlsTest, OnlyActiveInteractableControlsOnTheScreenCanBePressed) {
    MakeButton("Play", 10, 10);
    MakeButton("Play", 200, 10).SetInteractable(false);
    GameObject* locked = Box("Locked", 0, 200, 400, 100);
    locked->AddComponent<CanvasGroup>().SetInteractable(false);
    MakeButton("Play", 10, 10, 100, 60, locked);
    GameObject* hidden = Box("Hidden", 0, 400, 400, 100);
    MakeButton("Play", 10, 10, 100, 60, hidden);
    hidden->SetActive(false);
    MakeButton("Play", 2000, 10);                          // off the screen
    Box("Play", 400, 10, 100, 60)->AddComponent<Image>();  // drawn, but no control
    Frame();

    std::vector<Vector2> found = Pressable("Play");
    ASSERT_EQ(found.size(), 1u);
    ExpectNear(found[0], {60, 40});
    EXPECT_TRUE(NamedControls::Shown(runtime, "Play"));

    // A screen whose group is locked while it moves in: shown, not yet pressable.
    GameObject* menu = Box("Menu", 0, 0, 960, 540);
    auto& group = menu->AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    MakeButton("Start", 400, 200, 100, 60, menu);
    Frame();
    EXPECT_TRUE(Pressable("Start").empty());
    EXPECT_TRUE(NamedControls::Shown(runtime, "Start"));
    group.SetInteractable(true);
    EXPECT_EQ(Pressable("Start").size(), 1u);
    menu->SetActive(false);
    EXPECT_FALSE(NamedControls::Shown(runtime, "Start"));
}
