#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// Files of the game: where its persistent data lives, and reading and writing whole
// files. Every failure is an IOException naming the path and the reason.
class Storage {
public:
    // `$XDG_DATA_HOME/mirkzal` when XDG_DATA_HOME is set and absolute, else
    // `$HOME/.local/share/mirkzal` (the password database's home when HOME is unset).
    static std::filesystem::path DefaultDataDirectory();

    // The folder of the persistent data (dat.a, event.s). Until set (or after setting an
    // empty path), the default one.
    static void SetDataDirectory(const std::filesystem::path& path);
    static std::filesystem::path DataDirectory();
    // Creates the data directory and its parents when missing.
    static void EnsureDataDirectory();

    static bool Exists(const std::filesystem::path& path);
    // The file's bytes.
    static std::string ReadAllText(const std::filesystem::path& path);
    // The same for a file of at most `maxBytes`; a longer one is an IOException naming it
    // and the bound, found without reading more than the bound.
    static std::string ReadAllText(const std::filesystem::path& path, std::size_t maxBytes);
    // Creates or truncates the file and writes the bytes.
    static void WriteAllText(const std::filesystem::path& path, std::string_view bytes);
    // Removes the file; a missing file is not an error.
    static void Delete(const std::filesystem::path& path);

    // Replaces the file's content so that it is either wholly the old or wholly the new
    // bytes, even after a crash: a temporary file in the same folder is written, synced
    // and renamed over the target, then the folder is synced. On failure the temporary
    // file is removed and the target is left as it was.
    static void AtomicWrite(const std::filesystem::path& path, std::string_view bytes);
    // As above, and first keeps the previous target (when there is one) as backupPath,
    // replacing an older backup. The target exists at every moment, so a crash at any
    // step leaves at least one complete version.
    static void AtomicWrite(const std::filesystem::path& path, std::string_view bytes,
                            const std::filesystem::path& backupPath);
    // The first form for a secret: the file is readable and writable by its owner only
    // (mode 0600) from its first byte on.
    static void AtomicWriteOwnerOnly(const std::filesystem::path& path, std::string_view bytes);

    // Gives the file at `path` the second name `copyPath` without reading or changing it
    // (a hard link); where links are not possible, writes a synced copy of it, which fails
    // for a file larger than `maxCopyBytes`. An existing copyPath is an error and stays
    // as it is.
    static void KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copyPath,
                         std::size_t maxCopyBytes);

    // Renames the damaged file at `path` to `path` + ".damaged-<unix time>" (with "-N" added
    // when that name is taken), so nothing is written over it; returns the new name. An
    // IOException names the file when it cannot be moved.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    // Removes the temporary files that atomic writes of `target` left in its folder when
    // their process was killed (their names carry the writer's process id: a writer that
    // no longer runs, or this process, which must have no write of `target` under way).
    // Other files are never touched. Returns how many were removed; failures are ignored.
    static int RemoveStaleTemporaries(const std::filesystem::path& target);

    // The steps of an atomic write, reported to the observer as they complete.
    enum class AtomicWriteStep { TemporaryWritten, BackupKept, Renamed };
    // For tests: called after each step (an exception thrown here aborts the write as a
    // failure at that point would). An empty function removes it.
    static void SetAtomicWriteObserver(std::function<void(AtomicWriteStep)> observer);
};

}  // namespace Platform
