#include "economy/ui/GameHighscore.h"

#include <cstdint>

#include "economy/ui/UIStateValues.h"
#include "gameplay/GameEngine.h"
#include "gameplay/world/LevelsConfig.h"
#include "state/GameState.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"

namespace Product::UI {

bool GameHighscore::HasChallenger() {
    GameEngine* engine = GameEngine::instance;
    const Zelkor::GameState* state = UIStateValues::State();
    // Without a level table there is no current level for the challenger to be in.
    if (engine == nullptr || state == nullptr || LevelsConfig::instance == nullptr) return false;
    // Asking for the score first: it forgets a challenger that has left the board.
    const int challengerScore = engine->challengerScore();
    return static_cast<std::int64_t>(challengerScore) >
               static_cast<std::int64_t>(state->Highscore) &&
           !engine->challengerId.empty() && LevelsConfig::IsScoreInCurrentLevel(challengerScore);
}

bool GameHighscore::ShouldDraw() {
    if (!DrawableBase::ShouldDraw() || UIStateValues::HighscoreBroken()) return false;
    using Zelkor::UI::Menu;
    const Zelkor::UI::UIManager* manager = Zelkor::UI::UIManager::instance;
    const Menu current = manager != nullptr ? manager->currentMenu : Menu::None;
    if (current == Menu::LevelsMenu || current == Menu::GameOverMenu) return true;
    const Zelkor::GameState* state = UIStateValues::State();
    const bool furthestLevel = state != nullptr && state->CurrentLevel == state->LastLevel;
    return furthestLevel && !HasChallenger();
}

}  // namespace Product::UI
