#pragma once

#include <memory>
#include <string>

#include "ui/DrawableBase.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Product::UI {

// The current challenger's profile picture on the image of its object: the picture in the
// participants' cache, else the roster's picture of a generated challenger, else a face
// generated from its id;
// without a challenger (or for a participant the game has no picture of) the image's own
// picture, kept as the placeholder when the component is created.
class ChallengerProfilePicture : public Zelkor::UI::DrawableBase {
public:
    // The participant shown: GameEngine::challengerId (empty without an engine).
    virtual std::string GetUserId();
    // The picture for `id`, or null when the game has none (the placeholder is shown).
    static std::shared_ptr<const Platform::Sprite> PictureOf(const std::string& id);

    // Shows the picture for GetUserId().
    void Refresh();

    // Takes the image and its placeholder.
    void Awake() override;
    void OnEnable() override;
    void OnDraw() override;

private:
    Platform::Image* image_ = nullptr;
    std::shared_ptr<const Platform::Sprite> placeholder_;
};

}  // namespace Product::UI
