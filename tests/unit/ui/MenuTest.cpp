/*
 * Pins down the Menu enumeration and the way its names lead to screens. The numbers and names are
 * compared with a fixed table, then each name is used to load the template "Menus/<name>" through
 * the manager. The last test covers the look-up itself: it searches the direct children of a
 * parent, and makes an object from a template when asked to and none is there yet.
 */
#include "ui/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "MenuWorld.h"
#include "state/RemoteConfigManager.h"
#include "utils/EnumUtils.h"

namespace UITest {

// Every menu value with its number and name, in ascending order.
class MenuValues : public MenuWorld {
protected:
    struct Entry {
        int number;
        const char* name;
    };
    // Built once, on first use. The table must stay in ascending order without gaps, since it is
    // compared with EnumValues index by index; a menu added to the enumeration needs its entry
    // here or the size check fails.
    static const std::vector<Entry>& Entries() {
        static const std::vector<Entry> entries = {
            {0, "None"},
            {1, "StartScreenMenu"},
            {2, "GameGuiMenu"},
            {3, "PauseMenu"},
            {4, "GiftMenu"},
            {5, "LotteryMenu"},
            {6, "WeaponsMenu"},
            {7, "MainMenu"},
            {8, "SettingsMenu"},
            {9, "GameOverMenu"},
            {10, "SuitsMenu"},
            {11, "CreditsMenu"},
            {12, "StatisticsMenu"},
            {13, "InterstitialPopupMenu"},
            {14, "StaticAdPopup"},
            {15, "CrossPromoVideoPopup"},
            {16, "ExitPopup"},
            {17, "InformationPopup"},
            {18, "InsufficientFundsPopup_Unused"},
            {19, "RateUsPopup"},
            {20, "FacebookLikeUsPopup"},
            {21, "FacebookLoginGiftPopup"},
            {22, "SaveMePopup"},
            {23, "StarterPackPopup"},
            {24, "GoToShopPopup"},
            {25, "RewardedVideoRewardPopup"},
            {26, "ChallengeFriendPopup"},
            {27, "WinChallengePopup"},
            {28, "InviteFriendPopup"},
            {29, "JoinedFriendsRewardPopup"},
            {30, "DoubleGemsPopup"},
            {31, "CrossPromoImagePopup"},
            {32, "HomeMenu"},
            {33, "UpdateGamePopup"},
            {34, "LevelsMenu"},
            {35, "DailyRewardMenu"},
        };
        return entries;
    }
};

}  // namespace UITest

using UITest::MenuValues;

TEST_F(MenuValues, EveryValueHasItsNumberAndName) {
    const std::vector<Entry>& menus = Entries();
    // Checked while compiling, so a changed underlying type or a separate copy of the enumeration
    // stops the build instead of failing a test.
    static_assert(std::is_same_v<std::underlying_type_t<Menu>, std::int32_t>);
    // The remote configuration offers its popups as these values.
    static_assert(std::is_same_v<Zelkor::State::RemoteConfigManager::Menu, Menu>);
    const std::vector<Menu> values = Zelkor::Utils::EnumUtils::EnumValues<Menu>();
    // Stops the test on a mismatch, because the loop below uses the table's size to index
    // `values`.
    ASSERT_EQ(values.size(), menus.size());
    for (std::size_t i = 0; i < menus.size(); ++i) {
        SCOPED_TRACE(menus[i].name);
        EXPECT_EQ(static_cast<int>(values[i]), menus[i].number);
        EXPECT_EQ(NameOf(values[i]), menus[i].name);
        // Parsing the name must lead back to the same value, so names and values convert both
        // ways.
        EXPECT_EQ(Zelkor::Utils::EnumUtils::ParseEnum<Menu>(menus[i].name), values[i]);
    }
    // A number outside the enumeration has no name, and its text is the number.
    EXPECT_EQ(NameOf(static_cast<Menu>(36)), "36");
}

TEST_F(MenuValues, AValueNamesItsScreenTemplate) {
    // Every menu but the two without a screen loads "Menus/<name>".
    for (const Entry& entry : Entries()) {
        const Menu menu = static_cast<Menu>(entry.number);
        SCOPED_TRACE(entry.name);
        // Gives every value a template, even the two without a screen. Their null result below
        // therefore comes from the manager declining to load them and not from a template that is
        // lacking.
        Screen(menu);
        ZelkorMenu* screen = manager->GetMenu(menu, true);
        if (menu == Menu::None || menu == Menu::InterstitialPopupMenu) {
            EXPECT_EQ(screen, nullptr);
            // Nothing may be left under the canvas either, which a null result alone would not
            // show.
            EXPECT_EQ(Loaded(menu), nullptr);
            continue;
        }
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->gameObject().name(), entry.name);
        EXPECT_EQ(screen->gameObject().parent(), canvasObject);
        EXPECT_FALSE(screen->gameObject().activeSelf());   // loaded inactive
        EXPECT_EQ(manager->GetMenu(menu, false), screen);  // found again, not made twice
    }
}

TEST_F(MenuValues, LookUpsSearchOnlyTheCanvasChildrenAndLoadOnlyWhenAsked) {
    Screen(Menu::MainMenu);
    // The template is there, but with `false` the look-up may not use it, and it must leave
    // nothing behind.
    EXPECT_EQ(manager->GetMenu(Menu::MainMenu, false), nullptr);
    EXPECT_EQ(Loaded(Menu::MainMenu), nullptr);

    // An object of that name deeper down is not the screen.
    Platform::GameObject* holder = Platform::GameObject::Create("Holder", canvasObject);
    // This object has the right name and component but is a grandchild of the canvas, so the
    // search passes it by.
    Platform::GameObject::Create("MainMenu", holder)->AddComponent<ZelkorMenu>();
    EXPECT_EQ(manager->GetMenu(Menu::MainMenu, false), nullptr);

    // Without a template there is nothing to load; a root without a ZelkorMenu is no screen.
    EXPECT_EQ(manager->GetMenu(Menu::PauseMenu, true), nullptr);
    // This template builds a bare object. GetMenu finds no ZelkorMenu on it and returns null, yet
    // the object has been made and stays loaded.
    runtime.RegisterTemplate("Menus/GiftMenu", [](Platform::GameObject&) {});
    EXPECT_EQ(manager->GetMenu(Menu::GiftMenu, true), nullptr);
    EXPECT_NE(Loaded(Menu::GiftMenu), nullptr);

    // The same look-up serves any folder and parent.
    Part("Header");
    // The panel is created without a parent, which shows that the look-up works away from the
    // canvas.
    Platform::GameObject* panel = Platform::GameObject::Create("Panel");
    EXPECT_EQ(UIManager::GetPrefabUnderParent("Gui", "Header", panel, false), nullptr);
    Platform::GameObject* header = UIManager::GetPrefabUnderParent("Gui", "Header", panel, true);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->parent(), panel);
    // Loading is allowed again here, but the header from the call before is found first, so no
    // second one is made.
    EXPECT_EQ(UIManager::GetPrefabUnderParent("Gui", "Header", panel, true), header);
    // With no parent there is nowhere to search or to put the part, so the result is null even
    // though loading is allowed.
    EXPECT_EQ(UIManager::GetPrefabUnderParent("Gui", "Header", nullptr, true), nullptr);
}
