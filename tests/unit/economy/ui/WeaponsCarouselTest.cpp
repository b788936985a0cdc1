#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/GameShop.h"
#include "economy/ui/WeaponButton.h"
#include "economy/ui/WeaponsList.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"
#include "ui/ScrollingDragInputCapture.h"
#include "ui/UIScroller.h"
#include "unit/platform/canvas/CanvasFixture.h"

using Platform::GameObject;
using Platform::RectTransform;
using Product::GameShop;

namespace WeaponsCarouselTests {

// The weapons carousel as a menu builds it: five slots 200 apart, each with a weapon
// button, over three catalogue weapons, dragged with real pointer events.
class WeaponsCarouselTest : public CanvasTesting::CanvasFixture {
protected:
    WeaponsCarouselTest() {
        runtime.clock().SetFixedDeltaTime(1.0 / 60);
        GameShop::weaponsConfig.Clear();
        for (const char* id : {"w.normal", "w.laser", "w.rocket"}) {
            GameShop::weaponsConfig.Add(id, {});
        }
        state = Zelkor::GameState::Create();
        state->CurrentWeapon = "w.normal";
        Zelkor::GameState::OwnedWeapons = {"w.normal", "w.laser"};

        GameObject* area = Box("area", 0, 0, 960, 540);
        area->AddComponent<Platform::Image>();
        area->SetActive(false);
        content = &Place("content", 0, canvasObject);
        std::vector<RectTransform*> chunks;
        for (int i = 0; i < 5; ++i) {
            RectTransform& chunk =
                Place("chunk", 200.0f * static_cast<float>(i - 2), &content->gameObject());
            chunks.push_back(&chunk);
            RectTransform& body = Place("weapon", 0, &chunk.gameObject());
            GameObject* marker = GameObject::Create("selected", &body.gameObject());
            marker->SetActive(false);
            auto& button = body.gameObject().AddComponent<Product::UI::WeaponButton>();
            button.selected = marker;
            buttons.push_back(&button);
        }
        capture = &area->AddComponent<Zelkor::UI::ScrollingDragInputCapture>();
        capture->scrollingPoint = content;
        GameObject* holder = GameObject::Create("list", canvasObject);
        holder->SetActive(false);
        auto& scroller = holder->AddComponent<Zelkor::UI::UIScroller>();
        scroller.target = &Place("reference", 0, canvasObject);
        scroller.chunks = chunks;
        scroller.index = 2;
        list = &holder->AddComponent<Product::UI::WeaponsList>();
        list->dragInputCapture = capture;
        area->SetActive(true);
        holder->SetActive(true);
    }
    ~WeaponsCarouselTest() override {
        GameShop::weaponsConfig.Clear();
        Zelkor::GameState::OwnedWeapons.clear();
    }
    RectTransform& Place(const char* name, float x, GameObject* parent) {
        return RectTransform::Of(
            *Element(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {90, 90}, parent));
    }
    void Drag(float dx) {
        Down({480, 270});
        Frame();
        for (int i = 1; i <= 10; ++i) {
            Move({480 + dx * static_cast<float>(i) / 10, 270});
            Frame();
        }
        Up({480 + dx, 270});
        Frame();
    }
    float X() const { return content->anchoredPosition().x; }

    std::shared_ptr<Zelkor::GameState> state;
    RectTransform* content = nullptr;
    std::vector<Product::UI::WeaponButton*> buttons;
    Zelkor::UI::ScrollingDragInputCapture* capture = nullptr;
    Product::UI::WeaponsList* list = nullptr;
};

// Dragging one weapon to the left and letting the row rest selects the owned weapon now at
// the centre: it becomes the current weapon, is marked, and the row glides onto it. A weapon
// the player does not own is passed over.
TEST_F(WeaponsCarouselTest, RestingOnAnOwnedWeaponMakesItCurrent) {
    list->OnDraw();
    EXPECT_FLOAT_EQ(capture->minX, -400);
    EXPECT_TRUE(buttons[2]->selected->activeSelf());  // the current weapon is marked

    Drag(-200);
    Frames(20);
    EXPECT_EQ(state->CurrentWeapon, "w.normal");  // not before the delay
    Frames(120);
    EXPECT_EQ(state->CurrentWeapon, "w.laser");
    EXPECT_NEAR(X(), -200, 2);
    int marked = 0;
    for (auto* b : buttons) {
        if (b->gameObject().activeInHierarchy() && b->selected->activeSelf()) {
            ++marked;
            EXPECT_EQ(b->productId, "w.laser");
        }
    }
    EXPECT_EQ(marked, 1);

    capture->snapTo = Zelkor::UI::ScrollingDragInputCapture::NO_SNAP;
    Drag(-200);  // onto the rocket, not owned
    Frames(140);
    EXPECT_EQ(state->CurrentWeapon, "w.laser");
}

}  // namespace WeaponsCarouselTests
