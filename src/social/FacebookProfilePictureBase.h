#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class Picture;
}

namespace Zelkor::Social {

// One participant's profile picture. While logged in to the social network the picture
// is fetched (FacebookUserDetails::FetchPicture at requestSize x requestSize) and the
// current image stays until it arrives; logged out, the cached picture or the
// placeholder shows. It follows log-ins and log-outs while it is shown.
class FacebookProfilePictureBase : public Platform::Component {
public:
    // Scene values.
    bool showOnlyWhenLoggedIn = false;
    std::string userId;
    // Shown when no picture is; taken from the component's image when it is created.
    std::shared_ptr<const Platform::Picture> imagePlacholder;
    int requestSize = 128;
    int desiredSize = 128;

    // Whose picture: `userId` unless a variant computes it.
    virtual std::string GetUserId() { return userId; }
    // Shows `texture`; null shows the placeholder.
    virtual void SetTexture(const std::shared_ptr<const Platform::Picture>& texture) = 0;

    // Shows what is known for GetUserId() and asks for the rest.
    void Refresh();
    // The answer of a picture fetch: shown only when it is for GetUserId() and a picture
    // came.
    void OnPictureResponse(const std::string& idOrError,
                           const std::shared_ptr<Platform::Picture>& picture);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopListening();

    Platform::EventToken loggedIn_ = 0;
    Platform::EventToken loggedOut_ = 0;
    bool listening_ = false;
    // Answers that come after the component went are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Zelkor::Social
