/*
 * Opens the achievements screen on a click; one availability test decides both whether the button
 * is drawn and whether the click does anything.
 */
#include "social/ui/AchievementsButton.h"

#include "platform/services/GamesService.h"
#include "social/GooglePlayManager.h"

namespace Zelkor::Social::UI {

void AchievementsButton::SocialAction() {
    if (GamesAvailable()) GooglePlayManager::instance->Service()->ShowAchievementsScreen();
}

bool AchievementsButton::ShouldDraw() { return GamesAvailable(); }

}  // namespace Zelkor::Social::UI
