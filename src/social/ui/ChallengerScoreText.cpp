/*
 * Supplies the challenger's score as a number text. Init keeps a score handed over by the screen,
 * and GetValue prefers it to the board's, but only once the challenger is found on the board.
 */
#include "social/ui/ChallengerScoreText.h"

#include <exception>
#include <string>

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
        // Reading the value has a side effect here: it deactivates the object.
        gameObject().SetActive(false);
        return 0;
    }
    // The optional tells a passed score of 0 from no passed score.
    if (passedScore_) return *passedScore_;
    const GameEngine& engine = *GameEngine::instance;
    return engine.leaderboard.GetScore(engine.challengerId);
}

void ChallengerScoreText::Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    // Cleared first, so a score from an earlier opening cannot outlive a missing or malformed
    // parameter.
    passedScore_.reset();
    if (parameters) {
        if (auto it = parameters->find(GameEngine::CHALLENGER_SCORE_PARAMETER); it != parameters->end()) {
            try {
                std::size_t used = 0;
                const int score = std::stoi(it->second, &used);
                // `stoi` stops at the first character that is not part of the number: "12a" uses 2
                // of 3 characters and is rejected, "120" uses all 3. Empty or out-of-range text
                // throws instead.
                if (used == it->second.size()) passedScore_ = score;
            } catch (const std::exception&) {
                // Not a number: the board's score is shown.
            }
        }
    }
    if (isEnabled && ChallengerOnBoard()) RefreshValue();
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
