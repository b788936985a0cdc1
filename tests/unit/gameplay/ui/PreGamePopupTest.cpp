/*
 * Checks that closing the popup that holds a PreGamePopup starts a run, once for each time it was
 * shown. The popups are opened and closed through the menu manager, and `state->Games` counts the
 * runs.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RunControlsWorld.h"
#include "gameplay/ui/PreGamePopup.h"

using Zelkor::Gameplay::UI::PreGamePopup;

namespace {

class PreGamePopupTest : public RunControlsTest::RunControlsWorld {
protected:
    PreGamePopupTest() {
        Screen(Menu::MainMenu);
        Screen(Menu::StarterPackPopup, [](GameObject& root) {
            GameObject::Create("Offer", &root)->AddComponent<PreGamePopup>();
        });
        Screen(Menu::RateUsPopup);
        manager->MoveMenuIn(Menu::MainMenu);
    }
    PreGamePopup* Component() const {
        return Loaded(Menu::StarterPackPopup)->GetComponentInChildren<PreGamePopup>(true);
    }
};

}  // namespace

TEST_F(PreGamePopupTest, ClosingThePopupStartsTheRun) {
    manager->ShowPopup(Menu::StarterPackPopup, std::nullopt, false);
    manager->ShowPopup(Menu::RateUsPopup, std::nullopt, false);
    Frames(1);
    // Nobody sets this field in the test: the component, which sits on a child of the screen, has
    // found out for itself which popup it belongs to.
    EXPECT_EQ(Component()->popup, Menu::StarterPackPopup);

    // Another popup going away starts nothing.
    manager->HidePopup(Menu::RateUsPopup, false);
    Settle();
    EXPECT_FALSE(RunExists());

    manager->HidePopup(Menu::StarterPackPopup, false);
    // Checked without a frame in between, so the run must start as the hide is announced and not
    // when the popup has finished leaving.
    EXPECT_TRUE(RunExists());
    EXPECT_EQ(state->Games, 1u);
    Settle();
    EXPECT_FALSE(Shown(Menu::StarterPackPopup));
}

TEST_F(PreGamePopupTest, ItStartsOneRunPerShowing) {
    manager->ShowPopup(Menu::StarterPackPopup, std::nullopt, false);
    Frames(1);
    manager->HidePopup(Menu::StarterPackPopup, false);
    Settle();
    EXPECT_EQ(state->Games, 1u);

    // Hiding a popup that is not open still announces it; the closed popup does not hear.
    manager->HidePopup(Menu::StarterPackPopup, false);
    Settle();
    EXPECT_EQ(state->Games, 1u);

    // Showing the popup again makes it listen again, so this second closing brings the count to 2.
    manager->ShowPopup(Menu::StarterPackPopup, std::nullopt, false);
    Frames(1);
    manager->HidePopup(Menu::StarterPackPopup, false);
    Settle();
    EXPECT_EQ(state->Games, 2u);
}
