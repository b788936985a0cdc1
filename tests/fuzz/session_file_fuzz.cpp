// The social network's session file reader on arbitrary text: a session with a token and
// a user, or none; a session read writes back to a text that reads to the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services/HttpSocialNetwork.h"

using Platform::HttpSocialNetwork;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto session = HttpSocialNetwork::ParseSession(text);
    if (!session) return 0;
    if (session->accessToken.empty() || session->userId.empty()) std::abort();
    if (HttpSocialNetwork::ParseSession(HttpSocialNetwork::SessionJson(*session)) != session) {
        std::abort();
    }
    return 0;
}
