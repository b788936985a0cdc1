/*
 * Feeds prepared Graph answers to the Facebook classes and checks the picture addresses, profiles,
 * scores and errors they make of them. Many tests call the answer handlers directly with a
 * GraphResult; the fetch tests go through a fake network that records the request and delivers the
 * answer on demand. Profile and score answers meet in one shared profile cache, and the scores
 * also raise a shared best score and can queue a report event. Callbacks get either a result with
 * no error or an error with a null result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FakeSocialNetwork.h"
#include "collections/CollectionsExtensions.h"
#include "platform/render/Picture.h"
#include "social/FacebookLeaderboard.h"
#include "social/FacebookSocialActions.h"
#include "social/FacebookUserDetails.h"
#include "social/FacebookUtils.h"
#include "state/GameState.h"

namespace {

using Gender = Zelkor::GameState::Gender;
using Zelkor::Social::FacebookLeaderboard;
using Zelkor::Social::FacebookUserDetails;
using Zelkor::Social::FacebookUtils;
using GraphResult = Platform::SocialNetwork::GraphResult;

// Empty because both bases supply what the tests use: GoogleTest the test life cycle, SocialWorld
// the fake network, its connection and the lookup of reported events.
class FacebookAnswers : public ::testing::Test, public SocialTesting::SocialWorld {};

// ---- Picture paths and answers

TEST(FacebookUtilsTest, PicturePathsNameOnlyTheGivenParts) {
    // A part without a value is left out of the path altogether, not written as an empty
    // parameter.
    struct Case {
        std::string id;
        std::optional<int> width, height;
        std::optional<std::string> type;
        std::string path;
    };
    const std::vector<Case> cases = {
        {"42", 128, 128, std::nullopt, "/42/picture?g&width=128&height=128&redirect=false"},
        {"42", std::nullopt, std::nullopt, std::nullopt, "/42/picture?g&redirect=false"},
        {"7", 50, std::nullopt, "square", "/7/picture?g&width=50&type=square&redirect=false"},
        // An id from an answer cannot reach another path or add query parts.
        {"../me/scores?x=1&y", 10, 10, std::nullopt,
         "/..%2Fme%2Fscores%3Fx%3D1%26y/picture?g&width=10&height=10&redirect=false"},
    };
    for (const Case& c : cases) {
        // The id is percent-encoded before it enters the path: slash becomes %2F, question mark
        // %3F, equals sign %3D and ampersand %26, while dots stay as they are.
        EXPECT_EQ(FacebookUtils::GetPictureURL(c.id, c.width, c.height, c.type), c.path) << c.id;
    }
}

// An address counts when it is a non-empty string inside an object under "data". A top-level
// address, a list, a number or an empty string gives no value and raises no error.
TEST(FacebookUtilsTest, APictureAnswerGivesItsAddressOrNone) {
    struct Case {
        std::string json;
        std::optional<std::string> url;
    };
    const std::vector<Case> cases = {
        {R"({"data":{"url":"http://h/p.png","width":128}})", "http://h/p.png"},
        {R"({"url":"http://h/p.png"})", std::nullopt},
        {R"({"data":null})", std::nullopt},
        {R"({"data":["http://h/p.png"]})", std::nullopt},
        {R"({"data":{"url":12}})", std::nullopt},
        {R"({"data":{"url":""}})", std::nullopt},
    };
    for (const Case& c : cases) {
        auto answer = Zelkor::Collections::CollectionsExtensions::DictionaryFromJson(c.json);
        // Separates text that fails to parse from an answer that parses but holds no address.
        ASSERT_TRUE(answer) << c.json;
        EXPECT_EQ(FacebookUtils::DeserializePictureURLObject(*answer), c.url) << c.json;
    }
}

// The returned text names the group the recipients are picked from. No network is set up, since
// nothing is sent.
TEST(FacebookSocialActionsTest, InvitesPickTheirRecipientsAndSendNothing) {
    EXPECT_EQ(Zelkor::Social::FacebookSocialActions::Invite("Come", true, "t", {}, std::nullopt),
              "app_users");
    EXPECT_EQ(Zelkor::Social::FacebookSocialActions::Invite("Come", false, "t", {"1"}, "d"),
              "app_non_users");
}

// ---- The profile cache

TEST_F(FacebookAnswers, StoringKeepsWhatAnEmptyValueDoesNotReplace) {
    EXPECT_EQ(FacebookUserDetails::Get(""), nullptr);
    EXPECT_EQ(FacebookUserDetails::Get("9"), nullptr);
    auto made = FacebookUserDetails::GetFromCacheOrCreate("9");
    EXPECT_EQ(made->id, "9");
    // A later lookup still finds nothing, so a caller that wants the new profile kept has to store
    // it.
    EXPECT_EQ(FacebookUserDetails::Get("9"), nullptr) << "created, not stored";

    auto picture = Platform::Picture::Filled(2, 2, Platform::Color::White());
    FacebookUserDetails::Store("9", "Nina Nine", "Nina", "Nine", picture);
    // The merge works field by field: empty strings and a null picture leave the old values, so
    // this call changes the first name and nothing else.
    FacebookUserDetails::Store("9", "", "Nia", "", nullptr);
    auto cached = FacebookUserDetails::Get("9");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->name, "Nina Nine");
    EXPECT_EQ(cached->firstName, "Nia");
    EXPECT_EQ(cached->lastName, "Nine");
    // Compares pointers: the cache must still hold the same picture object.
    EXPECT_EQ(cached->picture, picture);

    auto replacement = std::make_shared<FacebookUserDetails>();
    replacement->id = "9";
    FacebookUserDetails::Store(replacement);
    // Storing a whole object replaces the cached one without merging. The lookup returns this very
    // object, though its names are empty.
    EXPECT_EQ(FacebookUserDetails::Get("9"), replacement);
}

// Recognised words start from a different gender, so an answer that was ignored would show up.
// Unrecognised text keeps the earlier value; "males" shows that the whole word must match.
TEST_F(FacebookAnswers, TheGenderIsReadInAnyLetterCase) {
    struct Case {
        std::string text;
        Gender before;
        Gender after;
    };
    const std::vector<Case> cases = {
        {"male", Gender::Unknown, Gender::Male},   {"MALE", Gender::Female, Gender::Male},
        {"Male", Gender::Unknown, Gender::Male},   {"female", Gender::Male, Gender::Female},
        {"FeMaLe", Gender::Unknown, Gender::Female}, {"other", Gender::Male, Gender::Male},
        {"", Gender::Female, Gender::Female},      {"males", Gender::Unknown, Gender::Unknown},
    };
    for (const Case& c : cases) {
        auto before = std::make_shared<FacebookUserDetails>();
        before->id = "1001";
        before->gender = c.before;
        // Replaces the profile left by the previous case, so each case starts from its own gender
        // under the same id.
        FacebookUserDetails::Store(before);
        std::shared_ptr<FacebookUserDetails> got;
        FacebookUserDetails::OnDetailsAnswer(
            GraphResult{std::nullopt, R"({"id":"1001","gender":")" + c.text + R"("})"},
            [&got](const std::optional<std::string>&, const std::shared_ptr<FacebookUserDetails>& d) {
                got = d;
            });
        // The handler calls back before it returns, so the result can be checked right away.
        ASSERT_NE(got, nullptr) << c.text;
        EXPECT_EQ(got->gender, c.after) << c.text;
    }
}

TEST_F(FacebookAnswers, AProfileAnswerGivesTheProfileAndNoErrorThenTheEvent) {
    std::vector<std::string> order;
    FacebookUserDetails::OnFetchedUserDetailsEvent.Add(
        [&order](const FacebookUserDetails& d) { order.push_back("event " + d.id); });
    // Starts with a text so that the later check proves the callback ran and passed no error.
    std::optional<std::string> error = "untouched";
    std::shared_ptr<FacebookUserDetails> profile;
    FacebookUserDetails::OnDetailsAnswer(
        GraphResult{std::nullopt,
                    R"({"id":"1001","first_name":"Alice","last_name":"Example","gender":"female",)"
                    R"("locale":"en_GB","age_range":{"min":21,"max":30}})"},
        [&](const std::optional<std::string>& e, const std::shared_ptr<FacebookUserDetails>& d) {
            error = e;
            profile = d;
            order.push_back("answer");
        });
    EXPECT_EQ(error, std::nullopt) << "the id never stands in the error's place";
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->id, "1001");
    EXPECT_EQ(profile->firstName, "Alice");
    EXPECT_EQ(profile->lastName, "Example");
    // The answer has no full name; it is built from the first and last name.
    EXPECT_EQ(profile->name, "Alice Example");
    EXPECT_EQ(profile->gender, Gender::Female);
    EXPECT_EQ(profile->locale, "en_GB");
    EXPECT_EQ(profile->minAge, 21);
    EXPECT_EQ(profile->maxAge, 30);
    // The callback receives the cached object itself, not a copy, so changes made through one are
    // visible through the other.
    EXPECT_EQ(FacebookUserDetails::Get("1001"), profile);
    // The caller's callback runs first, then the event for other listeners.
    EXPECT_EQ(order, (std::vector<std::string>{"answer", "event 1001"}));

    // Fields left out keep what was known; an age range that is not an object is ignored.
    FacebookUserDetails::OnDetailsAnswer(GraphResult{std::nullopt, R"({"id":"1001","age_range":5})"},
                                         [&](const auto&, const auto& d) { profile = d; });
    EXPECT_EQ(profile->firstName, "Alice");
    EXPECT_EQ(profile->minAge, 21);
}

TEST_F(FacebookAnswers, AFailedProfileAnswerGivesItsErrorAndNoProfile) {
    struct Case {
        GraphResult result;
        std::string error;
    };
    // The second and third cases share one message: "[1,2]" is valid JSON, but an answer has to be
    // an object. The last one parses and fails later, when the null first name is read.
    const std::vector<Case> cases = {
        {{"Service unavailable", ""}, "Service unavailable"},
        {{std::nullopt, "<html>no</html>"}, "Failed to parse response JSON"},
        {{std::nullopt, "[1,2]"}, "Failed to parse response JSON"},
        {{std::nullopt, R"({"id":"1001","first_name":null})"}, "NullValueException"},
    };
    auto before = std::make_shared<FacebookUserDetails>();
    before->id = "1001";
    before->firstName = "Kept";
    FacebookUserDetails::Store(before);
    int events = 0;
    FacebookUserDetails::OnFetchedUserDetailsEvent.Add([&events](const auto&) { ++events; });
    for (const Case& c : cases) {
        std::optional<std::string> error;
        // Starts non-null so that the null check below proves the callback passed a null profile.
        std::shared_ptr<FacebookUserDetails> profile = before;
        FacebookUserDetails::OnDetailsAnswer(c.result, [&](const auto& e, const auto& d) {
            error = e;
            profile = d;
        });
        ASSERT_TRUE(error.has_value()) << c.error;
        // Looks for part of the text, as the message may say more than the expected words.
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        EXPECT_EQ(profile, nullptr);
    }
    EXPECT_EQ(events, 0);
    // The last case fails after its id matched this cached profile, so a partly read answer must
    // not alter it.
    EXPECT_EQ(FacebookUserDetails::Get("1001")->firstName, "Kept") << "a failed read changes nothing";
}

TEST_F(FacebookAnswers, AProfileFetchAsksForTheFieldsOfThatId) {
    Connect();
    // A fetch needs both a connected network and a logged-in player before it sends a request.
    network->loggedIn = true;
    std::optional<std::string> error = "untouched";
    FacebookUserDetails::Fetch("me", [&error](const auto& e, const auto&) { error = e; },
                               "id,first_name,last_name,gender,locale,age_range");
    ASSERT_EQ(network->graphs.size(), 1u);
    // The id and the field list go into the path as given; the commas are not encoded.
    EXPECT_EQ(network->graphs[0].path, "/me?fields=id,first_name,last_name,gender,locale,age_range");
    EXPECT_EQ(network->graphs[0].method, Platform::SocialNetwork::Method::Get);
    // The request asked for "me", while the answer carries the real id; the difference is no
    // error.
    network->AnswerGraph(R"({"id":"1001"})");
    EXPECT_EQ(error, std::nullopt);
}

// ---- The friends' scores

TEST_F(FacebookAnswers, ScoresKeepTheAnswersOrderAndNames) {
    Connect();
    network->loggedIn = true;
    std::optional<std::string> error = "untouched";
    std::vector<std::pair<std::string, std::uint32_t>> got;
    FacebookLeaderboard::FetchScores([&](const auto& e, const FacebookLeaderboard::Scores* scores) {
        error = e;
        // A null pointer stands for a failed fetch.
        if (scores == nullptr) return;
        for (int i = 0; i < scores->Count(); ++i) {
            // Position gives the id and the id gives the score. The entries are copied out here,
            // so the test doesn't rely on the pointer after the callback.
            const std::string& id = scores->GetAt(i);
            got.emplace_back(id, scores->Get(id));
        }
    });
    ASSERT_EQ(network->graphs.size(), 1u);
    EXPECT_EQ(network->graphs[0].path, "/me/scores");
    network->AnswerGraph(R"({"data":[{"user":{"id":"1002","name":"Bob Sample"},"score":1500},)"
                         R"({"user":{"id":"1001","name":"Alice Example"},"score":900},)"
                         R"({"user":{"id":"1003"},"score":"800"}]})");
    EXPECT_EQ(error, std::nullopt);
    // The order is that of the answer, not sorted by id. The third entry shows that a score sent
    // as text is read as a number and that a missing name is accepted.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::uint32_t>>{
                       {"1002", 1500}, {"1001", 900}, {"1003", 800}}));
    // Reading scores also fills the profile cache with the names that come along.
    EXPECT_EQ(FacebookUserDetails::Get("1002")->name, "Bob Sample");
    EXPECT_EQ(FacebookLeaderboard::knownScore, 900u) << "the player's own score is known";

    // Passes an empty callback: the handler has to cope with that and still process the scores.
    // The 400 is below the known 900 and must not replace it.
    FacebookLeaderboard::OnScoresReceivedCallback(
        GraphResult{std::nullopt, R"({"data":[{"user":{"id":"1001"},"score":400}]})"}, {});
    EXPECT_EQ(FacebookLeaderboard::knownScore, 900u) << "only raised";
}

// A score is kept as an unsigned 32-bit number, so 4294967295 passes unreported while 4294967296
// is cut to it and reported. Negative values become 0, also with a report.
TEST_F(FacebookAnswers, ScoresOutsideTheGamesRangeAreClampedAndReported) {
    struct Case {
        std::string literal;
        std::uint32_t kept;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"0", 0, false},
        {"4294967295", 4294967295u, false},
        {"4294967296", 4294967295u, true},
        {"5000000000", 4294967295u, true},
        {"-5", 0, true},
        {"9223372036854775807", 4294967295u, true},
    };
    for (const Case& c : cases) {
        // Clears the events of the previous case; otherwise the count below would add up across
        // the loop.
        Zelkor::Reporting::BI::Reset();
        // No case expects 1, so a callback that brought no scores would fail the check.
        std::uint32_t got = 1;
        FacebookLeaderboard::OnScoresReceivedCallback(
            GraphResult{std::nullopt, R"({"data":[{"user":{"id":"1002"},"score":)" + c.literal + "}]}"},
            [&got](const auto&, const FacebookLeaderboard::Scores* scores) {
                if (scores != nullptr) got = scores->Get("1002");
            });
        EXPECT_EQ(got, c.kept) << c.literal;
        EXPECT_EQ(Events("ERRORFBScoreClamped").size(), c.reported ? 1u : 0u) << c.literal;
    }
}

// An error from the network is passed on; the other cases fail at successive depths: no JSON, no
// "data" key, an entry that isn't an object, and a null list.
TEST_F(FacebookAnswers, AScoresAnswerThatCannotBeReadGivesItsErrorAndNoScores) {
    struct Case {
        GraphResult result;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"HTTP 503", ""}, "HTTP 503"},
        {{std::nullopt, "<html>"}, "Failed to parse response JSON"},
        {{std::nullopt, R"({"scores":[]})"}, "KeyNotFoundException"},
        {{std::nullopt, R"({"data":[7]})"}, "InvalidCastException"},
        {{std::nullopt, R"({"data":null})"}, "NullValueException"},
    };
    for (const Case& c : cases) {
        std::optional<std::string> error;
        bool gotScores = false;
        FacebookLeaderboard::OnScoresReceivedCallback(c.result, [&](const auto& e, const auto* s) {
            error = e;
            gotScores = s != nullptr;
        });
        // Also proves that the callback ran; the scores flag starts false and couldn't show that.
        ASSERT_TRUE(error.has_value()) << c.error;
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        EXPECT_FALSE(gotScores);
    }
}

// Connect is not called here. Both fetches must call back before they return, because nothing
// would deliver an answer later.
TEST_F(FacebookAnswers, WithoutANetworkFetchesAnswerAtOnceWithAnError) {
    std::optional<std::string> error;
    FacebookUserDetails::Fetch("me", [&error](const auto& e, const auto&) { error = e; }, "id");
    EXPECT_TRUE(error.has_value());
    // Clears the first error so it can't pass for the second one.
    error.reset();
    FacebookLeaderboard::FetchScores([&error](const auto& e, const auto*) { error = e; });
    EXPECT_EQ(error, "not logged in");
}

}  // namespace
