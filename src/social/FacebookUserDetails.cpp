/*
 * Fetches participants' profiles and pictures from the social network and keeps them in
 * usersCache, keyed by id. A picture takes up to three asynchronous steps: its address from the
 * network, its bytes from the data folder, and a download when the folder has none that decode.
 * Callers wait in one list per id; the first ask starts the work and AnswerWaiting ends it for the
 * whole list. Each of these steps remembers the Generation it started in, so a picture answer that
 * arrives after Clear is dropped.
 */
#include "social/FacebookUserDetails.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "collections/CollectionsExtensions.h"
#include "platform/core/Log.h"
#include "platform/render/Picture.h"
#include "reporting/BI.h"
#include "social/FacebookManager.h"
#include "social/FacebookPictureCache.h"
#include "social/FacebookUtils.h"
#include "utils/EnumNames.h"
#include "utils/JsonDictionary.h"

namespace Zelkor::Social {

using Collections::CollectionsExtensions;
using Platform::SocialNetwork;

namespace {

constexpr const char* kNotConnected = "the social network is not connected";
constexpr const char* kParseFailed = "Failed to parse response JSON";

std::string Lower(std::string text) {
    // std::tolower is defined only for EOF and values that fit unsigned char, so a negative plain
    // char must not reach it.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The asks waiting for each id's picture, and the launch they belong to.
std::map<std::string, std::vector<FacebookUserDetails::PictureCallback>>& Waiting() {
    // An id has an entry only while its picture is on the way: FetchPicture adds it, and
    // AnswerWaiting or Clear removes it.
    static std::map<std::string, std::vector<FacebookUserDetails::PictureCallback>> waiting;
    return waiting;
}
unsigned& Generation() {
    // Clear raises this number; a picture callback that captured an earlier value returns without
    // doing anything.
    static unsigned generation = 0;
    return generation;
}

// Answers every ask waiting for `id`'s picture.
void AnswerWaiting(const std::string& idOrError, const std::string& id,
                   const std::shared_ptr<Platform::Picture>& picture) {
    auto found = Waiting().find(id);
    if (found == Waiting().end()) return;
    // The list is moved out and its entry erased before the calls, so a callback may ask for the
    // same id again: that ask opens a new list instead of changing the one being walked.
    std::vector<FacebookUserDetails::PictureCallback> callbacks = std::move(found->second);
    Waiting().erase(found);
    for (const auto& callback : callbacks) {
        if (callback) callback(idOrError, picture);
    }
}

// The bytes decoded, or the failure's text.
std::shared_ptr<Platform::Picture> Decode(const std::string& bytes, std::string& problem) {
    // A decoding exception becomes a null picture and a text here, so it does not escape into the
    // network or cache callback that asked for the decoding.
    try {
        return Platform::Picture::FromBytes(bytes);
    } catch (const std::exception& failure) {
        problem = std::string("the picture cannot be read: ") + failure.what();
        return nullptr;
    }
}

void Downloaded(const std::string& id, const std::string& url, unsigned generation,
                const SocialNetwork::DownloadResult& result) {
    // After Clear the cache and the waiting lists belong to a new launch. An old answer must
    // neither fill the one nor answer the other, even when the same id is being asked for again.
    if (generation != Generation()) return;
    if (result.error) {
        AnswerWaiting(*result.error, id, nullptr);
        return;
    }
    std::string problem;
    std::shared_ptr<Platform::Picture> picture = Decode(result.bytes, problem);
    if (!picture) {
        AnswerWaiting(problem, id, nullptr);
        return;
    }
    // The bytes are kept only once they have decoded, so a broken download is not written to the
    // data folder.
    FacebookPictureCache::SaveLater(url, result.bytes);
    std::shared_ptr<FacebookUserDetails> profile = FacebookUserDetails::GetFromCacheOrCreate(id);
    profile->picture = picture;
    // The profile is stored before the waiting callbacks run, so a callback that asks for this id
    // again is answered from memory.
    FacebookUserDetails::Store(profile);
    AnswerWaiting(id, id, picture);
}

// Downloads the picture at `url`.
void Download(const std::string& id, const std::string& url) {
    SocialNetwork* network = FacebookManager::CurrentNetwork();
    if (network == nullptr) {
        AnswerWaiting(kNotConnected, id, nullptr);
        return;
    }
    const unsigned generation = Generation();
    network->DownloadPicture(url, [id, url, generation](const SocialNetwork::DownloadResult& result) {
        Downloaded(id, url, generation, result);
    });
}

// The picture at `url`: from the data folder when kept there (read in the background),
// else downloaded.
void LoadPicture(const std::string& id, const std::string& url) {
    const unsigned generation = Generation();
    FacebookPictureCache::LoadLater(url, [id, url, generation](const std::optional<std::string>& kept) {
        if (generation != Generation()) return;
        if (kept) {
            std::string problem;
            if (std::shared_ptr<Platform::Picture> picture = Decode(*kept, problem)) {
                std::shared_ptr<FacebookUserDetails> profile =
                    FacebookUserDetails::GetFromCacheOrCreate(id);
                profile->picture = picture;
                FacebookUserDetails::Store(profile);
                AnswerWaiting(id, id, picture);
                return;
            }
            // Kept bytes that do not decode are dropped from the folder, and control goes on to
            // the download below, just as when nothing was kept. The waiting asks are not told of
            // this problem, since the download may still succeed.
            FacebookPictureCache::RemoveLater(url);
        }
        Download(id, url);
    });
}

// The picture address for `id` from the network; `dropped` runs when the answer holds
// none.
void RequestPictureUrl(const std::string& id, int width, int height,
                       FacebookUserDetails::PictureUrlCallback onUrl,
                       std::function<void()> dropped) {
    SocialNetwork* network = FacebookManager::CurrentNetwork();
    if (network == nullptr) {
        if (onUrl) onUrl(kNotConnected, std::nullopt);
        return;
    }
    const unsigned generation = Generation();
    network->API(
        FacebookUtils::GetPictureURL(id, width, height), SocialNetwork::Method::Get, {},
        [id, generation, onUrl = std::move(onUrl),
         dropped = std::move(dropped)](const SocialNetwork::GraphResult& result) {
            if (generation != Generation()) return;
            if (result.error) {
                if (onUrl) onUrl(*result.error, std::nullopt);
                return;
            }
            std::optional<std::string> url;
            // A parse that throws is treated like an answer without an address: url ends up
            // absent, and `dropped` runs instead of onUrl.
            try {
                if (auto answer = CollectionsExtensions::DictionaryFromJson(result.rawText))
                    url = FacebookUtils::DeserializePictureURLObject(*answer);
            } catch (const std::exception&) {
                url.reset();
            }
            if (!url) {
                if (dropped) dropped();
                return;
            }
            // The address is remembered in the profile, so a later ask for this id can skip the
            // network request and go straight to loading the bytes.
            std::shared_ptr<FacebookUserDetails> profile = FacebookUserDetails::GetFromCacheOrCreate(id);
            profile->pictureUrl = *url;
            FacebookUserDetails::Store(profile);
            if (onUrl) onUrl(id, url);
        });
}

}  // namespace

std::map<std::string, std::shared_ptr<FacebookUserDetails>> FacebookUserDetails::usersCache;
Platform::Event<const FacebookUserDetails&> FacebookUserDetails::OnFetchedUserDetailsEvent;

void FacebookUserDetails::Store(const std::string& id, const std::string& name,
                                const std::string& firstName, const std::string& lastName,
                                const std::shared_ptr<Platform::Picture>& picture) {
    // Merges into the cached profile: empty texts and a null picture leave the known values alone,
    // so storing only a picture for an id keeps its name.
    std::shared_ptr<FacebookUserDetails> details = GetFromCacheOrCreate(id);
    if (!name.empty()) details->name = name;
    if (!firstName.empty()) details->firstName = firstName;
    if (!lastName.empty()) details->lastName = lastName;
    if (picture) details->picture = picture;
    Store(details);
}

void FacebookUserDetails::Store(const std::shared_ptr<FacebookUserDetails>& details) {
    if (!details) return;
    // Unlike the overload above, this replaces the whole entry for the id. Code that still holds
    // the earlier pointer keeps the earlier profile.
    usersCache[details->id] = details;
}

std::shared_ptr<FacebookUserDetails> FacebookUserDetails::Get(const std::string& id) {
    if (id.empty()) return nullptr;
    auto found = usersCache.find(id);
    return found != usersCache.end() ? found->second : nullptr;
}

// A profile created here is not in the cache until the caller passes it to Store. An empty id
// gives a new profile on each call, because Get answers null for it.
std::shared_ptr<FacebookUserDetails> FacebookUserDetails::GetFromCacheOrCreate(const std::string& id) {
    if (std::shared_ptr<FacebookUserDetails> cached = Get(id)) return cached;
    auto details = std::make_shared<FacebookUserDetails>();
    details->id = id;
    return details;
}

GameState::Gender FacebookUserDetails::GenderFrom(const std::string& text,
                                                  GameState::Gender current) {
    const std::string lower = Lower(text);
    if (lower == "female") return GameState::Gender::Female;
    if (lower == "male") return GameState::Gender::Male;
    return current;
}

void FacebookUserDetails::Fetch(const std::string& id, DetailsCallback onDetailsResponse,
                                const std::string& details) {
    SocialNetwork* network = FacebookManager::CurrentNetwork();
    if (network == nullptr) {
        if (onDetailsResponse) onDetailsResponse(std::string(kNotConnected), nullptr);
        return;
    }
    // The comma is exempt from escaping because it separates the field names: details of "id,name"
    // are sent as "?fields=id,name", while the id itself is escaped in full.
    const std::string path = "/" + FacebookUtils::Escape(id) + "?fields=" +
                             FacebookUtils::Escape(details, ",");
    network->API(path, SocialNetwork::Method::Get, {},
                 [onDetailsResponse = std::move(onDetailsResponse)](
                     const SocialNetwork::GraphResult& result) {
                     OnDetailsAnswer(result, onDetailsResponse);
                 });
}

void FacebookUserDetails::OnDetailsAnswer(const SocialNetwork::GraphResult& result,
                                          const DetailsCallback& onDetailsResponse) {
    auto answer = [&onDetailsResponse](const std::optional<std::string>& error,
                                       const std::shared_ptr<FacebookUserDetails>& profile) {
        if (onDetailsResponse) onDetailsResponse(error, profile);
    };
    if (result.error) return answer(*result.error, nullptr);
    std::shared_ptr<FacebookUserDetails> profile;
    try {
        std::shared_ptr<Utils::JsonDictionary> fields =
            CollectionsExtensions::DictionaryFromJson(result.rawText);
        if (!fields) return answer(std::string(kParseFailed), nullptr);
        const std::string id = CollectionsExtensions::GetString(*fields, "id", "").value_or("");
        // A copy: a failure half-way leaves the cached profile as it was.
        auto read = std::make_shared<FacebookUserDetails>(*GetFromCacheOrCreate(id));
        // The current value is both the default given to GetString and the fallback when it
        // returns nothing, so an answer with few fields does not wipe what the profile already
        // holds.
        auto text = [&fields](const char* key, const std::string& current) {
            return CollectionsExtensions::GetString(*fields, key, current).value_or(current);
        };
        read->firstName = text("first_name", read->firstName);
        read->lastName = text("last_name", read->lastName);
        read->name = text("name", read->name);
        // With no full name known, one is made from the parts: "A" and "B" give "A B", while "A"
        // alone gives "A" without a trailing space.
        if (read->name.empty()) {
            read->name = read->firstName +
                         (read->firstName.empty() || read->lastName.empty() ? "" : " ") +
                         read->lastName;
        }
        // GenderFrom gets the current gender as its fallback, so an unfamiliar text leaves the
        // gender as it was.
        read->gender = GenderFrom(text("gender", Utils::EnumText(read->gender)), read->gender);
        read->locale = text("locale", read->locale);
        const Utils::JsonValue* ages = fields->Find("age_range");
        if (ages != nullptr) {
            // An age_range that is not a dictionary is passed over, and both ages keep their
            // values.
            const auto* range = ages->TryGet<std::shared_ptr<Utils::JsonDictionary>>();
            if (range != nullptr && *range) {
                read->minAge = CollectionsExtensions::GetIntFromJson(**range, "min", read->minAge);
                read->maxAge = CollectionsExtensions::GetIntFromJson(**range, "max", read->maxAge);
            }
        }
        profile = std::move(read);
    } catch (const std::exception& failure) {
        return answer(Reporting::BI::FailureText(failure), nullptr);
    }
    // Reached only when the whole answer has been read. Storing comes first, so the callback and
    // the event's listeners find the new profile in the cache; both run outside the try block, so
    // an exception from them is not reported as a failed read.
    Store(profile);
    answer(std::nullopt, profile);
    OnFetchedUserDetailsEvent.Raise(*profile);
}

void FacebookUserDetails::FetchPictureUrl(const std::string& id,
                                          PictureUrlCallback onPictureUrlResponse, int width,
                                          int height) {
    // Width and height count only when no address is cached yet; a known address is returned
    // whatever size is asked for.
    if (std::shared_ptr<FacebookUserDetails> cached = Get(id); cached && !cached->pictureUrl.empty()) {
        if (onPictureUrlResponse) onPictureUrlResponse(id, cached->pictureUrl);
        return;
    }
    RequestPictureUrl(id, width, height, std::move(onPictureUrlResponse), {});
}

// An ask ends at once when the picture is in memory, the profile is marked generated or the id is
// empty. Otherwise it joins the waiting list for its id. The first ask's size goes into the
// address request, and later asks share that picture whatever size they name.
void FacebookUserDetails::FetchPicture(const std::string& id, PictureCallback onPictureResponse,
                                       int width, int height) {
    if (std::shared_ptr<FacebookUserDetails> cached = Get(id)) {
        if (cached->picture) {
            if (onPictureResponse) onPictureResponse(id, cached->picture);
            return;
        }
        if (cached->generated) {
            if (onPictureResponse) onPictureResponse("no picture is known for " + id, nullptr);
            return;
        }
    }
    if (id.empty()) {
        if (onPictureResponse) onPictureResponse("no participant to show", nullptr);
        return;
    }
    // This reference must not be used once loading starts: with no network connected,
    // RequestPictureUrl answers before it returns, and AnswerWaiting then erases the entry it
    // refers to.
    auto& waiting = Waiting()[id];
    // An empty callback is queued too. It counts as an ask and so starts the work that fills the
    // cache; AnswerWaiting skips it when the picture comes.
    waiting.push_back(std::move(onPictureResponse));
    if (waiting.size() > 1) return;  // already on the way
    if (std::shared_ptr<FacebookUserDetails> cached = Get(id); cached && !cached->pictureUrl.empty()) {
        LoadPicture(id, cached->pictureUrl);
        return;
    }
    RequestPictureUrl(
        id, width, height,
        [id](const std::string& idOrError, const std::optional<std::string>& url) {
            // Without an address the first argument is the error text, which goes on to all the
            // asks waiting for this id.
            if (!url) {
                AnswerWaiting(idOrError, id, nullptr);
                return;
            }
            LoadPicture(id, *url);
        },
        // An answer without an address: the asks are told rather than left waiting.
        [id] { AnswerWaiting("the picture answer holds no address", id, nullptr); });
}

void FacebookUserDetails::Clear() {
    usersCache.clear();
    Waiting().clear();
    // Picture callbacks still in flight now hold an older number and return early. The asks
    // removed above get no answer.
    ++Generation();
}

}  // namespace Zelkor::Social
