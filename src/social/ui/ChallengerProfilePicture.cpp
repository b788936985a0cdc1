/*
 * Decides what stands for the current challenger. Refresh clears the previous participant's
 * picture before the base looks for the new one, and SetTexture rounds a real picture, else tries
 * a fallback face, else leaves the choice to the base.
 */
#include "social/ui/ChallengerProfilePicture.h"

#include "gameplay/GameEngine.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "social/FakeChallengersManager.h"
#include "social/ui/GeneratedAvatar.h"
#include "social/ui/RoundPicture.h"

namespace Product::UI {

std::string ChallengerProfilePicture::GetUserId() {
    return GameEngine::instance != nullptr ? GameEngine::instance->challengerId : std::string();
}

std::shared_ptr<const Platform::Sprite> ChallengerProfilePicture::FallbackFace(const std::string& id,
                                                                               bool everyone) {
    if (id.empty()) return nullptr;
    // A roster challenger gets a face even when `everyone` is false; its own picture goes before
    // the generated one.
    if (const FakeChallenger* challenger = FakeChallengersManager::Find(id)) {
        if (challenger->picture) return Platform::Sprite::FromPicture(challenger->picture);
        return GeneratedAvatar::For(id);
    }
    return everyone ? GeneratedAvatar::For(id) : nullptr;
}

void ChallengerProfilePicture::Awake() {
    UIFacebookProfilePicture::Awake();
    image_ = GetComponent<Platform::Image>();
    // Set after the base's Awake, so the laid-out width has the last word; the height is not used.
    desiredSize = static_cast<int>(Platform::RectTransform::Of(gameObject()).sizeDelta().x);
}

void ChallengerProfilePicture::Refresh() {
    // SetTexture records the new id, so this clearing happens once per change of participant and
    // not on each draw.
    if (GetUserId() != shownId_) SetTexture(nullptr);
    UIFacebookProfilePicture::Refresh();
}

void ChallengerProfilePicture::SetTexture(const std::shared_ptr<const Platform::Picture>& texture) {
    shownId_ = GetUserId();
    // The placeholder is recognised by pointer and counts as having no picture.
    if (texture && texture != imagePlacholder) {
        // Square pictures in the round frames.
        UIFacebookProfilePicture::SetTexture(RoundPicture::Of(texture));
        return;
    }
    std::shared_ptr<const Platform::Sprite> face = FallbackFace(GetUserId(), FaceForEveryone());
    // A face goes straight to the image as a sprite; without a face or an image component the base
    // receives the original argument.
    if (face && image_ != nullptr) {
        image_->SetSprite(std::move(face));
        return;
    }
    UIFacebookProfilePicture::SetTexture(texture);
}

}  // namespace Product::UI
