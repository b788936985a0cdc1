/*
 * Keeps downloaded pictures as files named by a hash of their address, and deletes the oldest ones
 * when the folder grows too large. Load, Save and Remove work at once on the calling thread; their
 * Later forms queue the same work as background tasks chained one behind the other. Poll has to be
 * called regularly: it collects finished tasks, logs their problems and runs the waiting callbacks
 * on its caller's thread.
 */
#include "social/FacebookPictureCache.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace Zelkor::Social {

namespace fs = std::filesystem;

namespace {

// Trim counts and deletes only files with this ending, so other files in the folder are left
// alone.
constexpr const char* kExtension = ".img";

// One background task: its result, and who waits for it.
struct Task {
    // `problem` is empty when there is nothing to report; otherwise Poll logs it.
    struct Result {
        std::optional<std::string> bytes;
        std::string problem;
    };
    std::future<Result> result;
    FacebookPictureCache::Loaded done;
};

// No lock guards this list or LastTask, so the Later forms, Poll and Pending must all be called
// from one thread. The background work itself touches neither.
std::vector<Task>& Tasks() {
    static std::vector<Task> tasks;
    return tasks;
}

// Tasks run one after the other, in the order asked, so a removal, a write and a read of
// one picture never cross.
std::shared_future<void>& LastTask() {
    static std::shared_future<void> last;
    return last;
}

// Each task waits for its predecessor's promise and then fulfils its own. The separate promise is
// needed because Poll consumes the task's own future. std::launch::async is required too: a
// deferred task would not start by itself, and Poll's zero wait would never find it ready.
void Later(std::function<Task::Result()> work, FacebookPictureCache::Loaded done) {
    auto finished = std::make_shared<std::promise<void>>();
    std::shared_future<void> before = LastTask();
    LastTask() = finished->get_future().share();
    Tasks().push_back({std::async(std::launch::async,
                                  [before, finished, work = std::move(work)] {
                                      // The first task has no predecessor, and waiting on an
                                      // invalid future is not allowed.
                                      if (before.valid()) before.wait();
                                      Task::Result result;
                                      // A failure becomes a problem text, so the promise below is
                                      // still fulfilled and the tasks behind this one are not
                                      // stuck.
                                      try {
                                          result = work();
                                      } catch (const std::exception& failure) {
                                          result.problem = failure.what();
                                      }
                                      finished->set_value();
                                      return result;
                                  }),
                       std::move(done)});
}

}  // namespace

fs::path FacebookPictureCache::Folder() {
    return Platform::Storage::DataDirectory() / kFolderName;
}

fs::path FacebookPictureCache::FileOf(const std::string& url) {
    // 64-bit FNV-1a of the address.
    std::uint64_t hash = 14695981039346656037ull;
    // Read as unsigned char so that bytes above 127 are not sign-extended, which would make the
    // name depend on the platform's char type.
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[32];
    // Padded to 16 hex digits, so every name has the same length: a hash of 255 gives
    // "00000000000000ff.img".
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return Folder() / (std::string(name) + kExtension);
}

// A missing file is an ordinary miss and leaves `problem` untouched. A file that fails to read is
// removed, so the same failure does not return at every load.
std::optional<std::string> FacebookPictureCache::Load(const std::string& url, std::string* problem) {
    const fs::path file = FileOf(url);
    if (!Platform::Storage::Exists(file)) return std::nullopt;
    try {
        return Platform::Storage::ReadAllText(file, kMaxFileBytes);
    } catch (const std::exception& failure) {
        if (problem != nullptr) *problem = std::string("a kept picture is dropped: ") + failure.what();
        Remove(url);
        return std::nullopt;
    }
}

// Returns an empty text on success, but also for a picture above kMaxFileBytes, which is skipped
// without a report.
std::string FacebookPictureCache::Save(const std::string& url, std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes) return {};
    try {
        std::error_code error;
        fs::create_directories(Folder(), error);
        if (error) {
            return "the pictures folder \"" + Folder().string() + "\" cannot be made: " +
                   error.message();
        }
        Platform::Storage::AtomicWrite(FileOf(url), bytes);
    } catch (const std::exception& failure) {
        return std::string("a picture cannot be kept: ") + failure.what();
    }
    // Runs after the write so that the new picture counts towards the limit.
    Trim();
    return {};
}

std::string FacebookPictureCache::Remove(const std::string& url) {
    try {
        Platform::Storage::Delete(FileOf(url));
    } catch (const std::exception& failure) {
        return std::string("a kept picture cannot be removed: ") + failure.what();
    }
    return {};
}

// Deletes by age of writing, not by last use. With files of 40, 30 and 50 bytes, oldest first, and
// a limit of 100, the total of 120 drops to 80 after the first removal and the other two stay.
void FacebookPictureCache::Trim(std::size_t maxBytes) {
    struct Kept {
        fs::path path;
        fs::file_time_type written;
        std::uintmax_t bytes;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code error;
    // The error-code forms do not throw for file system errors: a folder that does not exist yet
    // ends the loop at once with a total of 0.
    for (fs::directory_iterator it(Folder(), error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() != kExtension || !it->is_regular_file(error)) continue;
        std::error_code sizeError, timeError;
        const std::uintmax_t bytes = it->file_size(sizeError);
        const fs::file_time_type written = it->last_write_time(timeError);
        // A file whose size or time cannot be read, for instance because it has just vanished, is
        // left out of both the list and the total.
        if (sizeError || timeError) continue;
        kept.push_back({it->path(), written, bytes});
        total += bytes;
    }
    if (total <= maxBytes) return;
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.written < b.written; });
    for (const Kept& picture : kept) {
        if (total <= maxBytes) break;
        std::error_code removeError;
        // Only a real deletion lowers the total; if one fails, the loop goes on to the next oldest
        // file.
        if (fs::remove(picture.path, removeError)) total -= picture.bytes;
    }
}

}  // namespace Zelkor::Social

namespace Zelkor::Social {

// The address is copied into the task, which may run after the caller's string is gone. `done`
// gets the bytes, or nothing on a miss or failure, during a later Poll.
void FacebookPictureCache::LoadLater(const std::string& url, Loaded done) {
    Later(
        [url] {
            Task::Result result;
            result.bytes = Load(url, &result.problem);
            return result;
        },
        std::move(done));
}

void FacebookPictureCache::SaveLater(const std::string& url, std::string bytes) {
    // Nobody waits for the outcome, so a failed save shows up only as the warning Poll logs.
    Later([url, bytes = std::move(bytes)] { return Task::Result{std::nullopt, Save(url, bytes)}; },
          {});
}

void FacebookPictureCache::RemoveLater(const std::string& url) {
    Later([url] { return Task::Result{std::nullopt, Remove(url)}; }, {});
}

void FacebookPictureCache::Poll() {
    std::vector<Task> finished;
    std::vector<Task>& tasks = Tasks();
    for (auto it = tasks.begin(); it != tasks.end();) {
        // A zero wait only asks whether the task is done, so Poll does not block on one still
        // running.
        if (it->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            finished.push_back(std::move(*it));
            it = tasks.erase(it);
        } else {
            ++it;
        }
    }
    // Answers run after the list is settled: they may start new tasks.
    for (Task& task : finished) {
        Task::Result result = task.result.get();
        if (!result.problem.empty()) Platform::Log::Warning("social: " + result.problem);
        if (task.done) task.done(result.bytes);
    }
}

// Includes tasks that have finished but whose results Poll has not collected yet.
std::size_t FacebookPictureCache::Pending() {
    return Tasks().size();
}

}  // namespace Zelkor::Social
