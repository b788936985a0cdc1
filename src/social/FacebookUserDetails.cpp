#include "social/FacebookUserDetails.h"

// Placeholder bodies: the social-network work replaces them.
namespace Zelkor::Social {

std::map<std::string, std::shared_ptr<FacebookUserDetails>> FacebookUserDetails::usersCache;
Platform::Event<const FacebookUserDetails&> FacebookUserDetails::OnFetchedUserDetailsEvent;

void FacebookUserDetails::Store(const std::string&, const std::string&, const std::string&,
                                const std::string&, const std::shared_ptr<Platform::Picture>&) {}
void FacebookUserDetails::Store(const std::shared_ptr<FacebookUserDetails>&) {}
std::shared_ptr<FacebookUserDetails> FacebookUserDetails::Get(const std::string&) { return nullptr; }
std::shared_ptr<FacebookUserDetails> FacebookUserDetails::GetFromCacheOrCreate(const std::string& id) {
    auto details = std::make_shared<FacebookUserDetails>();
    details->id = id;
    return details;
}
void FacebookUserDetails::Fetch(const std::string&, DetailsCallback, const std::string&) {}
void FacebookUserDetails::FetchPictureUrl(const std::string&, PictureUrlCallback, int, int) {}
void FacebookUserDetails::FetchPicture(const std::string&, PictureCallback, int, int) {}

}  // namespace Zelkor::Social
