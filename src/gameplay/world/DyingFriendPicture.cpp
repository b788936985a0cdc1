/*
 * Shows either a profile picture or a generated face on the same object. The base class handles
 * real pictures, while SetTexture places generated faces itself, working from the position stored
 * in Awake.
 */
#include "gameplay/world/DyingFriendPicture.h"

#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "social/ui/ChallengerProfilePicture.h"

namespace Product::Gameplay {

void DyingFriendPicture::Awake() {
    FacebookProfilePicture::Awake();
    renderer_ = GetComponent<Platform::SpriteRenderer>();
    place_ = transform().localPosition();
}

bool DyingFriendPicture::PrepareFace(const std::string& userId) {
    auto face = UI::ChallengerProfilePicture::FallbackFace(userId);
    return face != nullptr && face->PrepareMesh();
}

void DyingFriendPicture::SetTexture(const std::shared_ptr<const Platform::Picture>& texture) {
    // Undoes the shift made for an earlier face, so repeated calls do not add up and a real
    // picture gets the original place.
    transform().SetLocalPosition(place_);
    // The placeholder and a picture without width count as no picture, so the generated face
    // replaces them.
    const bool picture = texture && texture != imagePlacholder && texture->width() > 0;
    std::shared_ptr<const Platform::Sprite> face =
        picture ? nullptr : UI::ChallengerProfilePicture::FallbackFace(GetUserId());
    if (!face || renderer_ == nullptr) {
        FacebookProfilePicture::SetTexture(texture);
        return;
    }
    // The face is drawn from its bottom left corner: moved so its middle is the place.
    const float size = static_cast<float>(desiredSize);
    const Platform::Vector2 extent = face->size();
    // For a size of 2, a width of 4 and a min of -1, the scale is 0.5 and the object moves by 0.5
    // - 1 = -0.5, so the face spans -1 to 1 around its place. Height uses the same scale and size,
    // which centres a square face.
    const float scale = extent.x > 0 ? size / extent.x : 1.0f;
    renderer_->SetSprite(face);
    transform().SetLocalScale({scale, scale, 1});
    transform().SetLocalPosition({place_.x - face->min().x * scale - size / 2,
                                  place_.y - face->min().y * scale - size / 2, place_.z});
}

}  // namespace Product::Gameplay
