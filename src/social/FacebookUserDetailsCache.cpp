/*
 * Offers the shared profile cache through the user-details store interface and holds no profiles
 * itself: Store writes into FacebookUserDetails, while NameOf and PictureOf read from it and give
 * an empty name or a null picture for an unknown id.
 */
#include "social/FacebookUserDetailsCache.h"

#include "platform/render/Picture.h"
#include "social/FacebookUserDetails.h"

namespace Zelkor::Social {

void FacebookUserDetailsCache::Awake() {
    current = this;
}

void FacebookUserDetailsCache::OnDestroy() {
    // If another instance has registered since, the shared cache now serves that one and must not
    // be emptied here.
    if (current != this) return;
    current = nullptr;
    FacebookUserDetails::Clear();
}

void FacebookUserDetailsCache::Store(const std::string& id, const std::string& name,
                                     const std::shared_ptr<Platform::Picture>& picture) {
    auto details = std::make_shared<FacebookUserDetails>();
    details->id = id;
    details->name = name;
    details->picture = picture;
    // The flag makes FetchPicture answer at once, even when no picture was given.
    details->generated = true;
    FacebookUserDetails::Store(details);
}

std::string FacebookUserDetailsCache::NameOf(const std::string& id) const {
    std::shared_ptr<FacebookUserDetails> details = FacebookUserDetails::Get(id);
    if (!details) return {};
    if (!details->name.empty()) return details->name;
    if (details->firstName.empty() || details->lastName.empty())
        return details->firstName + details->lastName;
    return details->firstName + " " + details->lastName;
}

std::shared_ptr<Platform::Picture> FacebookUserDetailsCache::PictureOf(const std::string& id) const {
    std::shared_ptr<FacebookUserDetails> details = FacebookUserDetails::Get(id);
    return details ? details->picture : nullptr;
}

}  // namespace Zelkor::Social
