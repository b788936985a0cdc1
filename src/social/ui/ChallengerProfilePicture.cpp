#include "social/ui/ChallengerProfilePicture.h"

#include "gameplay/GameEngine.h"
#include "platform/canvas/Image.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "social/FakeChallengersManager.h"
#include "social/IUserDetailsStore.h"
#include "social/ui/GeneratedAvatar.h"

namespace Product::UI {

std::string ChallengerProfilePicture::GetUserId() {
    return GameEngine::instance != nullptr ? GameEngine::instance->challengerId : std::string();
}

std::shared_ptr<const Platform::Sprite> ChallengerProfilePicture::PictureOf(const std::string& id) {
    if (id.empty()) return nullptr;
    if (std::shared_ptr<Platform::Picture> cached = Zelkor::Social::IUserDetailsStore::CachedPicture(id))
        return Platform::Sprite::FromPicture(std::move(cached));
    const FakeChallenger* challenger = FakeChallengersManager::Find(id);
    if (challenger == nullptr) return nullptr;
    if (challenger->picture) return Platform::Sprite::FromPicture(challenger->picture);
    return GeneratedAvatar::For(id);
}

void ChallengerProfilePicture::Refresh() {
    if (image_ == nullptr) return;
    std::shared_ptr<const Platform::Sprite> picture = PictureOf(GetUserId());
    image_->SetSprite(picture ? std::move(picture) : placeholder_);
}

void ChallengerProfilePicture::Awake() {
    DrawableBase::Awake();
    image_ = GetComponent<Platform::Image>();
    if (image_ == nullptr) {
        Platform::Log::Warning("The profile picture \"" + gameObject().name() + "\" has no image");
        return;
    }
    placeholder_ = image_->sprite();
}

void ChallengerProfilePicture::OnEnable() {
    Refresh();
}

void ChallengerProfilePicture::OnDraw() {
    Refresh();
}

}  // namespace Product::UI
