#pragma once

#include <memory>
#include <string>

#include "social/ui/ChallengerProfilePicture.h"

namespace Product::UI {

// The picture of the participant at `position` of the game engine's leaderboard: the
// same picture the challenger screens show for that id, else a face generated from the
// id, so everyone on the map has one; the placeholder for an empty position. Refreshed by
// its pointer when drawn (not by its own screen's drawing).
class LeaderboardProfilePicture : public ChallengerProfilePicture {
public:
    // Scene value.
    int position = 0;

    // The id at `position`; empty when there is no engine or nobody there.
    std::string GetUserId() override;
    bool ShouldDraw() override { return true; }
    void OnDraw() override {}

protected:
    bool FaceForEveryone() const override { return true; }
};

}  // namespace Product::UI
