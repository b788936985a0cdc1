#pragma once

#include <string>

#include "platform/core/Vector2.h"
#include "ui/DrawableBase.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Product::UI {

class LeaderboardProfilePicture;

// One participant on the level map: a pointer at the x of the participant's best score
// along the row of level buttons. Drawn only while enabled and `index` is a position of
// the game engine's leaderboard. The player's own pointer starts at the previous best
// score and glides to the best score over `advanceTime` real seconds; once there, the
// previous best becomes the best, so the next drawing starts where this one ended.
class FriendPointer : public Zelkor::UI::DrawableBase {
public:
    // The board position shown.
    int index = 0;
    // Scene values: the map's layout, the x of the first level button, the gap between two
    // buttons and a button's width, in the pointer's parent's units.
    int level1X = 0;
    int levelsXDistance = 0;
    int levelButtonWidth = 0;
    float advanceTime = 0;
    // Shown only on the player's pointer.
    Platform::GameObject* playerFrame = nullptr;
    LeaderboardProfilePicture* picture = nullptr;
    // The participant's name for the plate (PlateName); left as it is when none is known.
    Platform::Text* nameText = nullptr;

    // The drawn state.
    float advanceStartTime = 0;
    bool shouldAdvance = false;
    Platform::Vector2 sourcePosition;
    Platform::Vector2 targetPosition;
    int score = 0;
    bool isPlayer = false;

    // The x of a progress (LevelsConfig::GetProgressInLevel): a whole level number sits at
    // that level's button, a part of a level along the gap after it.
    float GetXFromProgress(float progress) const;
    // The name on a pointer's plate: the default player's name for the player, else the
    // participant's short name (ChallengerNameText::NameOf); empty when none is known.
    static std::string PlateName(const std::string& id, bool player);

    // isEnabled and 0 <= index < the board's Count; false without a game engine.
    bool ShouldDraw() override;
    // Places the pointer at its participant's score (see the class comment).
    void OnDraw() override;
    // The player's glide.
    void Update() override;
};

}  // namespace Product::UI
