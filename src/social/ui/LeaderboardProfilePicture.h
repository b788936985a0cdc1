#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class Picture;
class RawImage;
}  // namespace Platform

namespace Product::UI {

// The picture of the participant at `position` of the game engine's leaderboard, on the
// raw image of its object: the participant's own picture when one is known, else one
// generated from the participant's id; the placeholder (the image's picture when
// created) when the position holds nobody.
class LeaderboardProfilePicture : public Platform::Component {
public:
    // Scene values.
    int position = 0;
    // Pixels of a side of a generated picture.
    int requestSize = 64;

    // The id at `position`; empty when there is no engine or nobody there.
    std::string GetUserId() const;
    // Shows the picture of GetUserId(); a picture already shown for that id is kept.
    void Refresh();
    // The id whose picture is shown; empty for the placeholder.
    const std::string& shownId() const { return shownId_; }

    void Awake() override;

private:
    Platform::RawImage* image_ = nullptr;
    std::shared_ptr<const Platform::Picture> placeholder_;
    std::string shownId_;
};

}  // namespace Product::UI
