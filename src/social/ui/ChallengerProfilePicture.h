#pragma once

#include <memory>
#include <string>

#include "social/ui/UIFacebookProfilePicture.h"
#include "ui/IDrawable.h"

namespace Platform {
class Image;
class Picture;
class Sprite;
}  // namespace Platform

namespace Product::UI {

// The current challenger's profile picture on its screen: the social network's profile
// picture (fetched while logged in, from the profile cache otherwise), the roster's
// picture of a generated challenger, else a generated challenger's face made from its id;
// the image's own picture (the placeholder) for a participant the game has no picture of
// and without a challenger. Refreshed each time its screen is drawn.
class ChallengerProfilePicture : public Zelkor::Social::UI::UIFacebookProfilePicture,
                                 public Zelkor::UI::IDrawable {
public:
    // GameEngine::challengerId (empty without an engine).
    std::string GetUserId() override;
    // The face the game shows for `id` when the network has no picture of it: a generated
    // challenger's roster picture or generated face; with `everyone`, a generated face for
    // any id; null otherwise (and for an empty id).
    static std::shared_ptr<const Platform::Sprite> FallbackFace(const std::string& id,
                                                                bool everyone = false);

    // The base's refresh; moved to another participant it first shows the fallback face,
    // so the previous participant's picture never stands in for one still on its way.
    void Refresh();
    // A picture shows as it is; none (or the placeholder) shows the fallback face when
    // there is one.
    void SetTexture(const std::shared_ptr<const Platform::Picture>& texture) override;
    // The id whose picture was shown last; empty for the placeholder.
    const std::string& shownId() const { return shownId_; }

    // Keeps the element's size as the design laid it out.
    void Awake() override;
    bool ShouldDraw() override { return true; }
    void OnDraw() override { Refresh(); }

protected:
    // Whether every participant without a picture gets a generated face.
    virtual bool FaceForEveryone() const { return false; }

private:
    Platform::Image* image_ = nullptr;
    std::string shownId_;
};

}  // namespace Product::UI
