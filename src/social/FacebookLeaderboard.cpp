/*
 * Sends the player's best score to the social network and turns the network's score list into a
 * map from participant id to score. Both directions share knownScore: a post is tried only above
 * it, and it rises when the network accepts a post or when a fetched list shows the player with
 * more. FacebookManager supplies the network and the current user id, sets gotPublishPermission
 * when the grant arrives, and resets it together with knownScore at log-out. Answers come through
 * callbacks, so this state can change between a request and its answer.
 */
#include "social/FacebookLeaderboard.h"

#include <limits>
#include <memory>

#include "collections/CollectionsExtensions.h"
#include "platform/core/Exceptions.h"
#include "reporting/BI.h"
#include "social/FacebookManager.h"
#include "social/FacebookUserDetails.h"
#include "utils/JsonDictionary.h"

namespace Zelkor::Social {

using Collections::CollectionsExtensions;
using Platform::SocialNetwork;

namespace {

// Has to be the same text FacebookManager looks for among the granted permissions; otherwise a
// grant would not open posting.
constexpr const char* kPublishPermission = "publish_actions";

}  // namespace

std::uint32_t FacebookLeaderboard::knownScore = 0;
bool FacebookLeaderboard::gotPublishPermission = false;
bool FacebookLeaderboard::publishPermissionAsked = false;

// A plain cast would wrap, turning -1 into 4294967295, a top score. Here -1 becomes 0 and
// 4294967296 becomes 4294967295. `id` serves only the error text.
std::uint32_t FacebookLeaderboard::ClampScore(std::int64_t score, const std::string& id) {
    constexpr std::int64_t kMax = std::numeric_limits<std::uint32_t>::max();
    if (score >= 0 && score <= kMax) return static_cast<std::uint32_t>(score);
    const std::int64_t clamped = score < 0 ? 0 : kMax;
    Reporting::BI::Error("FBScoreClamped", "the score " + std::to_string(score) + " of " + id +
                                               " is out of range; " + std::to_string(clamped) +
                                               " is kept");
    return static_cast<std::uint32_t>(clamped);
}

void FacebookLeaderboard::PostScore(std::uint32_t score) {
    if (score <= knownScore) return;
    FacebookManager* manager = FacebookManager::instance;
    if (manager == nullptr || !manager->isLoggedIn()) return;
    // Without the permission the call ends with the request. The score is not queued: a later
    // PostScore call sends its own score once the grant has set gotPublishPermission.
    if (!gotPublishPermission) {
        // Asked once a launch: a refusal is not followed by another sheet at every score.
        if (publishPermissionAsked) return;
        publishPermissionAsked = true;
        manager->RequestPermissions(kPublishPermission, {});
        return;
    }
    SocialNetwork* network = manager->Network();
    network->API("/me/scores", SocialNetwork::Method::Post, {{"score", std::to_string(score)}},
                 [score](const SocialNetwork::GraphResult& result) {
                     if (result.error) {
                         Reporting::BI::Error("FBPostScore", *result.error);
                         return;
                     }
                     // Compared again because another answer may have raised knownScore since the
                     // request: a late answer for 100 must not lower a known 150.
                     if (score > knownScore) knownScore = score;
                 });
}

void FacebookLeaderboard::FetchScores(ScoresCallback onScoresReceived) {
    SocialNetwork* network = FacebookManager::CurrentNetwork();
    if (network == nullptr || !network->IsLoggedIn()) {
        if (onScoresReceived) onScoresReceived(std::string("not logged in"), nullptr);
        return;
    }
    network->API("/me/scores", SocialNetwork::Method::Get, {},
                 [onScoresReceived = std::move(onScoresReceived)](
                     const SocialNetwork::GraphResult& result) {
                     OnScoresReceivedCallback(result, onScoresReceived);
                 });
}

// Builds the complete list before handing it over. The list stays owned by this call, so `scores`
// is valid only while the callback runs; a receiver that needs it longer has to copy it.
void FacebookLeaderboard::OnScoresReceivedCallback(const SocialNetwork::GraphResult& result,
                                                   const ScoresCallback& onScoresReceived) {
    auto answer = [&onScoresReceived](const std::optional<std::string>& error,
                                      const Scores* scores) {
        if (onScoresReceived) onScoresReceived(error, scores);
    };
    if (result.error) return answer(*result.error, nullptr);
    std::unique_ptr<Scores> scores;
    try {
        std::shared_ptr<Utils::JsonDictionary> dictionary =
            CollectionsExtensions::DictionaryFromJson(result.rawText);
        if (!dictionary) return answer(std::string("Failed to parse response JSON"), nullptr);
        std::shared_ptr<Utils::JsonList> list = CollectionsExtensions::GetList(*dictionary, "data");
        if (!list) throw Platform::NullValueException("the scores answer's \"data\" is null");
        scores = std::make_unique<Scores>(static_cast<int>(list->size()));
        const std::string me = FacebookManager::CurrentUserId();
        for (const Utils::JsonValue& element : *list) {
            const auto& entry = element.As<std::shared_ptr<Utils::JsonDictionary>>();
            // One null entry fails the whole answer instead of being skipped, so the receiver does
            // not get a partial list.
            if (!entry) throw Platform::NullValueException("a score entry is null");
            std::string id, name;
            if (std::shared_ptr<Utils::JsonDictionary> user =
                    CollectionsExtensions::GetDictionary(*entry, "user")) {
                id = CollectionsExtensions::GetString(*user, "id", "").value_or("");
                name = CollectionsExtensions::GetString(*user, "name", "").value_or("");
            }
            FacebookUserDetails::Store(id, name, "", "", nullptr);
            const std::uint32_t score =
                ClampScore(CollectionsExtensions::GetLong(*entry, "score", 0), id);
            scores->Add(id, score);
            // `me` is empty when there is no current user; without the first test it would match
            // an entry whose user id is empty too.
            if (!me.empty() && id == me && score > knownScore) knownScore = score;
        }
    } catch (const std::exception& failure) {
        return answer(Reporting::BI::FailureText(failure), nullptr);
    }
    // Stands outside the try block, so an exception thrown by the receiver here is not mistaken
    // for an unreadable answer and answered a second time.
    answer(std::nullopt, scores.get());
}

}  // namespace Zelkor::Social
