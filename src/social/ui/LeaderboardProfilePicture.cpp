#include "social/ui/LeaderboardProfilePicture.h"

#include "gameplay/GameEngine.h"
#include "platform/canvas/Image.h"
#include "platform/render/Sprite.h"
#include "social/ui/ChallengerProfilePicture.h"
#include "social/ui/GeneratedAvatar.h"

namespace Product::UI {

void LeaderboardProfilePicture::Awake() {
    image_ = GetComponent<Platform::Image>();
    if (image_ != nullptr) placeholder_ = image_->sprite();
}

std::string LeaderboardProfilePicture::GetUserId() const {
    const GameEngine* engine = GameEngine::instance;
    if (engine == nullptr || position < 0 || position >= engine->leaderboard.Count()) return {};
    return engine->leaderboard.GetID(position);
}

void LeaderboardProfilePicture::Refresh() {
    const std::string id = GetUserId();
    if (image_ != nullptr && (id.empty() || id != shownId_)) {
        std::shared_ptr<const Platform::Sprite> picture = ChallengerProfilePicture::PictureOf(id);
        // Everyone on the map has a face, the player and friends without a picture too.
        if (picture == nullptr && !id.empty()) picture = GeneratedAvatar::For(id);
        image_->SetSprite(picture ? std::move(picture) : placeholder_);
    }
    shownId_ = id;
}

}  // namespace Product::UI
