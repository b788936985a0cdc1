#include "social/ui/ChallengerScoreText.h"

#include "gameplay/GameEngine.h"
#include "platform/scene/GameObject.h"

namespace Product::UI {

bool ChallengerScoreText::ChallengerOnBoard() {
    const GameEngine* engine = GameEngine::instance;
    return engine != nullptr && !engine->challengerId.empty() &&
           engine->leaderboard.Contains(engine->challengerId);
}

int ChallengerScoreText::GetValue() {
    if (!ChallengerOnBoard()) {
        gameObject().SetActive(false);
        return 0;
    }
    const GameEngine& engine = *GameEngine::instance;
    return engine.leaderboard.GetScore(engine.challengerId);
}

bool ChallengerScoreText::ShouldDraw() {
    return isEnabled && ChallengerOnBoard();
}

void ChallengerScoreText::OnDraw() {
    RefreshValue();
}

void ChallengerScoreText::Awake() {
    StaticNumberText::Awake();
    isEnabled = true;
}

}  // namespace Product::UI
