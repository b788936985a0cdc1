/*
 * Ties the lottery object's visibility to this component being enabled or disabled.
 */
#include "economy/ui/LotteryMenu.h"

#include "gameplay/GameImpl.h"
#include "platform/scene/GameObject.h"

namespace Product::UI {

void LotteryMenu::OnEnable() {
    GameImpl* run = GameImpl::instance;
    // A lottery that is already active is left alone, so it is not shown a second time.
    if (run != nullptr && run->lottery != nullptr && !run->lottery->activeSelf())
        run->ShowLottery();
}

void LotteryMenu::OnDisable() {
    GameImpl* run = GameImpl::instance;
    if (run != nullptr && run->lottery != nullptr) run->lottery->SetActive(false);
}

}  // namespace Product::UI
