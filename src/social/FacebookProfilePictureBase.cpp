/*
 * Keeps one image in step with the log-in state and the profile cache. OnEnable subscribes to
 * log-ins and log-outs and calls Refresh, which either shows what is cached or starts a fetch
 * whose answer ends in OnPictureResponse. OnDisable and OnDestroy both end the subscription.
 */
#include "social/FacebookProfilePictureBase.h"

#include "platform/render/Picture.h"
#include "platform/scene/GameObject.h"
#include "social/FacebookManager.h"
#include "social/FacebookUserDetails.h"

namespace Zelkor::Social {

void FacebookProfilePictureBase::OnEnable() {
    if (showOnlyWhenLoggedIn && !FacebookManager::LoggedIn()) {
        gameObject().SetActive(false);
        return;
    }
    // The flag keeps a repeated OnEnable from adding the handlers twice, which would lose the
    // first pair of tokens.
    if (!listening_) {
        listening_ = true;
        loggedIn_ = FacebookManager::OnLoggedIn.Add([this] { Refresh(); });
        loggedOut_ = FacebookManager::OnLoggedOut.Add([this] {
            if (showOnlyWhenLoggedIn) {
                gameObject().SetActive(false);
            } else {
                Refresh();
            }
        });
    }
    Refresh();
}

void FacebookProfilePictureBase::OnDisable() {
    StopListening();
}

void FacebookProfilePictureBase::OnDestroy() {
    StopListening();
    alive_.reset();
}

void FacebookProfilePictureBase::StopListening() {
    if (!listening_) return;
    listening_ = false;
    FacebookManager::OnLoggedIn.Remove(loggedIn_);
    FacebookManager::OnLoggedOut.Remove(loggedOut_);
}

void FacebookProfilePictureBase::Refresh() {
    const std::string id = GetUserId();
    if (!FacebookManager::LoggedIn()) {
        std::shared_ptr<FacebookUserDetails> cached = FacebookUserDetails::Get(id);
        SetTexture(cached && cached->picture ? cached->picture : imagePlacholder);
        return;
    }
    if (id.empty()) {
        SetTexture(imagePlacholder);
        return;
    }
    // The callback holds a raw `this`, so it tests a weak copy of alive_ before touching the
    // component; OnDestroy resets alive_ and thereby expires the copy.
    std::weak_ptr<int> alive = alive_;
    FacebookUserDetails::FetchPicture(
        id,
        [this, alive](const std::string& idOrError, const std::shared_ptr<Platform::Picture>& picture) {
            if (alive.expired()) return;
            OnPictureResponse(idOrError, picture);
        },
        requestSize, requestSize);
}

void FacebookProfilePictureBase::OnPictureResponse(const std::string& idOrError,
                                                   const std::shared_ptr<Platform::Picture>& picture) {
    // The id may have changed since the request, so an answer for an earlier one is ignored. After
    // a failure the picture is null and the current image stays.
    if (picture && idOrError == GetUserId()) SetTexture(picture);
}

}  // namespace Zelkor::Social
