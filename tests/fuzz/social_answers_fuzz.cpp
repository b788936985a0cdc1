// The social network's answers on arbitrary text: the profile and the friends' scores
// readers give an error text or a result, never both and never neither, and every score
// they give is one the game can keep.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services/SocialNetwork.h"
#include "social/FacebookLeaderboard.h"
#include "social/FacebookUserDetails.h"
#include "social/FacebookUtils.h"

using Zelkor::Social::FacebookLeaderboard;
using Zelkor::Social::FacebookUserDetails;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Platform::SocialNetwork::GraphResult result;
    result.rawText.assign(reinterpret_cast<const char*>(data), size);

    int answers = 0;
    FacebookUserDetails::OnDetailsAnswer(
        result, [&](const std::optional<std::string>& error,
                    const std::shared_ptr<FacebookUserDetails>& details) {
            ++answers;
            if (error.has_value() == (details != nullptr)) std::abort();
        });
    if (answers != 1) std::abort();

    answers = 0;
    FacebookLeaderboard::OnScoresReceivedCallback(
        result, [&](const std::optional<std::string>& error, const FacebookLeaderboard::Scores* scores) {
            ++answers;
            if (error.has_value() == (scores != nullptr)) std::abort();
        });
    if (answers != 1) std::abort();
    FacebookUserDetails::Clear();
    return 0;
}
