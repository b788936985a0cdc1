#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "collections/ObjectPool.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "utils/JsonDictionary.h"

namespace Platform {
struct HttpResponse;
}  // namespace Platform

namespace Zelkor::Reporting {

// An event record: text keys mapped to values, filled by the caller and stamped by BI.
using EventRecord = std::shared_ptr<Utils::JsonDictionary>;

// The analytics event pipeline. Any code reports something with the static Event(name,
// data); the record is stamped with the time and the launch's session and appended to an
// in-memory queue. The component (one per game, kept across scene loads) adds the launch
// start, the "started" event and the per-frame sending step.
//
// Sending is connected when the settings name an event-collection endpoint (http or
// https) and a signing key: each frame, after the backoff, the head event is signed
// (SendEvent) and posted (SendEventCoroutine); it leaves the queue when the collector
// acknowledges it or after MAX_ATTEMPTS failed posts. The unsent queue is kept in the
// cache file event.s when the application pauses or quits, and read back when the next
// launch's component is created. Without an endpoint events stay in memory only, and
// event.s is neither read nor written (a file left by a connected launch waits for the
// next connected one).
//
// Everything runs on the main thread; the static members are not locked.
class BI : public Platform::Component {
public:
    // Longest error text kept in an error event (UTF-16 units).
    static constexpr int ERROR_DESCRIPTION_MAX_LENGTH = 254;
    // Queue bound: beyond it the CLEARED_EVENTS oldest events are dropped.
    static constexpr int MAX_EVENTS_IN_QUEUE = 1000;
    static constexpr int CLEARED_EVENTS = 500;
    // Posts tried per event.
    static constexpr int MAX_ATTEMPTS = 3;
    // Backoff in frames: starts at INITIAL_BACKOFF, squared after each failure, never
    // above MAX_BACKOFF (one minute at 60 frames a second; the next square after 256,
    // 65536 frames, would already be 18 minutes, and the one after that overflows).
    static constexpr std::int32_t INITIAL_BACKOFF = 4;
    static constexpr std::int32_t MAX_BACKOFF = 3600;
    // Longest device texts sent with "started".
    static constexpr int DEVICE_TEXT_MAX_LENGTH = 50;
    // Seconds a post may take before it counts as failed.
    static constexpr double POST_TIMEOUT_SECONDS = 30;

    static constexpr std::string_view TABLE = "zelkor.zelkor_events";
    static constexpr std::string_view APP = "com.zelkor.mirkzal";
    static constexpr std::string_view CACHE_FILE_NAME = "event.s";
    // Longest cache file read back: a full queue of large events fits several times over.
    static constexpr std::size_t MAX_CACHE_BYTES = 8 * 1024 * 1024;

    // The live component, or null.
    static BI* instance;
    // GUID text made when the component is created; absent before.
    static std::optional<std::string> sessionId;
    // Unix seconds when the component was created; 0 before.
    static std::int64_t sessionStartTime;
    // Events waiting to be sent, oldest first.
    static std::deque<EventRecord> eventsQueue;
    static std::int32_t backoff;
    static std::int32_t backoffWait;
    // Failed posts of the head event.
    static std::int32_t attempts;
    // A send opportunity was taken and its post has not been answered.
    static bool waitForCallback;
    // The application is not paused.
    static bool isInForeground;

    // The cache file: the internal persistent data path followed by "/event.s", worked
    // out on first use.
    static const std::string& eventsCachePath();
    // Source of fresh event records: 10 records, growing by 10. A record that left the
    // queue (sent, given up or dropped by the bound) goes back once nothing else holds it,
    // so the pool stays near the queue's bound; every record it hands out is empty.
    static Collections::ObjectPool<Utils::JsonDictionary>& dataPool();

    // A fresh empty event record.
    static EventRecord GetDataObject();
    // The device model cut to 50 characters; the device name when the model is unknown;
    // absent when neither is known.
    static std::optional<std::string> GetDeviceName();

    // Stamps the record ("event", "curTime", "sessionID", "t") and queues it; an absent
    // record is replaced by a fresh one. Over MAX_EVENTS_IN_QUEUE events, the 500 oldest
    // are dropped and "ClearedEventsPool" is queued.
    static void Event(const std::string& name, EventRecord data = nullptr);

    // The event "ERROR" + suffix. A non-empty text goes in its "error" key, cut to
    // ERROR_DESCRIPTION_MAX_LENGTH characters; an empty text leaves only the stamped keys.
    static void Error(const std::string& suffix, const std::string& text);
    static void Error(const std::string& text);
    // The same with the failure's full text (FailureText).
    static void Error(const std::exception& failure);
    static void Error(const std::string& suffix, const std::exception& failure);
    // A failure's full text: its kind (the exception class) and its message,
    // "FormatException: bad number".
    static std::string FailureText(const std::exception& failure);

    // Adds the sending keys ("lag", "UDID", "UID", "countryCode", "version", "app") to
    // `data`, writes it as compact JSON and returns the signed envelope's JSON text
    // {"table":..., "data":<the record's JSON as a text>, "auth":<HMAC-SHA256 hex>}.
    // Without a signing key in the settings this is an InvalidOperationException.
    static std::string SendEvent(const EventRecord& data);
    // Posts `jsonEvent` to the endpoint and handles the answer: acknowledged, the head
    // event leaves the queue and the backoff is reset; otherwise the failure is counted
    // (the head leaves after MAX_ATTEMPTS) and the backoff grows. `name` (the event's
    // name) is not used. Started by the per-frame step on the component.
    static Platform::Routine SendEventCoroutine(std::string jsonEvent, std::string name);
    // backoff = backoff squared, at most MAX_BACKOFF.
    static void IncreaseBackoff();
    // backoff = backoffWait = INITIAL_BACKOFF.
    static void ResetBackoff();
    // True when a send opportunity comes this frame (backoffWait had run out; it restarts
    // at backoff); otherwise counts one frame down and returns false.
    static bool WaitForBackoff();
    // Writes the queue to the cache file, replacing it as a whole (a crash leaves the old
    // or the new file); an empty queue removes the file. Failures are logged as warnings
    // and otherwise swallowed.
    static void SaveEventsQueue();
    // Reads the cache file, puts its events before those already queued, and deletes it.
    // Past MAX_EVENTS_IN_QUEUE events in all, the oldest cached ones are left out. Failures
    // are swallowed; a file that cannot be read or parsed, or is over MAX_CACHE_BYTES,
    // stays where it is.
    static void LoadEventsQueue();

    // Whether the settings connect the sending stage: an http or https endpoint and a
    // non-empty signing key.
    static bool IsConnected();

    // Called with the compact JSON of every event as it is queued (the program's
    // --events-out); an empty function removes it.
    static void SetEventSink(std::function<void(const std::string& jsonLine)> sink);
    // Appends every queued event as one JSON line to `path` (created when missing). A file
    // that cannot be opened is an IOException naming it; an empty path removes the sink.
    static void SetEventsOutFile(const std::filesystem::path& path);
    // Events queued since the launch (or the last Reset), "ClearedEventsPool" included.
    static std::int64_t queuedEventsTotal();

    // Where the per-frame step learns whether the network is reachable; an empty function
    // restores the device's own check.
    static void SetNetworkReachability(std::function<bool()> reachable);

    // Back to the state of a fresh launch: no component, no session, an empty queue and
    // pool, the initial backoff, no sink, the device's reachability check.
    static void Reset();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool pausing) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    static std::int64_t NowSeconds();
    static void Stamp(const std::string& name, Utils::JsonDictionary& data);
    static void Queue(const std::string& name, EventRecord data);
    static bool IsNetworkReachable();
    static void OnPostAnswered(const Platform::HttpResponse& response, const EventRecord& sent);
    static std::optional<std::string> ConnectionProblem();
};

}  // namespace Zelkor::Reporting
