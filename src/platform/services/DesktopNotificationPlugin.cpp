/*
 * Keeps a map of scheduled notifications in memory, backed by a locked JSON file, and hands the
 * due ones to a notifier whose answers come back through callbacks. The constructor takes the lock
 * and then loads the file; later calls change the map and set dirty_, and Flush alone writes the
 * schedule back. Update and DeliverDue both go through CheckDue, which marks an id in inFlight_
 * until its answer arrives, so no id is handed over twice at once. An entry leaves the map when it
 * is cancelled or its answer says it was shown.
 */
#include "platform/services/DesktopNotificationPlugin.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace Platform {

namespace {

constexpr const char* kFileTag = "notifications.json: ";

// Being noreturn, it lets the readers below use a value straight after their check without an else
// branch.
[[noreturn]] void Damaged(const std::string& what) {
    throw FormatException(kFileTag + what);
}

std::string StringField(const nlohmann::json& entry, const char* key, std::size_t index) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) {
        Damaged("entry " + std::to_string(index) + ": \"" + key + "\" must be a text");
    }
    return it->get<std::string>();
}

// Reads an integer within minimum and maximum, both included. A JSON number written with a
// fraction, such as 5.0, is refused; maximum must not be negative, since it is cast to unsigned
// for the first check.
std::int64_t WholeField(const nlohmann::json& entry, const char* key, std::size_t index,
                        std::int64_t minimum, std::int64_t maximum) {
    auto it = entry.find(key);
    if (it == entry.end() || !(it->is_number_integer())) {
        Damaged("entry " + std::to_string(index) + ": \"" + key + "\" must be a whole number");
    }
    // Values above the signed range are caught while still unsigned: converted first,
    // 18446744073709551615 would become -1 and could pass the range check below.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() >
                                        static_cast<std::uint64_t>(maximum)) {
        Damaged("entry " + std::to_string(index) + ": \"" + key + "\" is out of range");
    }
    const std::int64_t value = it->get<std::int64_t>();
    if (value < minimum || value > maximum) {
        Damaged("entry " + std::to_string(index) + ": \"" + key + "\" is out of range");
    }
    return value;
}

// Unix seconds of a time in Unix milliseconds, rounded down.
std::int64_t SecondsOf(std::int64_t milliseconds) {
    // Plain division rounds toward zero, so negative times are handled apart: -1 gives -((1 + 999)
    // / 1000) = -1, not 0, and -1500 gives -2. A positive 1999 gives 1.
    return milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
}

}  // namespace

DesktopNotificationPlugin::DesktopNotificationPlugin(std::filesystem::path file,
                                                     std::unique_ptr<DesktopNotifier> notifier,
                                                     bool yieldToHolder)
    : file_(std::move(file)), notifier_(std::move(notifier)) {
    // The lock comes before the load, so that heldElsewhere_ is known when deciding whether to
    // read at all.
    Lock();
    if (heldElsewhere_ && yieldToHolder) {
        // The map stays empty here, so Flush must be barred from writing it over the holder's
        // schedule.
        writable_ = false;
        return;
    }
    Load();
}

DesktopNotificationPlugin::~DesktopNotificationPlugin() {
    if (lockFd_ >= 0) close(lockFd_);
}

// Tries once for an exclusive lock without waiting. On success the descriptor stays open for the
// life of the plugin, because closing it gives the lock up.
void DesktopNotificationPlugin::Lock() {
    std::filesystem::path lock = file_;
    // Appends to the file name itself, where the / operator would add a new path segment.
    lock += ".lock";
    lockFd_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Without a lock file (a read-only folder) there is nothing to coordinate with.
    if (lockFd_ < 0) return;
    if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may change it. Only EWOULDBLOCK means that another
        // holder exists; other failures leave the plugin running without a lock.
        heldElsewhere_ = errno == EWOULDBLOCK;
        close(lockFd_);
        lockFd_ = -1;
    }
}

std::string DesktopNotificationPlugin::ToJson(const std::map<int, Entry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, entry] : entries) {
        list.push_back({{"id", entry.id},
                        {"due", entry.due},
                        {"title", entry.title},
                        {"text", entry.text},
                        {"info", entry.info}});
    }
    return nlohmann::json{{"notifications", list}}.dump(2) + "\n";
}

// Parses strictly: an unknown or missing member, or a wrong type, rejects the whole text, so a
// caller never gets part of a schedule.
std::map<int, DesktopNotificationPlugin::Entry> DesktopNotificationPlugin::FromJson(
    const std::string& text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Library exceptions become FormatException, the one type Load takes as a sign of damage.
        Damaged(std::string("not JSON: ") + e.what());
    }
    if (!root.is_object() || root.size() != 1 || !root.contains("notifications") ||
        !root["notifications"].is_array()) {
        Damaged("expected an object with one member, the list \"notifications\"");
    }
    std::map<int, Entry> entries;
    const nlohmann::json& list = root["notifications"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& item = list[i];
        if (!item.is_object()) Damaged("entry " + std::to_string(i) + " is not an object");
        for (const auto& member : item.items()) {
            const std::string& key = member.key();
            if (key != "id" && key != "due" && key != "title" && key != "text" && key != "info") {
                Damaged("entry " + std::to_string(i) + ": unknown member \"" + key + "\"");
            }
        }
        Entry entry;
        // The limits are those of int, so the cast cannot change the value.
        entry.id = static_cast<int>(WholeField(item, "id", i, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
        // Dates the wall clock can hold: years 1 to 9999.
        entry.due = WholeField(item, "due", i, -62135596800LL, 253402300799LL);
        entry.title = StringField(item, "title", i);
        entry.text = StringField(item, "text", i);
        entry.info = StringField(item, "info", i);
        entries[entry.id] = std::move(entry);
    }
    return entries;
}

// Sorts the file into three cases. A missing file gives an empty, writable schedule; one that
// cannot be examined or read clears writable_, so nothing replaces it; one that is too large or
// malformed is moved aside, which frees its name for a new schedule.
void DesktopNotificationPlugin::Load() {
    std::error_code error;
    const bool exists = std::filesystem::exists(file_, error);
    if (error) {
        writable_ = false;
        Log::Warning("Notifications: cannot look for \"" + file_.string() + "\": " +
                     error.message() + "; the schedule there is left alone");
        return;
    }
    if (!exists) return;
    std::string reason;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // An oversized file counts as damaged without being read. If its size cannot be learned, the
    // read below is tried anyway, with the same limit.
    if (!error && size > kMaxFileBytes) {
        reason = "it is larger than the limit of " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        std::string text;
        try {
            text = Storage::ReadAllText(file_, kMaxFileBytes);
        } catch (const Exception& e) {
            writable_ = false;
            Log::Warning(std::string("Notifications: ") + e.what() +
                         "; the schedule there is left alone");
            return;
        }
        try {
            // When FromJson throws, the assignment does not happen and entries_ stays empty.
            entries_ = FromJson(text);
            return;
        } catch (const FormatException& e) {
            reason = e.what();
        }
    }
    std::filesystem::path aside;
    try {
        aside = Storage::MoveAside(file_);
    } catch (const Exception& e) {
        // The damaged file is still in place, so writing is barred to keep its contents.
        writable_ = false;
        Log::Warning("Notifications: \"" + file_.string() + "\" is damaged (" + reason +
                     ") and " + e.what() + "; the schedule there is left alone");
        return;
    }
    keptAside_ = aside;
    // Makes the next Flush write a schedule file even if no notification is added.
    dirty_ = true;
    Log::Warning("Notifications: \"" + file_.string() + "\" is damaged (" + reason +
                 "); it was kept as \"" + aside.string() + "\" and the schedule starts empty");
}

void DesktopNotificationPlugin::addNotification(int id, std::int64_t when,
                                                const std::string& title,
                                                const std::string& text,
                                                const std::string& info) {
    // Replaces any entry with the same id. If the old one is in flight, its answer carries the old
    // due time and so leaves a new entry with another time alone.
    entries_[id] = Entry{id, SecondsOf(when), title, text, info};
    dirty_ = true;
}

void DesktopNotificationPlugin::cancelNotification(int id) {
    // Does not recall a notification already handed to the notifier; its answer then finds no
    // entry to remove.
    if (entries_.erase(id) > 0) dirty_ = true;
}

void DesktopNotificationPlugin::Flush() {
    if (!dirty_) return;
    if (!writable_) return;
    try {
        Storage::AtomicWrite(file_, ToJson(entries_));
        // Cleared only after a successful write, so a failed one is tried again at the next Flush.
        dirty_ = false;
    } catch (const Exception& e) {
        Log::Warning(std::string("Notifications: the schedule was not kept: ") + e.what());
    }
}

// Each kind of problem has its own flag, passed by reference, so one kind being logged does not
// silence the other.
void DesktopNotificationPlugin::LogOnce(bool& logged, const std::string& message) {
    if (logged) return;
    logged = true;
    Log::Warning("Notifications: " + message);
}

void DesktopNotificationPlugin::Update(double nowSeconds) {
    // The last test forces a check when the clock was set back. With a last check at 100, 100.4
    // only polls, 101 checks, and 90 checks too, although 90 - 100 is below the interval.
    if (checked_ && nowSeconds - lastCheck_ < kCheckInterval && nowSeconds >= lastCheck_) {
        // Between checks only answers on their way are collected.
        if (!inFlight_.empty()) notifier_->Poll();
        return;
    }
    CheckDue(nowSeconds);
}

void DesktopNotificationPlugin::CheckDue(double nowSeconds) {
    checked_ = true;
    lastCheck_ = nowSeconds;
    // Polled before due is filled, because answers may erase entries and leave the collected
    // pointers dangling. It also comes before the retry test, so answers are still collected while
    // new attempts are held back.
    const DesktopNotifier::Status status = notifier_->Poll();
    if (nowSeconds < retryAfter_) return;
    std::vector<const Entry*> due;
    for (const auto& [id, entry] : entries_) {
        if (static_cast<double>(entry.due) <= nowSeconds && !inFlight_.contains(id)) {
            due.push_back(&entry);
        }
    }
    // While connecting, the due entries simply stay in the map for a later check.
    if (due.empty() || status == DesktopNotifier::Status::Connecting) return;
    if (status == DesktopNotifier::Status::Unavailable) {
        LogOnce(loggedUnavailable_, notifier_->Problem() + "; the notifications stay in \"" +
                                        file_.string() + "\" until they can be shown");
        return;
    }
    for (const Entry* entry : due) {
        const int id = entry->id;
        const std::int64_t dueAt = entry->due;
        // Marked before Show, since a notifier may answer before Show returns; marking afterwards
        // would leave the id in flight for good.
        inFlight_.insert(id);
        // Takes id and dueAt by value, because the entry may be replaced or cancelled before the
        // answer comes.
        notifier_->Show(entry->title, entry->text,
                        [this, id, dueAt, nowSeconds](bool shown, const std::string& problem) {
                            inFlight_.erase(id);
                            if (!shown) {
                                ++refused_;
                                // One refusal holds back all new attempts, counted from the check
                                // that sent it: sent at 1000, nothing more is handed over before
                                // 1060.
                                retryAfter_ = nowSeconds + kRetryInterval;
                                LogOnce(loggedRefusal_, problem);
                                return;
                            }
                            ++shown_;
                            // Unless it was scheduled again meanwhile, it leaves the schedule.
                            auto it = entries_.find(id);
                            // An entry shown for due time 500 but rescheduled to 900 meanwhile
                            // fails this test and stays.
                            if (it != entries_.end() && it->second.due == dueAt) {
                                entries_.erase(it);
                                dirty_ = true;
                            }
                            // Raised after the removal, so a handler can schedule the same id
                            // again without losing the new entry.
                            OnDelivered.Raise(id);
                        });
    }
}

DesktopNotificationPlugin::Delivery DesktopNotificationPlugin::DeliverDue(double nowSeconds,
                                                                          double maxWaitSeconds) {
    const int shownBefore = shown_;
    // A negative wait counts as zero; the loop is then skipped and only the first CheckDue runs.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(std::max(0.0, maxWaitSeconds));
    // Lifts the pause left by an earlier refusal, so this call makes at least one attempt.
    retryAfter_ = 0;
    CheckDue(nowSeconds);
    // Waiting is fine here: no frame runs. Until connected, the due ones are asked for
    // again; then until every answer has come.
    while (std::chrono::steady_clock::now() < deadline) {
        const DesktopNotifier::Status status = notifier_->Poll();
        if (status == DesktopNotifier::Status::Connecting) {
            CheckDue(nowSeconds);
        } else if (inFlight_.empty()) {
            // The Poll above may have just finished connecting, with nothing handed over yet, so
            // one more check is made. If nothing is in flight after it, no further answer can come
            // and the wait ends.
            CheckDue(nowSeconds);
            if (inFlight_.empty()) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Flush();
    Delivery delivery;
    // shown_ counts over the plugin's whole life, so the difference gives this call's share.
    delivery.shown = shown_ - shownBefore;
    for (const auto& [id, entry] : entries_) {
        // Due entries still in the map were refused, never handed over, or unanswered at the
        // deadline.
        if (static_cast<double>(entry.due) <= nowSeconds) {
            ++delivery.notShown;
        } else {
            ++delivery.pending;
        }
    }
    return delivery;
}

}  // namespace Platform
