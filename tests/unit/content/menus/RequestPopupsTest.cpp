// The requests between menus as a player meets them: each main button opens its page
// (recorded, never a browser), remembers what the game keeps of it and closes the popup;
// "Later" only closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScreensWorld.h"
#include "platform/device/Device.h"
#include "platform/settings/Settings.h"
#include "state/GameState.h"

namespace MenuScreenTests {

// Walks three popups through one table of cases. The fixture puts known page addresses in the
// settings and replaces the device's URL launcher with a recorder, so a tap shows up in `opened`.
// The test then compares that list, the popup's visibility and the remembered flag after each
// press.
class RequestPopups : public MenuScreensWorld {
protected:
    RequestPopups() {
        Platform::Settings::Current().LoadText(
            R"({"store_url": "https://store.example/mirkzal",)"
            R"( "social_page_url": "https://social.example/mirkzal"})");
        Platform::Device::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~RequestPopups() override {
        // The recorder captures `this`, so it must be replaced before the fixture and its `opened`
        // list are destroyed.
        Platform::Device::SetUrlLauncher({});
        Platform::Settings::Current().LoadText(R"({"store_url": "", "social_page_url": ""})");
    }

    std::vector<std::string> opened;
};

TEST_F(RequestPopups, TheMainButtonOpensItsPageAndLaterOnlyCloses) {
    struct Case {
        Menu popup;
        const char* button;
        const char* url;
        // A pointer to member lets one loop check a different flag for each popup; null skips that
        // check.
        bool Zelkor::GameState::*kept;  // what the game remembers, or null
    };
    const Case cases[] = {
        {Menu::RateUsPopup, "RateButton", "https://store.example/mirkzal",
         &Zelkor::GameState::RatedGame},
        {Menu::UpdateGamePopup, "UpdateButton", "https://store.example/mirkzal", nullptr},
        {Menu::FacebookLikeUsPopup, "LikeButton", "https://social.example/mirkzal",
         &Zelkor::GameState::OpenedFacebook},
    };
    Open(Menu::MainMenu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // "Later" goes first because the flag is not reset between presses: it must still be false
        // here, and only the main button's press may turn it true.
        for (const char* pressed : {"LaterButton", c.button}) {
            opened.clear();
            manager->ShowPopup(c.popup, std::nullopt, false);
            Settle();
            ASSERT_TRUE(manager->IsPopupShown(c.popup));
            Tap(c.popup, pressed);
            Settle();
            EXPECT_FALSE(manager->IsPopupShown(c.popup)) << pressed;
            const bool main = std::string(pressed) == c.button;
            // Comparing whole lists also fails a page opened twice, or opened by "Later".
            EXPECT_EQ(opened, main ? std::vector<std::string>{c.url} : std::vector<std::string>{});
            if (c.kept != nullptr) {
                EXPECT_EQ(state.get()->*c.kept, main) << pressed;
            }
        }
    }
}

}  // namespace MenuScreenTests
