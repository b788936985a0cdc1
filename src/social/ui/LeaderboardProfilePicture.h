#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Product::UI {

// The picture of the participant at `position` of the game engine's leaderboard, on the
// image of its object: the same picture the challenger screens show for that id (the
// cached or roster picture), else a face generated from the id; the placeholder (the
// image's picture when created) for an empty position.
class LeaderboardProfilePicture : public Platform::Component {
public:
    // Scene value.
    int position = 0;

    // The id at `position`; empty when there is no engine or nobody there.
    std::string GetUserId() const;
    // Shows the picture of GetUserId(); a picture already shown for that id is kept.
    void Refresh();
    // The id whose picture is shown; empty for the placeholder.
    const std::string& shownId() const { return shownId_; }

    void Awake() override;

private:
    Platform::Image* image_ = nullptr;
    std::shared_ptr<const Platform::Sprite> placeholder_;
    std::string shownId_;
};

}  // namespace Product::UI
