#pragma once

#include "ui/TimeText.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/GiftMenu", over the menu backdrop: the GiftMenu on the root with its animator
// (states "Closed" and "Opened", the flag "Opened"), and the panel "Panel" (title "Free
// gift") holding
//   "GetGift"   the wrapped box "Box" and either "Offer" (while the gift is ready: the
//               "GetGiftButton") or "Waiting" (the wait, "WaitTimer")
//   "GotGift"   the opened box "OpenBox", the gems paid ("Amount") and the wait for the
//               next gift ("NextGiftTimer")
// and "BackButton" under it.
class GiftMenuTemplate {
public:
    static constexpr const char* kPath = "Menus/GiftMenu";
    static void Build(Platform::GameObject& root);

    // The wait for a gift as the screens show it: "42 s", "14 min", "3 h 05 min".
    static void SetWaitFormats(Zelkor::UI::TimeText& text);
};

}  // namespace Content::Menus
