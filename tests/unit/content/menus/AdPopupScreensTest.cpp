/*
 * Shows two ad popups through the menu manager, presses their buttons and checks the text, the
 * address opened and that no popup is left. The fixture swaps the device's URL launcher for a
 * lambda that only records the address, so a press opens nothing outside the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuScreensWorld.h"
#include "platform/device/Device.h"
#include "platform/settings/Settings.h"

namespace MenuScreenTests {

class AdPopupScreens : public MenuScreensWorld {
protected:
    AdPopupScreens() {
        Open(Menu::MainMenu);
        Platform::Device::SetUrlLauncher([this](const std::string& url) {
            opened = url;
            return true;
        });
    }
    ~AdPopupScreens() override {
        // The launcher holds `this`, so it is removed before the fixture goes; the settings are
        // shared too and would carry the promo host into later tests.
        Platform::Device::SetUrlLauncher({});
        Platform::Settings::Current() = Platform::Settings();
    }
    std::string opened;
};

TEST_F(AdPopupScreens, TheRewardPopupTellsTheGemsPaidAndItsOkClosesIt) {
    manager->ShowPopup(Menu::RewardedVideoRewardPopup, Zelkor::UI::MenuParameters{{"reward", "80"}},
                       true);
    Settle();
    EXPECT_EQ(TextOf(Menu::RewardedVideoRewardPopup, "RewardText"), "You got 80 gems!");
    Tap(Menu::RewardedVideoRewardPopup, "OkButton");
    Settle();
    EXPECT_TRUE(manager->popups.empty());
}

TEST_F(AdPopupScreens, TheCrossPromotionPopupOpensItsPageAndCloses) {
    // This host becomes the start of the address expected below.
    Platform::Settings::Current().LoadText(R"({"cross_promotion_host": "promo.example"})");
    manager->ShowPopup(Menu::CrossPromoImagePopup, std::nullopt, true);
    Settle();
    // Its picture is not here (nothing serves it): hidden.
    EXPECT_FALSE(Shown(Menu::CrossPromoImagePopup, "CrossPromoImage"));
    Frames(1);
    Tap(Menu::CrossPromoImagePopup, "OpenButton");
    Settle();
    EXPECT_EQ(opened, "http://promo.example/games/mirkzal/cp/popuptarget.html");
    EXPECT_TRUE(manager->popups.empty());
}

}  // namespace MenuScreenTests
