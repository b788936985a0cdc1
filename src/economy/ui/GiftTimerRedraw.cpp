/*
 * Links a group to the gift timer beside it, from Watch until Stop.
 */
#include "economy/ui/GiftTimerRedraw.h"

#include "economy/ui/FreeCoinsTimerText.h"
#include "platform/scene/GameObject.h"
#include "ui/ZelkorMenu.h"

namespace Product::UI {

void GiftTimerRedraw::Watch(Platform::GameObject& group) {
    // Drops any earlier subscription first, as its token is about to be overwritten.
    Stop();
    Platform::GameObject* parent = group.parent();
    if (parent == nullptr) return;
    timer_ = parent->GetComponentInChildren<FreeCoinsTimerText>(true);
    if (timer_ == nullptr) return;
    // The listener keeps a plain pointer, so Stop must be called before the group is gone.
    Platform::GameObject* target = &group;
    timeoutToken_ =
        timer_->OnTimeout.Add([target] { Zelkor::UI::ZelkorMenu::DrawIfNeeded(*target); });
}

// Does nothing when not watching, so it can be called repeatedly.
void GiftTimerRedraw::Stop() {
    if (timer_ != nullptr && timeoutToken_ != 0) timer_->OnTimeout.Remove(timeoutToken_);
    timer_ = nullptr;
    timeoutToken_ = 0;
}

}  // namespace Product::UI
