#pragma once

#include <memory>
#include <string>

#include "platform/core/Vector3.h"
#include "social/FacebookProfilePicture.h"

namespace Platform {
class SpriteRenderer;
}  // namespace Platform

namespace Product::Gameplay {

// A dying friend's face in its frame: the participant's profile picture, else a
// generated challenger's roster picture or generated face, `desiredSize` world units
// wide and centred on the object's place.
class DyingFriendPicture : public Zelkor::Social::FacebookProfilePicture {
public:
    void SetTexture(const std::shared_ptr<const Platform::Picture>& texture) override;
    void Awake() override;
    // Makes the generated face `userId` would show, mesh and all, so that showing it later
    // costs nothing; whether it had not been made (never for a participant with a picture
    // of their own).
    static bool PrepareFace(const std::string& userId);

private:
    Platform::SpriteRenderer* renderer_ = nullptr;
    Platform::Vector3 place_{};
};

}  // namespace Product::Gameplay
