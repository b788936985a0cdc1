#include "social/ui/LeaderboardProfilePicture.h"

#include "gameplay/GameEngine.h"
#include "platform/canvas/RawImage.h"
#include "platform/render/Picture.h"
#include "social/IUserDetailsStore.h"
#include "social/ui/AvatarPicture.h"

namespace Product::UI {

void LeaderboardProfilePicture::Awake() {
    image_ = GetComponent<Platform::RawImage>();
    if (image_ != nullptr) placeholder_ = image_->texture();
}

std::string LeaderboardProfilePicture::GetUserId() const {
    const GameEngine* engine = GameEngine::instance;
    if (engine == nullptr || position < 0 || position >= engine->leaderboard.Count()) return {};
    return engine->leaderboard.GetID(position);
}

void LeaderboardProfilePicture::Refresh() {
    const std::string id = GetUserId();
    if (image_ != nullptr && (id.empty() || id != shownId_)) {
        std::shared_ptr<const Platform::Picture> picture = placeholder_;
        if (!id.empty()) {
            picture = Zelkor::Social::IUserDetailsStore::CachedPicture(id);
            if (picture == nullptr)
                picture = Zelkor::Social::UI::AvatarPicture::For(id, requestSize);
        }
        image_->SetTexture(std::move(picture));
    }
    shownId_ = id;
}

}  // namespace Product::UI
