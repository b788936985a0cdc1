#include "content/menus/SettingsMenuTemplate.h"

#include "content/menus/AudioSwitches.h"
#include "content/menus/ListPanel.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/RestoreTransactionsButton.h"
#include "platform/scene/GameObject.h"
#include "ui/VersionText.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using W = MenuWidgets;

void SettingsMenuTemplate::Build(GameObject& root) {
    W::Screen(root).sharedPrefabsBehind.emplace_back(MenuBackdrop::kName);
    GameObject& panel = ListPanel::Build(root, "Settings", {520, 440});

    // Rows tall enough for the switches.
    constexpr float kHeight = 76;
    GameObject& music = ListPanel::Row(panel, "MusicRow", 0, "Music", kHeight);
    AudioSwitches::Music(music, W::kRight, {-10, 0});
    GameObject& sound = ListPanel::Row(panel, "SoundRow", 1, "Sound", kHeight);
    AudioSwitches::Sound(sound, W::kRight, {-10, 0});
    // Earlier store purchases back (a new install, a lost save); gone without a store.
    GameObject& purchases = ListPanel::Row(panel, "PurchasesRow", 2, "Purchases", kHeight);
    GameObject& restore = W::TextButton("RestoreTransactionsButton", purchases, W::kRight,
                                        {-10, 0}, {170, W::kButtonHeight}, "Restore",
                                        MenuArt::ButtonStyle::Sun, MenuArt::Icon::None, 28);
    restore.AddComponent<Zelkor::InAppPurchase::UI::RestoreTransactionsButton>().row = &purchases;
    GameObject& version = ListPanel::Row(panel, "VersionRow", 3, "Version", kHeight);
    ListPanel::Value(version, "Version", "").AddComponent<Zelkor::UI::VersionText>();
}

}  // namespace Content::Menus
