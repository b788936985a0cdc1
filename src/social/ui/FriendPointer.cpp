/*
 * Places one leaderboard entry's marker along the level map and slides the player's from the
 * previous high score to the present one. OnDraw fills the frame, picture and name and fixes both
 * ends of the slide; Update moves the marker and finally stores the new high score in the engine,
 * where the next draw starts. OnDraw uses the engine unchecked, so it must follow a ShouldDraw
 * that returned true.
 */
#include "social/ui/FriendPointer.h"

#include <algorithm>
#include <cmath>

#include "gameplay/GameEngine.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "social/FakeChallengersManager.h"
#include "social/ui/ChallengerNameText.h"
#include "social/ui/LeaderboardProfilePicture.h"
#include "state/GameState.h"

namespace Product::UI {

float FriendPointer::GetXFromProgress(float progress) const {
    const float a = progress - 1;
    // Whole progress lands on a level button's centre. With level1X 100, distance 80 and button
    // width 40, progress 2 gives 100 + 1 * 120 = 220.
    if (std::floor(progress) == progress) {
        return static_cast<float>(
            level1X + static_cast<int>(a * static_cast<float>(levelsXDistance + levelButtonWidth)));
    }
    // Fractions run across the gap between two buttons, from one's right edge to the next one's
    // left. With the same numbers, progress 2.5 gives 1.5 * 80 + 120 + 40 = 280, midway between
    // the edges at 240 and 320.
    return a * static_cast<float>(levelsXDistance) +
           static_cast<float>(level1X + levelButtonWidth / 2) +
           static_cast<float>(levelButtonWidth * static_cast<int>(a));
}

std::string FriendPointer::PlateName(const std::string& id, bool player) {
    // The player is "You" (the default player's name) under any id.
    if (player && FakeChallengersManager::instance != nullptr &&
        !FakeChallengersManager::instance->defaultPlayerName.empty()) {
        return FakeChallengersManager::instance->defaultPlayerName;
    }
    // The empty fallback lets OnDraw recognise a missing name and leave the text as it is.
    return ChallengerNameText::NameOf(id, "");
}

bool FriendPointer::ShouldDraw() {
    const GameEngine* engine = GameEngine::instance;
    return DrawableBase::ShouldDraw() && engine != nullptr && index >= 0 &&
           index < engine->leaderboard.Count();
}

void FriendPointer::OnDraw() {
    GameEngine& engine = *GameEngine::instance;
    // Worked out on each draw, because the player's rank can change while `index` stays the same.
    isPlayer = index == engine.leaderboard.GetPlayerRank();
    if (playerFrame != nullptr) playerFrame->SetActive(isPlayer);
    if (picture != nullptr) {
        // The position is set before the refresh, so the picture is refreshed for this entry.
        picture->position = index;
        picture->Refresh();
    }
    if (nameText != nullptr) {
        const std::string name = PlateName(engine.leaderboard.GetID(index), isPlayer);
        if (!name.empty()) nameText->SetText(name);
    }
    // The player starts from the old high score, not the board's, or there would be no distance
    // left to slide.
    score = isPlayer ? engine.previousHighscore : engine.leaderboard.GetScore(index);

    auto* rect = dynamic_cast<Platform::RectTransform*>(&transform());
    Platform::Vector2 position = rect != nullptr ? rect->anchoredPosition() : Platform::Vector2{};
    position.x = GetXFromProgress(LevelsConfig::GetProgressInLevel(score));
    if (rect != nullptr) rect->SetAnchoredPosition(position);
    // Both ends start out equal, so a friend's marker has nothing to advance; only the player's
    // target is moved below.
    sourcePosition = targetPosition = position;
    if (isPlayer && Zelkor::GameState::instance != nullptr) {
        targetPosition.x = GetXFromProgress(LevelsConfig::GetProgressInLevel(
            static_cast<int>(Zelkor::GameState::instance->Highscore)));
    }
    advanceStartTime = static_cast<float>(Platform::Time::realtimeSinceStartup());
    // The marker slides only to the right; an equal or smaller target leaves it where it was
    // placed.
    shouldAdvance = sourcePosition.x < targetPosition.x;
}

void FriendPointer::Update() {
    // Refusing an advanceTime of zero or less also keeps the division below valid.
    if (!isPlayer || !shouldAdvance || advanceTime <= 0) return;
    // Started at 10 s with an advanceTime of 2, the time 10.5 gives t = 0.25, so a slide from 220
    // to 280 stands at 235. The clamp keeps a late frame from overshooting.
    const float t =
        std::clamp((static_cast<float>(Platform::Time::realtimeSinceStartup()) - advanceStartTime) /
                       advanceTime,
                   0.0f, 1.0f);
    if (auto* rect = dynamic_cast<Platform::RectTransform*>(&transform())) {
        rect->SetAnchoredPosition(sourcePosition + (targetPosition - sourcePosition) * t);
    }
    if (t >= 1) {
        // Runs after the final position is set. Storing the new high score makes the next OnDraw
        // start from it, so the finished slide is not played again.
        shouldAdvance = false;
        if (GameEngine::instance != nullptr && Zelkor::GameState::instance != nullptr) {
            GameEngine::instance->previousHighscore =
                static_cast<int>(Zelkor::GameState::instance->Highscore);
        }
    }
}

}  // namespace Product::UI
