/*
 * Follows a profile picture from request to screen: a graph request yields its address, the data
 * folder is searched in the background, and a download runs if the folder has no usable copy. The
 * fake network holds each request until the test answers it, and Settle runs frames until the
 * folder work is done, so every stage can be checked alone. The later tests put the interface and
 * world components on top of the same path and check size, placeholder and log-out behaviour.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeSocialNetwork.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Storage.h"
#include "social/FacebookPictureCache.h"
#include "social/FacebookProfilePicture.h"
#include "social/FacebookUserDetails.h"
#include "social/FacebookUserDetailsCache.h"
#include "social/ui/UIFacebookProfilePicture.h"
#include "unit/platform/render/PictureBytes.h"

namespace {

using Zelkor::Social::FacebookPictureCache;
using Zelkor::Social::FacebookUserDetails;

// The length is passed explicitly because PNG data contains zero bytes, at which a plain C string
// would end.
const std::string kPng(reinterpret_cast<const char*>(kPng2x2), sizeof kPng2x2);
const std::string kUrl = "http://127.0.0.1:9/pictures/1002.png";
// Built from kUrl, which must stay defined above it: globals in one source file are initialised in
// the order they are written.
const std::string kAddressAnswer = R"({"data":{"url":")" + kUrl + R"(","width":128,"height":128}})";

// Every test starts with a stored session and a connected network, so picture requests go out
// without a log-in step.
class FacebookPictures : public ::testing::Test, public SocialTesting::SocialWorld {
protected:
    FacebookPictures() {
        startLoggedIn = true;
        Connect();
    }
    // Frames until the pictures' folder has done its work in the background.
    void Settle() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (FacebookPictureCache::Pending() > 0 && std::chrono::steady_clock::now() < end) {
            runtime.Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(FacebookPictureCache::Pending(), 0u);
    }
    // One callback call as received: the text is the user's id when a picture came and the error
    // when the request failed.
    struct Answer {
        std::string idOrError;
        std::shared_ptr<Platform::Picture> picture;
    };
    // The returned callback keeps a reference to the vector, so the vector must live until the
    // request has been answered.
    FacebookUserDetails::PictureCallback Into(std::vector<Answer>& answers) {
        return [&answers](const std::string& idOrError, const std::shared_ptr<Platform::Picture>& p) {
            answers.push_back({idOrError, p});
        };
    }
};

TEST_F(FacebookPictures, APictureIsFetchedOnceThenComesFromMemoryAndFromTheDataFolder) {
    std::vector<Answer> answers;
    FacebookUserDetails::FetchPicture("1002", Into(answers), 128, 128);
    FacebookUserDetails::FetchPicture("1002", Into(answers), 128, 128);
    // An ask without a callback joins the shared request too but adds no answer, which is why two
    // answers are expected from three asks.
    FacebookUserDetails::FetchPicture("1002", {}, 128, 128);
    ASSERT_EQ(network->graphs.size(), 1u) << "asks for one id share one request";
    EXPECT_EQ(network->graphs[0].path, "/1002/picture?g&width=128&height=128&redirect=false");
    network->AnswerGraph(kAddressAnswer);
    Settle();
    EXPECT_EQ(FacebookUserDetails::Get("1002")->pictureUrl, kUrl);
    ASSERT_EQ(network->downloads.size(), 1u);
    EXPECT_EQ(network->downloads[0].first, kUrl);
    EXPECT_TRUE(answers.empty()) << "nothing before the picture is there";
    network->AnswerDownload(kPng);
    Settle();
    ASSERT_EQ(answers.size(), 2u);
    for (const Answer& answer : answers) {
        EXPECT_EQ(answer.idOrError, "1002");
        ASSERT_NE(answer.picture, nullptr);
        EXPECT_EQ(answer.picture->width(), 2);
    }
    // Both asks receive the same picture object, not two decoded copies, and the stored profile
    // holds that object as well.
    EXPECT_EQ(answers[0].picture, answers[1].picture);
    EXPECT_EQ(FacebookUserDetails::Get("1002")->picture, answers[0].picture);
    EXPECT_EQ(Platform::Storage::ReadAllText(FacebookPictureCache::FileOf(kUrl)), kPng);
    EXPECT_TRUE(FacebookPictureCache::FileOf(kUrl).string().starts_with(
        (folder.Path() / "pictures").string()));

    answers.clear();
    FacebookUserDetails::FetchPicture("1002", Into(answers), 128, 128);
    ASSERT_EQ(answers.size(), 1u) << "from memory, at once";
    // Answered requests leave the list, so an empty list means this ask sent nothing new.
    EXPECT_TRUE(network->graphs.empty());

    // The next launch: the address is asked again, the picture comes from the data folder.
    FacebookUserDetails::Clear();
    // Clearing the details forgets the picture in memory and leaves the file in the data folder,
    // which is the state a new launch starts from.
    answers.clear();
    FacebookUserDetails::FetchPicture("1002", Into(answers), 128, 128);
    network->AnswerGraph(kAddressAnswer);
    EXPECT_TRUE(answers.empty()) << "the folder is read in the background, not in the answer";
    Settle();
    // The folder had the file, so no download was asked for; the picture was decoded from the kept
    // bytes.
    EXPECT_TRUE(network->downloads.empty());
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_NE(answers[0].picture, nullptr);
    EXPECT_EQ(answers[0].picture->width(), 2);
}

TEST_F(FacebookPictures, AFailedOrUnreadableDownloadIsAnErrorAndKeepsNothing) {
    struct Case {
        std::string bytes;
        std::optional<std::string> error;
        std::string expected;
    };
    // The first row fails in transfer and passes the network's error on. The second arrives
    // without an error but is no picture, so the failure shows up at decoding.
    const std::vector<Case> cases = {
        {"", std::string("HTTP 503"), "HTTP 503"},
        {"<html>not a picture</html>", std::nullopt, "the picture cannot be read"},
    };
    for (const Case& c : cases) {
        FacebookUserDetails::Clear();
        std::vector<Answer> answers;
        FacebookUserDetails::FetchPicture("1002", Into(answers), 128, 128);
        network->AnswerGraph(kAddressAnswer);
        Settle();
        network->AnswerDownload(c.bytes, c.error);
        Settle();
        ASSERT_EQ(answers.size(), 1u) << c.expected;
        // The expected text is searched for inside the message, which leaves room for other words
        // around it.
        EXPECT_NE(answers[0].idOrError.find(c.expected), std::string::npos) << answers[0].idOrError;
        EXPECT_EQ(answers[0].picture, nullptr);
        EXPECT_EQ(FacebookUserDetails::Get("1002")->picture, nullptr);
        EXPECT_FALSE(std::filesystem::exists(FacebookPictureCache::FileOf(kUrl)));
    }
    // A kept file that no longer decodes is dropped and downloaded again.
    FacebookUserDetails::Clear();
    // The test writes the file itself, so it makes sure the folder exists first.
    std::filesystem::create_directories(FacebookPictureCache::Folder());
    Platform::Storage::WriteAllText(FacebookPictureCache::FileOf(kUrl), "damaged");
    std::vector<Answer> answers;
    FacebookUserDetails::FetchPicture("1002", Into(answers), 128, 128);
    network->AnswerGraph(kAddressAnswer);
    Settle();
    // The damaged file was found but did not decode, so the search fell through to a download,
    // whose bytes then replace it.
    ASSERT_EQ(network->downloads.size(), 1u);
    network->AnswerDownload(kPng);
    Settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].picture, nullptr);
    EXPECT_EQ(Platform::Storage::ReadAllText(FacebookPictureCache::FileOf(kUrl)), kPng);
}

TEST_F(FacebookPictures, AnAnswerWithoutAnAddressIsDroppedAndTheAsksAreTold) {
    std::vector<std::string> urls;
    FacebookUserDetails::FetchPictureUrl(
        "1002", [&urls](const std::string& id, const auto&) { urls.push_back(id); }, 128, 128);
    // Valid JSON, but without the data and url fields the address is read from.
    network->AnswerGraph(R"({"error":"none"})");
    EXPECT_TRUE(urls.empty()) << "the address callback is not called";
    EXPECT_EQ(FacebookUserDetails::Get("1002"), nullptr) << "no address is kept";

    std::vector<Answer> answers;
    FacebookUserDetails::FetchPicture("1002", Into(answers), 128, 128);
    // A picture ask, unlike an address ask, is told about an unusable answer: its callback runs
    // with a null picture.
    network->AnswerGraph("not json");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].picture, nullptr);
    FacebookUserDetails::FetchPicture("1002", Into(answers), 128, 128);
    // The failed request must be cleared from those in progress. Otherwise this ask would join it,
    // the list would be empty and the callback would wait for an answer that cannot come.
    EXPECT_EQ(network->graphs.size(), 1u) << "a later ask is not left waiting behind it";

    // A failed address request passes its error on.
    network->AnswerGraph("", "Service unavailable");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].idOrError, "Service unavailable");
}

TEST_F(FacebookPictures, GeneratedChallengersNeverReachTheNetwork) {
    Platform::GameObject* holder = Platform::GameObject::Create("Names");
    auto& cache = holder->AddComponent<Zelkor::Social::FacebookUserDetailsCache>();
    // Adding the component makes it the current store, through which the static lookups below find
    // their names and pictures.
    EXPECT_EQ(Zelkor::Social::IUserDetailsStore::current, &cache);
    auto face = Platform::Picture::Filled(4, 4, Platform::Color::White());
    cache.Store("fake-1", "Zed", face);
    // A challenger stored without a picture is still known, so asking for it below gives null at
    // once and sends no request.
    cache.Store("fake-2", "Yan", nullptr);
    EXPECT_EQ(Zelkor::Social::IUserDetailsStore::CachedName("fake-1"), "Zed");
    EXPECT_EQ(Zelkor::Social::IUserDetailsStore::CachedPicture("fake-1"), face);

    std::vector<Answer> answers;
    FacebookUserDetails::FetchPicture("fake-1", Into(answers), 128, 128);
    FacebookUserDetails::FetchPicture("fake-2", Into(answers), 128, 128);
    EXPECT_TRUE(network->graphs.empty());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].picture, face);
    EXPECT_EQ(answers[1].picture, nullptr);

    // A network profile's name reaches the screens through the same store.
    FacebookUserDetails::Store("1002", "", "Bob", "Sample", nullptr);
    EXPECT_EQ(Zelkor::Social::IUserDetailsStore::CachedName("1002"), "Bob Sample");
    Platform::GameObject::Destroy(holder);
    // The frame lets the destruction take effect, after which the store pointer must be null and
    // not refer to the removed cache.
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(Zelkor::Social::IUserDetailsStore::current, nullptr);
    EXPECT_EQ(FacebookUserDetails::Get("fake-1"), nullptr) << "the cache goes with it";
}

TEST_F(FacebookPictures, TheKeptPicturesStayUnderTheirBound) {
    std::filesystem::create_directories(FacebookPictureCache::Folder());
    const std::string bytes(1000, 'x');
    for (int i = 0; i < 5; ++i) {
        const auto file = FacebookPictureCache::FileOf("http://h/" + std::to_string(i));
        Platform::Storage::WriteAllText(file, bytes);
        // File i is dated 10 - i hours back, so file 0 is the oldest at ten hours and file 4 the
        // newest at six.
        std::filesystem::last_write_time(
            file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(10 - i));
    }
    Platform::Storage::WriteAllText(FacebookPictureCache::Folder() / "other.txt", bytes);
    // Five pictures of 1000 bytes make 5000. Removing 0, 1 and 2 leaves 2000, which fits into
    // 2500, while keeping one more would make 3000. The text file does not count: its 1000 bytes
    // would otherwise push out picture 3 as well.
    FacebookPictureCache::Trim(2500);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::filesystem::exists(FacebookPictureCache::FileOf("http://h/" + std::to_string(i))),
                  i >= 3)
            << "the oldest go first: " << i;
    }
    EXPECT_TRUE(std::filesystem::exists(FacebookPictureCache::Folder() / "other.txt"))
        << "only pictures are removed";
    // A file past the bound of one picture is not read.
    Platform::Storage::WriteAllText(FacebookPictureCache::FileOf("http://big"),
                                    std::string(FacebookPictureCache::kMaxFileBytes + 1, 'x'));
    // One byte past the limit is enough: Load returns nothing and also deletes the file.
    EXPECT_EQ(FacebookPictureCache::Load("http://big"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(FacebookPictureCache::FileOf("http://big")));
}

// ---- The picture components

class ProfilePictures : public FacebookPictures {
protected:
    // Builds a canvas with one picture on it. The object is inactive while its image and fields
    // are set, because activation is when the component takes the placeholder from the image and
    // asks for the user's picture.
    Zelkor::Social::UI::UIFacebookProfilePicture& UIPicture(const std::string& id, bool onlyLoggedIn = false) {
        Platform::GameObject* canvas = Platform::GameObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        Platform::GameObject* object = Platform::GameObject::Create("Picture", canvas);
        object->SetActive(false);
        object->AddComponent<Platform::Image>().SetSprite(Platform::Sprite::FromPicture(placeholder));
        auto& picture = object->AddComponent<Zelkor::Social::UI::UIFacebookProfilePicture>();
        picture.userId = id;
        picture.desiredSize = 90;
        picture.showOnlyWhenLoggedIn = onlyLoggedIn;
        object->SetActive(true);
        return picture;
    }
    // Eight pixels wide against two for the downloaded picture, so a width alone tells which of
    // them is shown.
    std::shared_ptr<Platform::Picture> placeholder =
        Platform::Picture::Filled(8, 8, Platform::Color::White());
};

TEST_F(ProfilePictures, AMenuPictureShowsTheFetchedPictureAtItsSize) {
    auto& shown = UIPicture("1002");
    EXPECT_EQ(shown.imagePlacholder, placeholder) << "taken from the image";
    ASSERT_EQ(network->graphs.size(), 1u);
    EXPECT_EQ(shown.shownTexture(), nullptr) << "the current image stays until the picture comes";
    network->AnswerGraph(kAddressAnswer);
    Settle();
    network->AnswerDownload(kPng);
    Settle();
    ASSERT_NE(shown.shownTexture(), nullptr);
    EXPECT_EQ(shown.shownTexture()->width(), 2);
    // The rectangle takes the desired size of 90 on both sides, whatever the picture's own 2 by 2
    // pixels.
    const Platform::Vector2 size = Platform::RectTransform::Of(shown.gameObject()).sizeDelta();
    EXPECT_EQ(size.x, 90);
    EXPECT_EQ(size.y, 90);

    // An answer for someone else is not shown; logged out, the cached picture stays.
    shown.OnPictureResponse("1003", Platform::Picture::Filled(3, 3, Platform::Color::White()));
    EXPECT_EQ(shown.shownTexture()->width(), 2);
    // The state changes before the event is raised, because the components look at the log-in
    // state when they handle it.
    network->loggedIn = false;
    Zelkor::Social::FacebookManager::OnLoggedOut.Raise();
    EXPECT_EQ(shown.shownTexture()->width(), 2);
    // With nobody logged in and nothing cached for this id, Refresh has no picture to show and
    // falls back.
    shown.userId = "1004";
    shown.Refresh();
    EXPECT_EQ(shown.shownTexture(), placeholder) << "nobody cached: the placeholder";
}

TEST_F(ProfilePictures, APictureShownOnlyWhenLoggedInHidesOnLogOut) {
    auto& shown = UIPicture("1002", true);
    EXPECT_TRUE(shown.gameObject().activeSelf());
    network->loggedIn = false;
    Zelkor::Social::FacebookManager::OnLoggedOut.Raise();
    EXPECT_FALSE(shown.gameObject().activeSelf());
    // Switching the object on from outside does not override the rule: on activation the component
    // finds nobody logged in and hides itself again.
    shown.gameObject().SetActive(true);
    EXPECT_FALSE(shown.gameObject().activeSelf()) << "not shown while logged out";
}

TEST_F(ProfilePictures, AWorldPictureIsScaledToItsSize) {
    Platform::GameObject* object = Platform::GameObject::Create("Friend");
    object->SetActive(false);
    object->AddComponent<Platform::SpriteRenderer>().SetSprite(Platform::Sprite::FromPicture(placeholder));
    auto& picture = object->AddComponent<Zelkor::Social::FacebookProfilePicture>();
    picture.userId = "1002";
    picture.desiredSize = 1;
    object->SetActive(true);
    network->AnswerGraph(kAddressAnswer);
    Settle();
    network->AnswerDownload(kPng);
    Settle();
    const auto* renderer = object->GetComponent<Platform::SpriteRenderer>();
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite()->picture()->width(), 2);
    EXPECT_EQ(renderer->sprite()->pivot().x, 0.5f);
    // The scale is the desired size over the picture's width: 1 / 2 = 0.5. The centred pivot keeps
    // the picture in place when it is scaled.
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(object->transform().localScale().y, 0.5f);
    picture.SetTexture(nullptr);
    EXPECT_EQ(renderer->sprite()->picture()->width(), 8) << "the placeholder again";
    // Going back to the placeholder also restores the original scale of 1; it is not fitted to the
    // desired size, which would give 1 / 8.
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
}

}  // namespace
