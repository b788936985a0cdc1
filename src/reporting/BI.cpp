/*
 * Turns reported events into stamped records and delivers them to the collector one at a time. A
 * record is borrowed from a pool, stamped and appended to the static queue; Update later signs the
 * front record and starts a routine that posts it, and the answer decides whether the front leaves
 * and how the backoff changes. A record that leaves goes to a retired list, which is swept back
 * into the pool when the next record is borrowed. The flag waitForCallback keeps a second post
 * from starting while one is out. Awake must run before events can carry a session.
 */
#include "reporting/BI.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeinfo>
#include <vector>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"
#include "platform/scene/Runtime.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "reporting/EventCache.h"
#include "reporting/EventLineFile.h"
#include "state/GameState.h"
#include "utils/CryptoUtils.h"
#include "utils/JsonWriter.h"
#include "utils/LocaleUtils.h"
#include "utils/ResourceUtils.h"
#include "utils/TimeUtils.h"
#include "utils/ZelkorExtensions.h"

namespace Zelkor::Reporting {

BI* BI::instance = nullptr;
std::optional<std::string> BI::sessionId;
std::int64_t BI::sessionStartTime = 0;
std::deque<EventRecord> BI::eventsQueue;
std::int32_t BI::backoff = BI::INITIAL_BACKOFF;
// Zero lets the first Update take a send opportunity at once instead of counting down first.
std::int32_t BI::backoffWait = 0;
std::int32_t BI::attempts = 0;
bool BI::waitForCallback = false;
bool BI::isInForeground = true;

namespace {

constexpr int kPoolSize = 10;
constexpr int kPoolIncrease = 10;

// Held by pointer so that Reset can drop the pool and dataPool can build another on the next use.
std::unique_ptr<Collections::ObjectPool<Utils::JsonDictionary>>& Pool() {
    static std::unique_ptr<Collections::ObjectPool<Utils::JsonDictionary>> pool;
    return pool;
}

// Records that left the queue, waiting to go back to the pool until nothing else holds
// them (a caller or a post in flight may still).
std::vector<EventRecord>& Retired() {
    static std::vector<EventRecord> retired;
    return retired;
}

// Takes its own reference, so the caller may remove the record from the queue right after. A null
// record is ignored.
void Retire(EventRecord record) {
    if (record) Retired().push_back(std::move(record));
}

// Gives back to `pool` the retired records only the pool and the retired list still hold.
void Recycle(Collections::ObjectPool<Utils::JsonDictionary>& pool) {
    // A pooled record whose post is in flight counts three (pool, this list, the routine), so it
    // stays listed and is looked at again on the next borrow. A count of one is a cache record
    // nobody else holds, which is freed when erased.
    std::erase_if(Retired(), [&pool](const EventRecord& record) {
        const long holders = record.use_count();
        // Two: the pool's and this list's for a pooled record, or this list's and another
        // holder's for one read from the cache, which the pool does not know.
        if (holders == 2) pool.ReturnIfContains(record);
        return holders <= 2;
    });
}

std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

std::function<bool()>& Reachability() {
    static std::function<bool()> reachable;
    return reachable;
}

std::int64_t& QueuedTotal() {
    static std::int64_t total = 0;
    return total;
}

// A post in flight, owned by the routine that waits for it. When the routine ends before
// the answer (its owner was deactivated or destroyed), the request is cancelled and the
// send opportunity given back, so the head event is tried again later.
class PendingPost {
public:
    PendingPost(Platform::HttpClient& web, Platform::HttpRequestId id) : web_(web), id_(id) {}
    PendingPost(const PendingPost&) = delete;
    PendingPost& operator=(const PendingPost&) = delete;
    ~PendingPost() {
        if (answered_) return;
        web_.Cancel(id_);
        BI::waitForCallback = false;
    }
    void Answered() { answered_ = true; }

private:
    Platform::HttpClient& web_;
    Platform::HttpRequestId id_;
    bool answered_ = false;
};

std::string TypeNameOf(const std::exception& failure) {
    // typeid on a reference to a polymorphic class gives the thrown object's own type, not
    // std::exception.
    const char* mangled = typeid(failure).name();
    int status = 0;
    // The demangler returns a buffer from malloc, so it must be released with free. If demangling
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace

const std::string& BI::eventsCachePath() {
    static const std::string path =
        Utils::ResourceUtils::persistentInternalDataPath() + "/" + std::string(CACHE_FILE_NAME);
    return path;
}

Collections::ObjectPool<Utils::JsonDictionary>& BI::dataPool() {
    auto& pool = Pool();
    if (!pool) {
        pool = std::make_unique<Collections::ObjectPool<Utils::JsonDictionary>>(kPoolSize,
                                                                                kPoolIncrease);
    }
    return *pool;
}

EventRecord BI::GetDataObject() {
    Collections::ObjectPool<Utils::JsonDictionary>& pool = dataPool();
    // Sweeping before borrowing lets finished records be reused before the pool has to grow.
    Recycle(pool);
    EventRecord record = pool.Borrow();
    record->Clear();  // a returned record still holds what it carried
    return record;
}

std::optional<std::string> BI::GetDeviceName() {
    const std::string model = Platform::Device::Model();
    if (!model.empty()) return ZelkorExtensions::Clamp(model, DEVICE_TEXT_MAX_LENGTH);
    const std::string name = Platform::Device::Name();
    if (!name.empty()) return ZelkorExtensions::Clamp(name, DEVICE_TEXT_MAX_LENGTH);
    return std::nullopt;
}

std::int64_t BI::NowSeconds() {
    return static_cast<std::int64_t>(Utils::TimeUtils::NowUnixTimestamp());
}

void BI::Stamp(const std::string& name, Utils::JsonDictionary& data) {
    // The clock is read once so that "curTime" and "t" describe the same second.
    const std::int64_t now = NowSeconds();
    data.Set("event", name);
    data.Set("curTime", now);
    data.Set("sessionID", sessionId);
    // Seconds into the session: with a start at 1000, an event at 1060 gets 60. Before Awake has
    // set the start, the value is 0 rather than a whole Unix time.
    if (sessionStartTime > 0) {
        data.Set("t", now - sessionStartTime);
    } else {
        data.Set("t", std::int32_t{0});
    }
}

// Appends without checking the bound, which is left to Event. Stamping comes after the caller has
// filled the record, so the stamped keys win over the caller's values under the same names.
void BI::Queue(const std::string& name, EventRecord data) {
    if (!data) data = GetDataObject();
    Stamp(name, *data);
    eventsQueue.push_back(data);
    ++QueuedTotal();
    // The sink sees the record as queued, before SendEvent adds the sending keys.
    if (Sink()) Sink()(EventCache::WriteRecord(*data));
}

void BI::Event(const std::string& name, EventRecord data) {
    Queue(name, std::move(data));
    // Checked after the append: the 1001st event triggers the drop, 501 remain, and the notice
    // makes 502.
    if (eventsQueue.size() > static_cast<std::size_t>(MAX_EVENTS_IN_QUEUE)) {
        // The records must be retired before the erase, while these positions still refer to them.
        for (int i = 0; i < CLEARED_EVENTS; ++i) Retire(eventsQueue[i]);
        eventsQueue.erase(eventsQueue.begin(), eventsQueue.begin() + CLEARED_EVENTS);
        // Goes through Queue, not Event, so reporting the drop cannot start another one.
        Queue("ClearedEventsPool", nullptr);
    }
}

void BI::Error(const std::string& suffix, const std::string& text) {
    // Left null for an empty text; Queue then supplies a fresh record.
    EventRecord data;
    if (!text.empty()) {
        data = GetDataObject();
        data->Set("error", ZelkorExtensions::Clamp(text, ERROR_DESCRIPTION_MAX_LENGTH));
    }
    Event("ERROR" + suffix, std::move(data));
}

void BI::Error(const std::string& text) {
    Error(std::string(), text);
}

void BI::Error(const std::exception& failure) {
    Error(std::string(), FailureText(failure));
}

void BI::Error(const std::string& suffix, const std::exception& failure) {
    Error(suffix, FailureText(failure));
}

std::string BI::FailureText(const std::exception& failure) {
    // The platform's exceptions name their own kind. Others get their demangled class name, for
    // example "std::runtime_error: bad number".
    const auto* own = dynamic_cast<const Platform::Exception*>(&failure);
    const std::string kind = own != nullptr ? own->Kind() : TypeNameOf(failure);
    return kind + ": " + failure.what();
}

std::string BI::SendEvent(const EventRecord& data) {
    const std::string& key = Platform::Settings::Current().EventsKey();
    if (key.empty()) throw Platform::InvalidOperationException("No events signing key is set");
    if (!data) throw Platform::NullValueException("The event record to send is null");

    const std::int64_t now = NowSeconds();
    // Starts at the current time, so a record without an integer "curTime" reports a lag of 0.
    // Both integer widths are accepted. An event queued at 1000 and sent at 1060 reports 60, and a
    // retry works the lag out again.
    std::int64_t queuedAt = now;
    if (const Utils::JsonValue* curTime = data->Find("curTime")) {
        if (const auto* seconds = curTime->TryGet<std::int64_t>()) queuedAt = *seconds;
        if (const auto* seconds = curTime->TryGet<std::int32_t>()) queuedAt = *seconds;
    }
    data->Set("lag", now - queuedAt);

    const std::shared_ptr<GameState> state = GameState::instance;
    const std::optional<std::string> udid = state ? state->Udid : std::nullopt;
    data->Set("UDID", udid);
    // The player's id when there is one, otherwise the same value as "UDID".
    data->Set("UID", state && state->UserId ? state->UserId : udid);
    const std::optional<std::string> country = Utils::LocaleUtils::countryCode();
    if (country && !country->empty()) {
        data->Set("countryCode", *country);
    } else {
        // The keys are written into the queued record itself, so a country set by an earlier try
        // would otherwise stay in it.
        data->Remove("countryCode");
    }
    data->Set("version", state ? state->Version : std::nullopt);
    data->Set("app", APP);

    // The signature covers exactly this text, and the same text goes into the envelope. Writing
    // the record a second time for either use could break the match.
    const std::string json = Utils::JsonWriter::Write(*data);
    Utils::JsonDictionary envelope;
    envelope.Set("table", TABLE);
    envelope.Set("data", json);
    envelope.Set("auth", Utils::CryptoUtils::EncodeHmac(json, key));
    return Utils::JsonWriter::Write(envelope);
}

// Both texts are taken by value because the routine outlives the call that starts it.
Platform::Routine BI::SendEventCoroutine(std::string jsonEvent, std::string name) {
    (void)name;
    // Remembers which record was posted, as the queue may change before the answer. Holding it
    // also keeps the record from being recycled and reused for another event meanwhile, which the
    // identity check in OnPostAnswered relies on.
    const EventRecord sent = eventsQueue.empty() ? nullptr : eventsQueue.front();
    // Shared with the callback, so the place it writes to exists even if the routine has already
    // ended.
    auto answer = std::make_shared<std::optional<Platform::HttpResponse>>();
    Platform::HttpClient& web = Platform::Runtime::Current().GetService<Platform::HttpClient>();
    const Platform::HttpRequestId id = web.Post(
        Platform::Settings::Current().EventsUrl(), Utils::CryptoUtils::ToAscii(jsonEvent),
        {{"Content-Type", "application/json"}},
        [answer](const Platform::HttpResponse& response) { *answer = response; },
        POST_TIMEOUT_SECONDS);
    PendingPost pending(web, id);
    // A plain frame-by-frame check: GCC 12 mishandles a temporary awaiter that holds a
    // capturing lambda (it is destroyed twice).
    while (!answer->has_value()) co_await Platform::NextFrame{};
    // Must come before the answer is handled: from here OnPostAnswered clears waitForCallback, and
    // the guard must not cancel a finished request.
    pending.Answered();
    OnPostAnswered(**answer, sent);
}

void BI::OnPostAnswered(const Platform::HttpResponse& response, const EventRecord& sent) {
    // Only the event that was posted leaves the queue: if the bound dropped it meanwhile,
    // the new head was never sent and stays.
    const bool headIsSent = sent && !eventsQueue.empty() && eventsQueue.front() == sent;
    if (!response.HasError() && ZelkorExtensions::IsOk(response)) {
        ResetBackoff();
        if (headIsSent) {
            Retire(eventsQueue.front());
            eventsQueue.pop_front();
        }
        attempts = 0;
    } else {
        if (headIsSent) {
            attempts += 1;
            // The third failure in a row gives the event up, so one the collector keeps refusing
            // cannot block those behind it.
            if (attempts >= MAX_ATTEMPTS) {
                Retire(eventsQueue.front());
                eventsQueue.pop_front();
                attempts = 0;
            }
        } else {
            // The failed event is no longer the head, so its failures must not count against the
            // new one.
            attempts = 0;
        }
        IncreaseBackoff();
    }
    waitForCallback = false;
}

// Successive failures give 4, 16, 256, then 3600, since 65536 is over the limit. The product is
// made in 64 bits and capped before it is narrowed. The countdown already running is not changed;
// the new value applies when WaitForBackoff next restarts it.
void BI::IncreaseBackoff() {
    const std::int64_t squared = static_cast<std::int64_t>(backoff) * backoff;
    backoff = static_cast<std::int32_t>(squared < MAX_BACKOFF ? squared : MAX_BACKOFF);
}

void BI::ResetBackoff() {
    backoff = INITIAL_BACKOFF;
    // The countdown was restarted when the post was sent, perhaps at 3600 frames. Shortening it
    // here lets the next event go out soon after a success.
    backoffWait = INITIAL_BACKOFF;
}

bool BI::WaitForBackoff() {
    // The frame that finds zero is the opportunity itself, so a backoff of 4 gives one on every
    // fifth counted frame.
    if (backoffWait <= 0) {
        backoffWait = backoff;
        return true;
    }
    backoffWait -= 1;
    return false;
}

void BI::SaveEventsQueue() {
    try {
        if (eventsQueue.empty()) {
            Platform::Storage::Delete(eventsCachePath());
        } else {
            Platform::Storage::AtomicWrite(eventsCachePath(), EventCache::Write(eventsQueue));
        }
    } catch (const std::exception& failure) {
        Platform::Log::Warning(std::string("Events not cached: ") + failure.what());
    }
}

void BI::LoadEventsQueue() {
    try {
        const std::string& path = eventsCachePath();
        if (!Platform::Storage::Exists(path)) return;
        // Built aside, so a file that fails to read or parse leaves the live queue as it was.
        // These events bypass Queue: they keep their old stamps and reach neither the sink nor the
        // total.
        std::deque<EventRecord> cached =
            EventCache::Read(Platform::Storage::ReadAllText(path, MAX_CACHE_BYTES));
        // The cached events are older than any queued in this launch before now.
        cached.insert(cached.end(), eventsQueue.begin(), eventsQueue.end());
        const auto bound = static_cast<std::size_t>(MAX_EVENTS_IN_QUEUE);
        // The bound applies to the merged queue: 990 cached and 20 new events lose the 10 oldest.
        if (cached.size() > bound) {
            const std::size_t left = cached.size() - bound;
            Platform::Log::Warning("The event cache holds more than " + std::to_string(bound) +
                                   " events; the " + std::to_string(left) +
                                   " oldest are left out");
            cached.erase(cached.begin(), cached.begin() + static_cast<std::ptrdiff_t>(left));
        }
        eventsQueue = std::move(cached);
        // Deleted after the events are in memory; a file left behind would be queued again by the
        // next launch.
        Platform::Storage::Delete(path);
    } catch (const std::exception& failure) {
        Platform::Log::Warning(std::string("Cached events not read: ") + failure.what());
    }
}

std::optional<std::string> BI::ConnectionProblem() {
    const Platform::Settings& settings = Platform::Settings::Current();
    // No endpoint is a valid setup, not a problem, so Awake logs nothing for it.
    if (settings.EventsUrl().empty()) return std::nullopt;
    if (!Platform::HttpClient::IsUrlAllowed(settings.EventsUrl())) {
        return "events_url must start with http:// or https://";
    }
    if (settings.EventsKey().empty()) {
        return "events_url is set but no events key is (events_key or MIRKZAL_EVENTS_KEY)";
    }
    return std::nullopt;
}

bool BI::IsConnected() {
    const Platform::Settings& settings = Platform::Settings::Current();
    return !settings.EventsUrl().empty() && !settings.EventsKey().empty() &&
           Platform::HttpClient::IsUrlAllowed(settings.EventsUrl());
}

void BI::SetEventSink(std::function<void(const std::string& jsonLine)> sink) {
    Sink() = std::move(sink);
}

void BI::SetEventsOutFile(const std::filesystem::path& path) {
    if (path.empty()) {
        Sink() = nullptr;
        return;
    }
    // Created before the sink is replaced, so a failure here leaves the earlier sink in place. The
    // shared pointer keeps the file alive as long as the sink, and lets std::function copy the
    // lambda.
    auto file = std::make_shared<EventLineFile>(path);
    Sink() = [file](const std::string& line) { file->Append(line); };
}

std::int64_t BI::queuedEventsTotal() {
    return QueuedTotal();
}

void BI::SetNetworkReachability(std::function<bool()> reachable) {
    Reachability() = std::move(reachable);
}

bool BI::IsNetworkReachable() {
    return Reachability() ? Reachability()() : Platform::Device::IsNetworkReachable();
}

void BI::Reset() {
    instance = nullptr;
    sessionId.reset();
    sessionStartTime = 0;
    eventsQueue.clear();
    backoff = INITIAL_BACKOFF;
    backoffWait = 0;
    attempts = 0;
    waitForCallback = false;
    isInForeground = true;
    Retired().clear();
    Pool().reset();
    Sink() = nullptr;
    Reachability() = nullptr;
    QueuedTotal() = 0;
}

void BI::Awake() {
    instance = this;
    // A disabled component is still the instance, but starts no session and queues no "started"
    // event.
    if (!enabled()) return;
    Platform::Runtime::Current().DontDestroyOnLoad(&gameObject());
    if (IsConnected()) {
        LoadEventsQueue();
    } else if (std::optional<std::string> problem = ConnectionProblem()) {
        Platform::Log::Warning("Events are kept in memory only: " + *problem);
    }
    sessionId = Platform::SecureRandom::NewGuid();
    // Set before "started" is queued, so that event already carries the session and counts its
    // time from here.
    sessionStartTime = NowSeconds();

    EventRecord data = GetDataObject();
    if (std::optional<std::string> deviceName = GetDeviceName()) {
        data->Set("deviceName", *deviceName);
    }
    data->Set("osRepVersion",
              ZelkorExtensions::Clamp(Platform::Device::OperatingSystem(), DEVICE_TEXT_MAX_LENGTH));
    // Height comes first: a screen 1080 wide and 1920 high gives "1920x1080".
    data->Set("res", std::to_string(Platform::Device::ScreenHeight()) + "x" +
                         std::to_string(Platform::Device::ScreenWidth()));
    Event("started", data);
}

void BI::Update() {
    // The backoff countdown also stands still while the application is paused or a post is out.
    if (!isInForeground || waitForCallback) return;
    if (!WaitForBackoff()) return;
    if (!IsNetworkReachable()) {
        // No post was tried, so the head's attempts stay as they are; only the checks become
        // rarer.
        IncreaseBackoff();
        return;
    }
    if (eventsQueue.empty()) return;
    const bool connected = IsConnected();
    // The sending keys come from the player state; until one is loaded the events wait.
    if (connected && !GameState::instance) return;
    waitForCallback = true;
    // Not connected: the opportunity is never given back and events stay in memory.
    if (!connected) return;
    const EventRecord head = eventsQueue.front();
    const Utils::JsonValue* name = head->Find("event");
    // SendEvent runs here, before the routine starts, so the lag and signature are made anew for
    // each try.
    StartCoroutine(SendEventCoroutine(SendEvent(head), name ? name->ToString() : std::string()));
}

void BI::OnApplicationPause(bool pausing) {
    isInForeground = !pausing;
    // The queue also stays in memory, so resuming goes on from there without reading the file.
    if (pausing && IsConnected()) SaveEventsQueue();
}

void BI::OnApplicationQuit() {
    // Stops Update from starting further posts once the queue is being saved.
    isInForeground = false;
    if (IsConnected()) SaveEventsQueue();
}

void BI::OnDestroy() {
    // A newer component may have taken the place already, and its registration must stay.
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::Reporting
