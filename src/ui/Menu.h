/*
 * Gives each menu a fixed number and the text of its identifier. The enum sets the numbers, and
 * the EnumNames specialisation pairs each value with its spelling. The two lists are kept in step
 * by hand: a new menu needs an enumerator and a row, and a renamed one needs its row, template and
 * screen object renamed with it.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "utils/EnumNames.h"

namespace Zelkor::UI {

// Every menu and popup of the game. A value's name is also the name of its screen
// template ("Menus/<name>") and of the screen object under the UI canvas. The numbers are
// stored (32-bit) and must not change.
enum class Menu : std::int32_t {
    // Doubles as "no menu": MenuButton builds no menu action for it, and MenuExcluder takes it as
    // the current menu when there is no manager.
    None = 0,
    StartScreenMenu = 1,
    GameGuiMenu = 2,
    PauseMenu = 3,
    GiftMenu = 4,
    LotteryMenu = 5,
    WeaponsMenu = 6,
    MainMenu = 7,
    SettingsMenu = 8,
    GameOverMenu = 9,
    SuitsMenu = 10,
    CreditsMenu = 11,
    StatisticsMenu = 12,
    // Stands for the interstitial popup on screen between two menus; it has no template.
    InterstitialPopupMenu = 13,
    StaticAdPopup = 14,
    CrossPromoVideoPopup = 15,
    ExitPopup = 16,
    InformationPopup = 17,
    // Keeps its place so that 18 is not given to another menu while stored data may still hold it.
    InsufficientFundsPopup_Unused = 18,
    RateUsPopup = 19,
    FacebookLikeUsPopup = 20,
    FacebookLoginGiftPopup = 21,
    SaveMePopup = 22,
    StarterPackPopup = 23,
    GoToShopPopup = 24,
    RewardedVideoRewardPopup = 25,
    ChallengeFriendPopup = 26,
    WinChallengePopup = 27,
    InviteFriendPopup = 28,
    JoinedFriendsRewardPopup = 29,
    DoubleGemsPopup = 30,
    CrossPromoImagePopup = 31,
    // Full menus and popups are mixed in the numbering from here on, so a range test on the number
    // can't tell one kind from the other.
    HomeMenu = 32,
    UpdateGamePopup = 33,
    LevelsMenu = 34,
    // The next new value takes 36; inserting one earlier must not shift the numbers that follow.
    DailyRewardMenu = 35,
};

}  // namespace Zelkor::UI

namespace Zelkor::Utils {

// A specialisation has to belong to the namespace of its primary template, hence the switch to
// Utils. Defining it beside the enum means that code including Menu also sees its names.
template <>
struct EnumNames<UI::Menu> {
    using M = UI::Menu;
    // Nothing here checks the rows against the enum, so a forgotten or misspelt row still
    // compiles.
    static constexpr std::pair<M, std::string_view> entries[] = {
        {M::None, "None"},
        {M::StartScreenMenu, "StartScreenMenu"},
        {M::GameGuiMenu, "GameGuiMenu"},
        {M::PauseMenu, "PauseMenu"},
        {M::GiftMenu, "GiftMenu"},
        {M::LotteryMenu, "LotteryMenu"},
        {M::WeaponsMenu, "WeaponsMenu"},
        {M::MainMenu, "MainMenu"},
        {M::SettingsMenu, "SettingsMenu"},
        {M::GameOverMenu, "GameOverMenu"},
        {M::SuitsMenu, "SuitsMenu"},
        {M::CreditsMenu, "CreditsMenu"},
        {M::StatisticsMenu, "StatisticsMenu"},
        {M::InterstitialPopupMenu, "InterstitialPopupMenu"},
        {M::StaticAdPopup, "StaticAdPopup"},
        {M::CrossPromoVideoPopup, "CrossPromoVideoPopup"},
        {M::ExitPopup, "ExitPopup"},
        {M::InformationPopup, "InformationPopup"},
        {M::InsufficientFundsPopup_Unused, "InsufficientFundsPopup_Unused"},
        {M::RateUsPopup, "RateUsPopup"},
        {M::FacebookLikeUsPopup, "FacebookLikeUsPopup"},
        {M::FacebookLoginGiftPopup, "FacebookLoginGiftPopup"},
        {M::SaveMePopup, "SaveMePopup"},
        {M::StarterPackPopup, "StarterPackPopup"},
        {M::GoToShopPopup, "GoToShopPopup"},
        {M::RewardedVideoRewardPopup, "RewardedVideoRewardPopup"},
        {M::ChallengeFriendPopup, "ChallengeFriendPopup"},
        {M::WinChallengePopup, "WinChallengePopup"},
        {M::InviteFriendPopup, "InviteFriendPopup"},
        {M::JoinedFriendsRewardPopup, "JoinedFriendsRewardPopup"},
        {M::DoubleGemsPopup, "DoubleGemsPopup"},
        {M::CrossPromoImagePopup, "CrossPromoImagePopup"},
        {M::HomeMenu, "HomeMenu"},
        {M::UpdateGamePopup, "UpdateGamePopup"},
        {M::LevelsMenu, "LevelsMenu"},
        {M::DailyRewardMenu, "DailyRewardMenu"},
    };
};

}  // namespace Zelkor::Utils
