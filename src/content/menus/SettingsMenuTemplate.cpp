/*
 * Builds the settings screen: a list panel with rows for music, sound, purchases and version, and
 * beside it a card of log-ins when an online service is present. Build fills the rows first and
 * calls OnlineCard last, which moves the finished panel aside and adds the card to the root.
 * LoginEntry makes one log-in for either service, with the toggle component as its template
 * argument. The look of rows and switches comes from ListPanel and AudioSwitches.
 */
#include "content/menus/SettingsMenuTemplate.h"

#include "content/menus/AudioSwitches.h"
#include "content/menus/ListPanel.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/RestoreTransactionsButton.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "social/FacebookManager.h"
#include "social/GooglePlayManager.h"
#include "social/ui/FacebookLoginButton.h"
#include "social/ui/FacebookLoginRewardUI.h"
#include "social/ui/GooglePlayLoginButton.h"
#include "ui/VersionText.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

namespace {

// One service's log-in on the online card: its caption and the toggle `name` under it.
template <class Toggle>
Toggle& LoginEntry(GameObject& card, const std::string& name, const std::string& row,
                   const std::string& caption, float top) {
    GameObject& entry = W::Node(row, card, W::kTop, {0, -top}, {240, 120});
    W::Label("Caption", entry, W::kTop, {0, 0}, {240, 40}, caption, W::kLabelSize, P::TextDark);
    GameObject& button = W::TextButton(name, entry, W::kTop, {0, -44}, {200, 64}, "Log in",
                                       MenuArt::ButtonStyle::Sun, MenuArt::Icon::None, 28);
    auto& toggle = button.AddComponent<Toggle>();
    toggle.loginText = "Log in";
    toggle.logoutText = "Log out";
    return toggle;
}

// The log-ins of the online services present, on a card right of the settings panel
// (which moves left to make room).
void OnlineCard(GameObject& root, GameObject& panel) {
    // Presence is read once, while the menu is built, so a manager has to exist by then to get its
    // entry. With neither there, the panel keeps its central place and no card is made.
    const bool friends = Zelkor::Social::FacebookManager::instance != nullptr;
    const bool games = Zelkor::Social::GooglePlayManager::instance != nullptr;
    if (!friends && !games) return;
    auto& placed = Platform::RectTransform::Of(panel);
    // Shifts relative to where ListPanel put the panel, so its height on the screen is kept. The
    // panel, 520 wide, then spans -410 to 110 if it began centred, and the card 150 to 450.
    placed.SetAnchoredPosition(placed.anchoredPosition() + Platform::Vector2{-150, 0});
    GameObject& card = W::TitledPanel("OnlinePanel", root, W::kTop, {300, -14}, {300, 440}, "Online");
    W::Slide(card, Edge::Top, Edge::Top);
    // Running offset of the next entry. With both services the first sits at 100 and the second at
    // 270; with only one it sits at 100 in either case.
    float top = 100;
    if (friends) {
        LoginEntry<Zelkor::Social::UI::FacebookLoginButton>(card, "FacebookLoginButton", "FriendsRow",
                                                            "Friends", top);
        // The first log-in's reward while it waits.
        GameObject& hint = W::Node("LoginReward", card, W::kTop, {0, -top - 124}, {240, 40});
        W::Picture("Gem", hint, W::kLeft, {30, 0}, {34, 34}, MenuArt::Gem(34));
        GameObject& text = W::Node("RewardText", hint, W::kLeft, {72, 0}, {160, 40});
        W::AddText(text, "Gems", 26, P::TextDark, Platform::TextAnchor::MiddleLeft, true);
        // The same component goes on the row and on the text inside it; only the one on the text
        // is given a format.
        hint.AddComponent<Zelkor::Social::UI::FacebookLoginRewardUI>();
        text.AddComponent<Zelkor::Social::UI::FacebookLoginRewardUI>().format = "+{0} gems";
        top += 170;
    }
    if (games) {
        LoginEntry<Zelkor::Social::UI::GooglePlayLoginButton>(card, "GooglePlayLoginButton",
                                                              "AchievementsRow", "Achievements", top);
    }
}

}  // namespace

void SettingsMenuTemplate::Build(GameObject& root) {
    // Names the shared backdrop to be shown behind this screen, so none is built here.
    W::Screen(root).sharedPrefabsBehind.emplace_back(MenuBackdrop::kName);
    GameObject& panel = ListPanel::Build(root, "Settings", {520, 440});

    // Rows tall enough for the switches.
    constexpr float kHeight = 74;
    GameObject& music = ListPanel::Row(panel, "MusicRow", 0, "Music", kHeight);
    AudioSwitches::Music(music, W::kRight, {-10, 0});
    GameObject& sound = ListPanel::Row(panel, "SoundRow", 1, "Sound", kHeight);
    AudioSwitches::Sound(sound, W::kRight, {-10, 0});
    // Earlier store purchases back (a new install, a lost save); gone without a store.
    GameObject& purchases = ListPanel::Row(panel, "PurchasesRow", 2, "Purchases", kHeight);
    GameObject& restore = W::TextButton("RestoreTransactionsButton", purchases, W::kRight, {-10, 0},
                                        {170, W::kButtonHeight}, "Restore",
                                        MenuArt::ButtonStyle::Sun, MenuArt::Icon::None, 28);
    // The component gets the whole row, not just its button, so that the caption can go along with
    // it. The pointer must stay valid while the component uses it.
    restore.AddComponent<Zelkor::InAppPurchase::UI::RestoreTransactionsButton>().row = &purchases;
    GameObject& version = ListPanel::Row(panel, "VersionRow", 3, "Version", kHeight);
    ListPanel::Value(version, "Version", "").AddComponent<Zelkor::UI::VersionText>();
    // Comes last because it moves the panel built above.
    OnlineCard(root, panel);
}

}  // namespace Content::Menus
