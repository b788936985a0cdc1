/*
 * Maps menu screens and shared interface parts to the functions that build them, and hands those
 * pairs to the runtime under path names. Two constant tables drive the work: Register walks both
 * to form the paths, while Menus and SharedParts read the same rows back, so the lists follow the
 * tables. Button positions are kept apart as a hand-written table of canvas coordinates. Configure
 * copies the root-menu and game-menu lists into a menu manager, independently of the registration.
 */
#include "content/menus/MenuTemplates.h"

#include "ui/ZelkorMenu.h"

#include "content/menus/ChallengeFriendPopupTemplate.h"
#include "content/menus/CreditsMenuTemplate.h"
#include "content/menus/CrossPromoImagePopupTemplate.h"
#include "content/menus/CrossPromoVideoPopupTemplate.h"
#include "content/menus/DailyRewardArt.h"
#include "content/menus/DailyRewardMenuTemplate.h"
#include "content/menus/DailyRewardSlot.h"
#include "content/menus/DoubleGemsPopupTemplate.h"
#include "content/menus/ExitPopupTemplate.h"
#include "content/menus/FacebookLikeUsPopupTemplate.h"
#include "content/menus/FacebookLoginGiftPopupTemplate.h"
#include "content/menus/GameGuiMenuTemplate.h"
#include "content/menus/GameOverMenuTemplate.h"
#include "content/menus/GiftMenuTemplate.h"
#include "content/menus/GoToShopPopupTemplate.h"
#include "content/menus/LotteryMenuTemplate.h"
#include "content/menus/InformationPopupTemplate.h"
#include "content/menus/InviteFriendPopupTemplate.h"
#include "content/menus/JoinedFriendsRewardPopupTemplate.h"
#include "content/menus/LevelsMenuTemplate.h"
#include "content/menus/MainMenuTemplate.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/PauseMenuTemplate.h"
#include "content/menus/RateUsPopupTemplate.h"
#include "content/menus/RewardedVideoEntry.h"
#include "content/menus/RewardedVideoRewardPopupTemplate.h"
#include "content/menus/SaveMePopupTemplate.h"
#include "content/menus/SettingsMenuTemplate.h"
#include "content/menus/StarterPackItemPart.h"
#include "content/menus/StarterPackPopupTemplate.h"
#include "content/menus/StartScreenMenuTemplate.h"
#include "content/menus/StaticAdPopupTemplate.h"
#include "content/menus/ShopArt.h"
#include "content/menus/StatisticsMenuTemplate.h"
#include "content/menus/SuitsMenuTemplate.h"
#include "content/menus/TutorialOverlay.h"
#include "content/menus/UpdateGamePopupTemplate.h"
#include "content/menus/WeaponsMenuTemplate.h"
#include "content/menus/WinChallengePopupTemplate.h"
#include "platform/scene/Runtime.h"
#include "ui/UIManager.h"
#include "utils/EnumNames.h"

namespace Content::Menus {

using Zelkor::UI::Menu;

namespace {

// Ties a menu to its builder. The template path is not stored, because Register derives it from
// the enum value, so the enumerator's text is part of the path and renaming it changes the path.
struct Screen {
    Menu menu;
    // A plain function pointer, so a builder has to be a static member or free function without
    // captured state; it receives the object to fill by reference.
    void (*build)(Platform::GameObject&);
};

// Register and Menus both go through these rows in order, so adding a row registers the screen and
// lists it at once. Keep one row per menu: a second row for the same menu would produce the same
// path again and a duplicate in Menus.
constexpr Screen kScreens[] = {
    {Menu::StartScreenMenu, &StartScreenMenuTemplate::Build},
    {Menu::MainMenu, &MainMenuTemplate::Build},
    {Menu::GameGuiMenu, &GameGuiMenuTemplate::Build},
    {Menu::PauseMenu, &PauseMenuTemplate::Build},
    {Menu::GameOverMenu, &GameOverMenuTemplate::Build},
    {Menu::SettingsMenu, &SettingsMenuTemplate::Build},
    {Menu::StatisticsMenu, &StatisticsMenuTemplate::Build},
    {Menu::CreditsMenu, &CreditsMenuTemplate::Build},
    {Menu::ExitPopup, &ExitPopupTemplate::Build},
    {Menu::InformationPopup, &InformationPopupTemplate::Build},
    {Menu::SaveMePopup, &SaveMePopupTemplate::Build},
    {Menu::DailyRewardMenu, &DailyRewardMenuTemplate::Build},
    {Menu::GiftMenu, &GiftMenuTemplate::Build},
    {Menu::LotteryMenu, &LotteryMenuTemplate::Build},
    {Menu::WeaponsMenu, &WeaponsMenuTemplate::Build},
    {Menu::SuitsMenu, &SuitsMenuTemplate::Build},
    {Menu::GoToShopPopup, &GoToShopPopupTemplate::Build},
    {Menu::StarterPackPopup, &StarterPackPopupTemplate::Build},
    {Menu::DoubleGemsPopup, &DoubleGemsPopupTemplate::Build},
    {Menu::ChallengeFriendPopup, &ChallengeFriendPopupTemplate::Build},
    {Menu::WinChallengePopup, &WinChallengePopupTemplate::Build},
    {Menu::UpdateGamePopup, &UpdateGamePopupTemplate::Build},
    {Menu::RateUsPopup, &RateUsPopupTemplate::Build},
    {Menu::FacebookLikeUsPopup, &FacebookLikeUsPopupTemplate::Build},
    {Menu::CrossPromoVideoPopup, &CrossPromoVideoPopupTemplate::Build},
    {Menu::LevelsMenu, &LevelsMenuTemplate::Build},
    {Menu::StaticAdPopup, &StaticAdPopupTemplate::Build},
    {Menu::RewardedVideoRewardPopup, &RewardedVideoRewardPopupTemplate::Build},
    {Menu::CrossPromoImagePopup, &CrossPromoImagePopupTemplate::Build},
    {Menu::FacebookLoginGiftPopup, &FacebookLoginGiftPopupTemplate::Build},
    {Menu::InviteFriendPopup, &InviteFriendPopupTemplate::Build},
    {Menu::JoinedFriendsRewardPopup, &JoinedFriendsRewardPopupTemplate::Build},
};

// Unlike a screen, a part has no Menu value, so its row carries the name text that ends its path.
struct Part {
    const char* name;
    void (*build)(Platform::GameObject&);
};

// The names come from constants of the part classes, so a path built here stays in step with other
// code that uses the same constant. One row takes kMainMenuPart and BuildMainMenuPart, as a class
// may name its part and builder differently from the usual kName and Build.
constexpr Part kParts[] = {
    {MenuBackdrop::kName, &MenuBackdrop::Build},
    {TutorialOverlay::kName, &TutorialOverlay::Build},
    {DailyRewardSlot::kName, &DailyRewardSlot::Build},
    {StarterPackItemPart::kName, &StarterPackItemPart::Build},
    {RewardedVideoEntry::kMainMenuPart, &RewardedVideoEntry::BuildMainMenuPart},
};

}  // namespace

// Passes on builder pointers without calling any builder itself.
void MenuTemplates::Register(Platform::Runtime& runtime) {
    for (const Screen& screen : kScreens) {
        // The path is the menus folder, a slash and the enumerator's text: Menu::PauseMenu becomes
        // "Menus/PauseMenu".
        runtime.RegisterTemplate(std::string(Zelkor::UI::UIManager::MENUS_FOLDER) + "/" +
                                     std::string(Zelkor::Utils::EnumText(screen.menu)),
                                 screen.build);
    }
    for (const Part& part : kParts) {
        // Converting the folder to std::string first makes each + a string join; the part name, a
        // plain char pointer, is then appended. The first row gives "Gui/MenuBackdrop", the same
        // text as MenuBackdrop::kPath.
        runtime.RegisterTemplate(
            std::string(Zelkor::UI::ZelkorMenu::SHARED_PREFABS_FOLDER) + "/" + part.name,
            part.build);
    }
    // The two art classes take no runtime argument and have no row in either table, so these
    // direct calls are what brings them in.
    DailyRewardArt::Register();
    ShopArt::Register();
    // The level map's pointer is built by a second function of LevelsMenuTemplate and goes into
    // the same folder as the parts above, so its name must differ from theirs.
    runtime.RegisterTemplate(std::string(Zelkor::UI::ZelkorMenu::SHARED_PREFABS_FOLDER) + "/" +
                                 LevelsMenuTemplate::kPointerName,
                             &LevelsMenuTemplate::BuildPointer);
}

// Returns a new vector in table order, which the caller may change without affecting the table.
std::vector<Menu> MenuTemplates::Menus() {
    std::vector<Menu> menus;
    for (const Screen& screen : kScreens) menus.push_back(screen.menu);
    return menus;
}

// Gives bare names without the folder, such as "MenuBackdrop"; a caller that needs the template
// path has to put the shared folder and a slash in front.
std::vector<std::string> MenuTemplates::SharedParts() {
    std::vector<std::string> names;
    for (const Part& part : kParts) names.emplace_back(part.name);
    return names;
}

// Button names repeat between screens ("BackButton" appears under several), so a lookup has to
// match menu and name together. Rows of one menu are not all adjacent either: MainMenu's are
// spread over the list, so a search must not stop at the first change of menu.
const std::vector<MenuTemplates::ButtonSpot>& MenuTemplates::ButtonSpots() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The centres are literals, not read from the templates, so moving a button in its
    // template means changing its row here too. As y grows upwards, the PauseButton at {906, 488}
    // lies 54 units from the right edge and 52 from the top of the 960 x 540 canvas; at a canvas
    // scale of 2 its pixel position is (1812, 976).
    static const std::vector<ButtonSpot> spots = {
        {Menu::StartScreenMenu, "StartButton", {480, 144}},
        {Menu::MainMenu, "PlayButton", {221, 324}},
        {Menu::MainMenu, "SettingsButton", {221, 228}},
        {Menu::MainMenu, "StatisticsButton", {221, 148}},
        {Menu::MainMenu, "CreditsButton", {221, 68}},
        {Menu::GameGuiMenu, "PauseButton", {906, 488}},
        {Menu::PauseMenu, "ResumeButton", {480, 297}},
        {Menu::PauseMenu, "HomeButton", {480, 206}},
        {Menu::PauseMenu, "MusicButton", {358, 115}},
        {Menu::PauseMenu, "SoundButton", {530, 115}},
        {Menu::GameOverMenu, "PlayAgainButton", {372, 106}},
        {Menu::GameOverMenu, "HomeButton", {623, 106}},
        {Menu::SettingsMenu, "MusicButton", {664, 393}},
        {Menu::SettingsMenu, "SoundButton", {664, 309}},
        {Menu::SettingsMenu, "RestoreTransactionsButton", {615, 225}},
        {Menu::SettingsMenu, "BackButton", {480, 49}},
        {Menu::StatisticsMenu, "BackButton", {480, 49}},
        {Menu::CreditsMenu, "BackButton", {480, 49}},
        {Menu::ExitPopup, "ExitNoButton", {370, 193}},
        {Menu::ExitPopup, "ExitYesButton", {590, 193}},
        {Menu::InformationPopup, "OkButton", {480, 168}},
        {Menu::SaveMePopup, "SaveMeButton", {480, 208}},
        {Menu::SaveMePopup, "NoThanksButton", {480, 112}},
        {Menu::DailyRewardMenu, "GrantDailyRewardButton", {480, 68}},
        {Menu::MainMenu, "GiftButton", {817, 76}},
        {Menu::GiftMenu, "GetGiftButton", {480, 170}},
        {Menu::GiftMenu, "BackButton", {480, 49}},
        {Menu::MainMenu, "LotteryButton", {832, 308}},
        {Menu::LotteryMenu, "StartLotteryButton", {780, 66}},
        {Menu::LotteryMenu, "AbortButton", {130, 60}},
        {Menu::MainMenu, "WeaponsButton", {471, 78}},
        {Menu::MainMenu, "SuitsButton", {609, 78}},
        {Menu::GameOverMenu, "WeaponsButton", {102, 206}},
        {Menu::GameOverMenu, "SuitsButton", {102, 80}},
        {Menu::WeaponsMenu, "BackButton", {114, 52}},
        {Menu::SuitsMenu, "BackButton", {114, 52}},
        {Menu::GoToShopPopup, "ShopButton", {370, 106}},
        {Menu::GoToShopPopup, "CloseButton", {600, 106}},
        {Menu::MainMenu, "StarterPackButton", {615, 396}},
        {Menu::MainMenu, "DoubleGemsButton", {650, 490}},
        {Menu::StarterPackPopup, "StarterPackBuyButton", {370, 105}},
        {Menu::StarterPackPopup, "StarterPackCloseButton", {655, 105}},
        {Menu::DoubleGemsPopup, "DoubleGemsBuyButton", {370, 120}},
        {Menu::DoubleGemsPopup, "DoubleGemsCloseButton", {655, 120}},
        {Menu::ChallengeFriendPopup, "PlayButton", {480, 155}},
        {Menu::ChallengeFriendPopup, "CloseButton", {744, 435}},
        {Menu::WinChallengePopup, "ContinueButton", {480, 130}},
        {Menu::WinChallengePopup, "CloseButton", {754, 460}},
        {Menu::UpdateGamePopup, "UpdateButton", {600, 178}},
        {Menu::UpdateGamePopup, "LaterButton", {350, 178}},
        {Menu::RateUsPopup, "RateButton", {600, 163}},
        {Menu::RateUsPopup, "LaterButton", {350, 163}},
        {Menu::FacebookLikeUsPopup, "LikeButton", {600, 178}},
        {Menu::FacebookLikeUsPopup, "LaterButton", {350, 178}},
        {Menu::CrossPromoVideoPopup, "CloseButton", {694, 380}},
        {Menu::LevelsMenu, "PlayButton", {480, 60}},
        {Menu::LevelsMenu, "BackButton", {136, 56}},
        {Menu::GameOverMenu, "LevelsButton", {853, 72}},
        {Menu::RewardedVideoRewardPopup, "OkButton", {480, 166}},
        {Menu::CrossPromoImagePopup, "OpenButton", {480, 126}},
        {Menu::CrossPromoImagePopup, "CloseButton", {734, 460}},
        // Their main buttons show only with a social network.
        {Menu::FacebookLoginGiftPopup, "LaterButton", {350, 168}},
        {Menu::InviteFriendPopup, "LaterButton", {350, 178}},
        {Menu::JoinedFriendsRewardPopup, "OkButton", {480, 156}},
    };
    return spots;
}

// PauseMenu is left out, so opening it does not start the history afresh and the run's screen can
// remain behind it as the place to return to.
std::vector<Menu> MenuTemplates::RootMenus() {
    return {Menu::StartScreenMenu, Menu::MainMenu, Menu::GameGuiMenu, Menu::GameOverMenu};
}

// Overlaps with the root menus but is a separate choice: GameGuiMenu and GameOverMenu are in both,
// PauseMenu and LotteryMenu keep the world visible without being roots, and StartScreenMenu and
// MainMenu are roots without it.
std::vector<Menu> MenuTemplates::ShowGameMenus() {
    return {Menu::GameGuiMenu, Menu::PauseMenu, Menu::GameOverMenu, Menu::LotteryMenu};
}

// Assigns whole lists, so entries the manager held before are replaced rather than added to;
// calling it again gives the same result.
void MenuTemplates::Configure(Zelkor::UI::UIManager& manager) {
    manager.rootMenus = RootMenus();
    manager.showGameMenus = ShowGameMenus();
}

}  // namespace Content::Menus
