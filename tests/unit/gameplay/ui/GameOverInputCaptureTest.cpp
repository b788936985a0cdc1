/*
 * Checks that GameOverInputCapture raises its static OnClick for each tap and stays active only
 * while that event has a listener. The clicks are handed straight to the component, and runtime
 * frames give it the chance to switch its object off.
 */
#include <gtest/gtest.h>

#include "gameplay/ui/product/GameOverInputCapture.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

using Product::UI::GameOverInputCapture;

namespace {

class GameOverInputCaptureTest : public ::testing::Test {
protected:
    GameOverInputCaptureTest() {
        object = Platform::GameObject::Create("TapToContinue");
        capture = &object->AddComponent<GameOverInputCapture>();
    }
    ~GameOverInputCaptureTest() override {
        // Zero stands for "no listener added", so a test that removes its own listener has to set
        // the token back to 0.
        if (token != 0) GameOverInputCapture::OnClick.Remove(token);
    }

    Platform::Runtime runtime;
    Platform::GameObject* object = nullptr;
    GameOverInputCapture* capture = nullptr;
    Platform::EventToken token = 0;
    int clicks = 0;
};

}  // namespace

TEST_F(GameOverInputCaptureTest, ATapRaisesOnClickWhileSomeoneListens) {
    token = GameOverInputCapture::OnClick.Add([this] { ++clicks; });
    runtime.Frame(1.0 / 60);
    EXPECT_TRUE(object->activeSelf());
    Platform::PointerEventData tap;
    capture->OnPointerClick(tap);
    capture->OnPointerClick(tap);
    EXPECT_EQ(clicks, 2);
}

TEST_F(GameOverInputCaptureTest, WithoutListenersItSwitchesItselfOffInTheNextFrame) {
    EXPECT_TRUE(object->activeSelf());
    runtime.Frame(1.0 / 60);
    EXPECT_FALSE(object->activeSelf());

    // A listener that leaves turns it off again once it has been shown.
    token = GameOverInputCapture::OnClick.Add([this] { ++clicks; });
    // The listener is already there when the object is switched on, so the next frame leaves it
    // active.
    object->SetActive(true);
    runtime.Frame(1.0 / 60);
    EXPECT_TRUE(object->activeSelf());
    GameOverInputCapture::OnClick.Remove(token);
    token = 0;
    runtime.Frame(1.0 / 60);
    EXPECT_FALSE(object->activeSelf());
}
