#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

std::mutex& StateMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<fs::path>& ChosenDataDirectory() {
    static std::optional<fs::path> directory;
    return directory;
}

std::function<void(Storage::AtomicWriteStep)>& Observer() {
    static std::function<void(Storage::AtomicWriteStep)> observer;
    return observer;
}

std::string Reason(int error) {
    return std::system_category().message(error);
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
    throw IOException("cannot " + std::string(action) + " \"" + path.string() +
                      "\": " + Reason(error));
}

void Notify(Storage::AtomicWriteStep step) {
    std::function<void(Storage::AtomicWriteStep)> observer;
    {
        std::lock_guard lock(StateMutex());
        observer = Observer();
    }
    if (observer) observer(step);
}

// Closes a descriptor on every way out of a scope unless closed on purpose first.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Returns 0 or the errno of a failed close (which can report a lost write).
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Removes a file on the way out of a scope unless released (it was renamed into place).
class RemoveOnExit {
public:
    explicit RemoveOnExit(fs::path path) : path_(std::move(path)) {}
    ~RemoveOnExit() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    RemoveOnExit(const RemoveOnExit&) = delete;
    RemoveOnExit& operator=(const RemoveOnExit&) = delete;

    void Release() { path_.clear(); }

private:
    fs::path path_;
};

int OpenWithRetry(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Returns 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return 0;
}

fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

void RequireFileName(const fs::path& path, std::string_view action) {
    if (path.filename().empty() || path.filename() == "." || path.filename() == "..") {
        throw IOException("cannot " + std::string(action) + " \"" + path.string() +
                          "\": not a file name");
    }
}

// Temporary names derived from `base` start with this.
std::string TemporaryPrefix(const fs::path& base) {
    return "." + base.filename().string() + ".tmp.";
}

// A name in `folder`, derived from `base`, that no other writer uses: the process id, a
// counter and a random part. Callers create it exclusively and try again on a clash.
fs::path CandidateName(const fs::path& folder, const fs::path& base) {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    std::string name = TemporaryPrefix(base) + std::to_string(::getpid()) + "." +
                       std::to_string(counter.fetch_add(1)) + "." + std::to_string(salt % 100000u);
    return folder / name;
}

// The writer's process id in a temporary name made by CandidateName for `prefix`, or 0
// when the name is not one of those.
pid_t TemporaryWriter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
    std::string_view rest = name.substr(prefix.size());
    long long parts[3];
    for (int i = 0; i < 3; ++i) {
        const char* end = rest.data() + rest.size();
        auto [next, error] = std::from_chars(rest.data(), end, parts[i]);
        if (error != std::errc() || next == rest.data()) return 0;
        rest.remove_prefix(static_cast<size_t>(next - rest.data()));
        if (i < 2) {
            if (rest.empty() || rest.front() != '.') return 0;
            rest.remove_prefix(1);
        }
    }
    if (!rest.empty() || parts[0] <= 0 || parts[0] > std::numeric_limits<pid_t>::max()) return 0;
    return static_cast<pid_t>(parts[0]);
}

constexpr int kNameAttempts = 100;

// Creates a fresh temporary file beside `target` and returns its path and descriptor.
std::pair<fs::path, int> CreateTemporary(const fs::path& folder, const fs::path& target,
                                         const fs::path& reportedPath, mode_t mode = 0666) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        fs::path candidate = CandidateName(folder, target);
        int fd = OpenWithRetry(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return {candidate, fd};
        if (errno != EEXIST) Fail("write", reportedPath, errno);
    }
    Fail("write", reportedPath, EEXIST);
}

// Syncs a folder so that renames inside it survive a crash. File systems that cannot
// sync folders report EINVAL; there is nothing more to do on them.
int SyncFolder(const fs::path& folder) {
    int fd = OpenWithRetry(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    FileDescriptor guard(fd);
    if (::fsync(fd) != 0 && errno != EINVAL) return errno;
    return guard.Close();
}

// Writes bytes into a new temporary file in `folder` and syncs it; the caller renames it.
fs::path WriteSyncedTemporary(const fs::path& folder, const fs::path& target,
                              std::string_view bytes, const fs::path& reportedPath,
                              std::string_view action, mode_t mode = 0666) {
    auto [temporary, fd] = CreateTemporary(folder, target, reportedPath, mode);
    RemoveOnExit remove(temporary);
    FileDescriptor file(fd);
    // The creation mode is cut by the umask only; an owner-only file is made so explicitly.
    if (mode == 0600 && ::fchmod(file.Get(), 0600) != 0) Fail(action, reportedPath, errno);
    if (int error = WriteAll(file.Get(), bytes)) Fail(action, reportedPath, error);
    if (::fsync(file.Get()) != 0) Fail(action, reportedPath, errno);
    if (int error = file.Close()) Fail(action, reportedPath, error);
    remove.Release();
    return temporary;
}

// Makes backupPath hold the current content of target, replacing an older backup in one
// rename. A hard link shares the old file without copying it (the target is then renamed
// away from it); where links are not possible the bytes are copied.
void KeepBackup(const fs::path& target, const fs::path& backupPath) {
    const std::string action = "keep the backup of \"" + target.string() + "\" as";
    RequireFileName(backupPath, action);
    fs::path folder = FolderOf(backupPath);
    fs::path temporary;
    for (int attempt = 0; attempt < kNameAttempts && temporary.empty(); ++attempt) {
        fs::path candidate = CandidateName(folder, backupPath);
        if (::link(target.c_str(), candidate.c_str()) == 0) {
            temporary = candidate;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (temporary.empty()) {
        temporary = WriteSyncedTemporary(folder, backupPath, Storage::ReadAllText(target),
                                         backupPath, action);
    }
    // Not released: where the backup already is the same file as the target (a write
    // killed after this step links them), the rename does nothing and leaves the name.
    RemoveOnExit remove(temporary);
    if (::rename(temporary.c_str(), backupPath.c_str()) != 0) Fail(action, backupPath, errno);
    if (int error = SyncFolder(folder)) Fail(action, backupPath, error);
}

void AtomicWriteImpl(const fs::path& path, std::string_view bytes, const fs::path* backupPath,
                     mode_t mode = 0666) {
    RequireFileName(path, "write");
    const fs::path folder = FolderOf(path);
    fs::path temporary = WriteSyncedTemporary(folder, path, bytes, path, "write", mode);
    RemoveOnExit remove(temporary);
    Notify(Storage::AtomicWriteStep::TemporaryWritten);

    if (backupPath != nullptr) {
        struct stat info;
        if (::lstat(path.c_str(), &info) == 0) {
            KeepBackup(path, *backupPath);
        } else if (errno != ENOENT) {
            Fail("write", path, errno);
        }
        Notify(Storage::AtomicWriteStep::BackupKept);
    }

    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("write", path, errno);
    remove.Release();
    Notify(Storage::AtomicWriteStep::Renamed);

    // The new content is in place; only its survival of a crash is unconfirmed.
    if (int error = SyncFolder(folder)) {
        throw IOException("cannot sync the folder of \"" + path.string() +
                          "\" after replacing it: " + Reason(error));
    }
}

}  // namespace

fs::path Storage::DefaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "mirkzal";

    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local/share/mirkzal";

    // No HOME: the home folder the system records for this user.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return fs::path(found->pw_dir) / ".local/share/mirkzal";
    }
    throw IOException(
        "cannot find the data directory: neither XDG_DATA_HOME nor HOME is set, and the user "
        "has no home folder");
}

void Storage::SetDataDirectory(const fs::path& path) {
    std::lock_guard lock(StateMutex());
    if (path.empty()) {
        ChosenDataDirectory().reset();
    } else {
        ChosenDataDirectory() = path;
    }
}

fs::path Storage::DataDirectory() {
    {
        std::lock_guard lock(StateMutex());
        if (ChosenDataDirectory()) return *ChosenDataDirectory();
    }
    return DefaultDataDirectory();
}

void Storage::EnsureDataDirectory() {
    fs::path directory = DataDirectory();
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        throw IOException("cannot create the data directory \"" + directory.string() +
                          "\": " + error.message());
    }
    if (!fs::is_directory(directory, error)) {
        throw IOException("cannot create the data directory \"" + directory.string() +
                          "\": it exists and is not a folder");
    }
}

bool Storage::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::string Storage::ReadAllText(const fs::path& path) {
    return ReadAllText(path, std::numeric_limits<std::size_t>::max());
}

std::string Storage::ReadAllText(const fs::path& path, std::size_t maxBytes) {
    int fd = OpenWithRetry(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("read", path, errno);
    FileDescriptor file(fd);
    auto tooLong = [&] {
        throw IOException("cannot read \"" + path.string() + "\": it is larger than the limit of " +
                          std::to_string(maxBytes) + " bytes");
    };
    std::string bytes;
    struct stat info;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) tooLong();
        bytes.reserve(static_cast<size_t>(info.st_size));
    }
    char chunk[65536];
    for (;;) {
        // One byte past the bound tells a file that grew, or has no size, from one that fits.
        const size_t left = maxBytes - bytes.size();
        ssize_t got = ::read(fd, chunk, left >= sizeof chunk ? sizeof chunk : left + 1);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail("read", path, errno);
        }
        if (got == 0) break;
        // The file may grow while it is read.
        if (static_cast<std::size_t>(got) > maxBytes - bytes.size()) tooLong();
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return bytes;
}

void Storage::WriteAllText(const fs::path& path, std::string_view bytes) {
    int fd = OpenWithRetry(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) Fail("write", path, errno);
    FileDescriptor file(fd);
    if (int error = WriteAll(fd, bytes)) Fail("write", path, error);
    if (int error = file.Close()) Fail("write", path, error);
}

void Storage::Delete(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        throw IOException("cannot delete \"" + path.string() + "\": " + error.message());
    }
}

void Storage::AtomicWrite(const fs::path& path, std::string_view bytes) {
    AtomicWriteImpl(path, bytes, nullptr);
}

void Storage::AtomicWrite(const fs::path& path, std::string_view bytes,
                          const fs::path& backupPath) {
    AtomicWriteImpl(path, bytes, &backupPath);
}

void Storage::AtomicWriteOwnerOnly(const fs::path& path, std::string_view bytes) {
    AtomicWriteImpl(path, bytes, nullptr, 0600);
}

fs::path Storage::MoveAside(const fs::path& path) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::error_code error;
    fs::path aside;
    for (int n = 0;; ++n) {
        aside = path;
        aside += ".damaged-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : "");
        if (!fs::exists(aside, error)) break;
    }
    fs::rename(path, aside, error);
    if (error) {
        throw IOException("cannot move \"" + path.string() + "\" aside: " + error.message());
    }
    return aside;
}

void Storage::KeepCopy(const fs::path& path, const fs::path& copyPath, std::size_t maxCopyBytes) {
    const std::string action = "keep a copy of \"" + path.string() + "\" as";
    RequireFileName(copyPath, action);
    const fs::path folder = FolderOf(copyPath);
    if (::link(path.c_str(), copyPath.c_str()) != 0) {
        const int error = errno;
        if (error == EEXIST || error == ENOENT || error == ENOTDIR) Fail(action, copyPath, error);
        // No links here: a copy, put in place only where nothing is.
        fs::path temporary = WriteSyncedTemporary(folder, copyPath, ReadAllText(path, maxCopyBytes),
                                                  copyPath, action);
        RemoveOnExit remove(temporary);
        struct stat info;
        if (::lstat(copyPath.c_str(), &info) == 0) Fail(action, copyPath, EEXIST);
        if (::rename(temporary.c_str(), copyPath.c_str()) != 0) Fail(action, copyPath, errno);
        remove.Release();
    }
    if (int error = SyncFolder(folder)) Fail(action, copyPath, error);
}

int Storage::RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    const pid_t self = ::getpid();
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(FolderOf(target), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const pid_t writer = TemporaryWriter(name, prefix);
        if (writer == 0) continue;
        if (writer != self && !(::kill(writer, 0) != 0 && errno == ESRCH)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

void Storage::SetAtomicWriteObserver(std::function<void(AtomicWriteStep)> observer) {
    std::lock_guard lock(StateMutex());
    Observer() = std::move(observer);
}

}  // namespace Platform
