/*
 * Checks file storage on a real file system: whole-file access, atomic replacement with an
 * optional backup, size bounds, the data directory, kept copies and the removal of leftover
 * temporaries. Many tests compare a Listing of their TempDir with the exact names expected, so a
 * forgotten temporary fails them. A backed-up atomic write passes the steps TemporaryWritten,
 * BackupKept and Renamed, and an observer that throws at one of them simulates a failure there.
 * The observer and the data directory are static state, so the tests that set them must clear them
 * again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/storage/Storage.h"
#include "support/TempDir.h"
#include "unit/platform/storage/ScopedEnvironment.h"

using Platform::IOException;
using Platform::Storage;
using TestSupport::ScopedEnvironment;
using TestSupport::TempDir;
namespace fs = std::filesystem;

namespace {

// directory_iterator skips only "." and "..", so hidden temporaries such as ".dat.a.tmp.1.0.123"
// are listed too. Subfolders are named but not entered.
std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Runs `action`, expecting an IOException whose message contains every one of `parts`.
template <typename Action>
void ExpectIOFailure(Action action, const std::vector<std::string>& parts) {
    // ADD_FAILURE records the failure and lets the test go on. An exception of another type is not
    // caught here and reaches the test framework.
    try {
        action();
        ADD_FAILURE() << "no IOException";
    } catch (const IOException& failure) {
        for (const auto& part : parts) {
            EXPECT_NE(std::string(failure.what()).find(part), std::string::npos)
                << "message \"" << failure.what() << "\" lacks \"" << part << "\"";
        }
    }
}

// A new folder on another file system than `here` (hard links cannot cross file systems;
// /dev/shm is usually a separate one), removed with its contents; `problem` says why
// there is none.
struct OtherFileSystemFolder {
    explicit OtherFileSystemFolder(const fs::path& here) {
        std::string pattern = "/dev/shm/mirkzal-test-XXXXXX";
        // mkdtemp replaces the X characters in place, so the pattern holds the real folder name
        // only after it succeeds. On failure path stays empty, which tells the destructor that
        // there is nothing to remove.
        if (::mkdtemp(pattern.data()) == nullptr) {
            problem = "no /dev/shm";
            return;
        }
        path = pattern;
        struct stat one, two;
        // Equal device numbers mean one file system, where a hard link would work and the copying
        // under test would not be needed. path is already set, so the folder is still removed.
        if (::stat(here.c_str(), &one) != 0 || ::stat(path.c_str(), &two) != 0 ||
            one.st_dev == two.st_dev) {
            problem = "/dev/shm is on the same file system";
        }
    }
    ~OtherFileSystemFolder() {
        if (!path.empty()) fs::remove_all(path);
    }
    // A copy would remove the folder while the original still uses it.
    OtherFileSystemFolder(const OtherFileSystemFolder&) = delete;
    OtherFileSystemFolder& operator=(const OtherFileSystemFolder&) = delete;

    fs::path path;
    std::string problem;
};

// Resets the test hook even when an assertion fails.
struct ObserverReset {
    ~ObserverReset() { Storage::SetAtomicWriteObserver(nullptr); }
};

std::vector<std::string> Contents() {
    // The explicit length is needed because construction from a plain C string would stop at the
    // zero byte after "a".
    std::string binary("a\0b\xff\r\n\x01", 7);
    std::string large(1 << 20, '\0');
    // The bytes start 7, 38, 69 and, as 31 is odd, run through all 256 values before the pattern
    // repeats.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 + 7);
    return {"", "hello", binary, large};
}

}  // namespace

TEST(Storage, WholeFileRoundTrips) {
    TempDir dir;
    const fs::path plain = dir / "plain.bin";
    const fs::path atomic = dir / "atomic.bin";
    for (const std::string& bytes : Contents()) {
        SCOPED_TRACE(bytes.size());
        Storage::WriteAllText(plain, bytes);
        EXPECT_EQ(Storage::ReadAllText(plain), bytes);
        Storage::AtomicWrite(atomic, bytes);
        EXPECT_EQ(Storage::ReadAllText(atomic), bytes);
    }
    // Writing a shorter text truncates the longer one.
    Storage::WriteAllText(plain, "a much longer first text");
    Storage::WriteAllText(plain, "short");
    EXPECT_EQ(Storage::ReadAllText(plain), "short");
}

TEST(Storage, ReadFailuresNameThePathAndReason) {
    TempDir dir;
    ExpectIOFailure([&] { Storage::ReadAllText(dir / "missing.txt"); },
                    {(dir / "missing.txt").string(), "No such file"});
    // On Linux a folder can be opened for reading and only the read itself fails, so this case
    // differs from a missing file.
    fs::create_directory(dir / "folder");
    ExpectIOFailure([&] { Storage::ReadAllText(dir / "folder"); },
                    {(dir / "folder").string(), "directory"});
    ExpectIOFailure([&] { Storage::WriteAllText(dir / "no" / "file.txt", "x"); },
                    {(dir / "no" / "file.txt").string(), "No such file"});
}

TEST(Storage, ExistsAndDelete) {
    TempDir dir;
    const fs::path file = dir / "file.txt";
    EXPECT_FALSE(Storage::Exists(file));
    // Deleting a file that is not there is no error.
    EXPECT_NO_THROW(Storage::Delete(file));
    Storage::WriteAllText(file, "x");
    EXPECT_TRUE(Storage::Exists(file));
    Storage::Delete(file);
    EXPECT_FALSE(Storage::Exists(file));
    EXPECT_FALSE(fs::exists(file));

    fs::create_directories(dir / "full" / "inner");
    // Delete does not work recursively: a folder with contents is refused and its contents stay.
    ExpectIOFailure([&] { Storage::Delete(dir / "full"); }, {(dir / "full").string()});
    EXPECT_TRUE(fs::exists(dir / "full" / "inner"));
}

TEST(Storage, AtomicWriteReplacesContentAndLeavesNoTemporaryFiles) {
    TempDir dir;
    const fs::path file = dir / "dat.a";
    Storage::AtomicWrite(file, "first version, longer");
    Storage::AtomicWrite(file, "second");
    EXPECT_EQ(Storage::ReadAllText(file), "second");
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"dat.a"});
}

TEST(Storage, AnOwnerOnlyWriteIsNeverReadableByOthers) {
    TempDir dir;
    const fs::path file = dir / "secret.json";
    Storage::WriteAllText(file, "old");
    ::chmod(file.c_str(), 0644);
    struct Case {
        mode_t umask;
    };
    // A file created with mode 0666 would end up as 0644, 0666 and 0600 under these umasks. The
    // result must be 0600 each time, and must not take over the 0644 of the old file.
    for (const Case& c : {Case{022}, Case{0}, Case{077}}) {
        // The umask belongs to the whole process, so it is put back right after the write, before
        // an ASSERT can leave the test.
        const mode_t saved = ::umask(c.umask);
        // to_string prints the umask in decimal, so the first case, octal 022, writes "new 18".
        Storage::AtomicWriteOwnerOnly(file, "new " + std::to_string(c.umask));
        ::umask(saved);
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "umask " << c.umask;
        EXPECT_EQ(Storage::ReadAllText(file), "new " + std::to_string(c.umask));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
        << "no temporary file is left";
}

TEST(Storage, AtomicWriteWorksOnABareFileName) {
    TempDir dir;
    const fs::path previous = fs::current_path();
    // A bare name has an empty parent path, so the temporary has to be placed in the working
    // folder. The old working folder is restored before the checks, which use paths from dir.
    fs::current_path(dir.Path());
    Storage::AtomicWrite("bare.txt", "in the working folder");
    fs::current_path(previous);
    EXPECT_EQ(Storage::ReadAllText(dir / "bare.txt"), "in the working folder");
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"bare.txt"});
}

TEST(Storage, FailedAtomicWriteLeavesTheTargetAndNoTemporaryFiles) {
    TempDir dir;
    // The target folder is missing.
    ExpectIOFailure([&] { Storage::AtomicWrite(dir / "gone" / "dat.a", "new"); },
                    {(dir / "gone" / "dat.a").string(), "No such file"});
    // The missing parent folder is not created on the way.
    EXPECT_TRUE(Listing(dir.Path()).empty());

    // The rename fails: the target is a folder that is not empty.
    fs::create_directories(dir / "dat.a" / "inside");
    ExpectIOFailure([&] { Storage::AtomicWrite(dir / "dat.a", "new"); },
                    {(dir / "dat.a").string()});
    EXPECT_TRUE(fs::is_directory(dir / "dat.a" / "inside"));
    // The failure comes only at the rename, when the temporary already exists, so this shows that
    // it is cleaned up.
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"dat.a"});

    // Not a file name at all.
    ExpectIOFailure([&] { Storage::AtomicWrite(dir.Path() / "", "new"); }, {"not a file name"});
}

TEST(Storage, FailureAfterTheTemporaryIsWrittenKeepsTheOldFile) {
    TempDir dir;
    const fs::path file = dir / "dat.a";
    Storage::AtomicWrite(file, "old");
    ObserverReset reset;
    Storage::SetAtomicWriteObserver([](Storage::AtomicWriteStep step) {
        // The exception leaves from inside AtomicWrite, when the new bytes exist only in the
        // temporary. It must reach the caller, and the temporary must still be removed.
        if (step == Storage::AtomicWriteStep::TemporaryWritten) throw IOException("disk gone");
    });
    EXPECT_THROW(Storage::AtomicWrite(file, "new"), IOException);
    EXPECT_EQ(Storage::ReadAllText(file), "old");
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"dat.a"});
}

TEST(Storage, AtomicWriteIntoReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
    TempDir dir;
    const fs::path folder = dir / "locked";
    fs::create_directory(folder);
    Storage::AtomicWrite(folder / "dat.a", "old");
    // Read and search permission still allow listing the folder and reading its files, but no name
    // can be created in it, so a temporary cannot be placed next to the target.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    ExpectIOFailure([&] { Storage::AtomicWrite(folder / "dat.a", "new"); },
                    {(folder / "dat.a").string(), "Permission denied"});
    // Write permission has to come back so that dat.a can be deleted along with the folder
    // afterwards.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(Storage::ReadAllText(folder / "dat.a"), "old");
    EXPECT_EQ(Listing(folder), std::set<std::string>{"dat.a"});
}

TEST(Storage, BackupKeepsThePreviousVersion) {
    TempDir dir;
    const fs::path file = dir / "dat.a";
    const fs::path backup = dir / "dat.a.bak";

    Storage::AtomicWrite(file, "one", backup);
    EXPECT_EQ(Storage::ReadAllText(file), "one");
    EXPECT_FALSE(fs::exists(backup)) << "no previous version to keep";

    Storage::AtomicWrite(file, "two", backup);
    EXPECT_EQ(Storage::ReadAllText(file), "two");
    EXPECT_EQ(Storage::ReadAllText(backup), "one");

    // The backup is one version deep: once "three" is written it holds "two", and "one" is gone.
    Storage::AtomicWrite(file, "three", backup);
    EXPECT_EQ(Storage::ReadAllText(file), "three");
    EXPECT_EQ(Storage::ReadAllText(backup), "two");
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"dat.a", "dat.a.bak"}));

    // The two are separate files: changing the target in place leaves the backup alone.
    Storage::WriteAllText(file, "changed in place");
    // If both names still shared one inode, the in-place write would show through the backup.
    EXPECT_EQ(Storage::ReadAllText(backup), "two");
}

TEST(Storage, BackupWithoutTargetLeavesAnOlderBackupAlone) {
    TempDir dir;
    Storage::WriteAllText(dir / "dat.a.bak", "only copy");
    // With no target there is no previous version to keep, and the backup already there may be the
    // last good copy, so it must not be replaced or removed.
    Storage::AtomicWrite(dir / "dat.a", "fresh", dir / "dat.a.bak");
    EXPECT_EQ(Storage::ReadAllText(dir / "dat.a.bak"), "only copy");
    EXPECT_EQ(Storage::ReadAllText(dir / "dat.a"), "fresh");
}

TEST(Storage, EveryStepOfABackedUpWriteLeavesACompleteVersion) {
    TempDir dir;
    const fs::path file = dir / "dat.a";
    const fs::path backup = dir / "dat.a.bak";
    Storage::AtomicWrite(file, "v1", backup);
    // The second write creates the backup, so the observed third write starts with v2 in the
    // target and v1 in the backup.
    Storage::AtomicWrite(file, "v2", backup);

    ObserverReset reset;
    std::vector<Storage::AtomicWriteStep> steps;
    Storage::SetAtomicWriteObserver([&](Storage::AtomicWriteStep step) {
        steps.push_back(step);
        // A crash here would leave what is on disk now.
        ASSERT_TRUE(fs::exists(file));
        const std::string target = Storage::ReadAllText(file);
        const std::string kept = Storage::ReadAllText(backup);
        switch (step) {
            case Storage::AtomicWriteStep::TemporaryWritten:
                EXPECT_EQ(target, "v2");
                EXPECT_EQ(kept, "v1");
                break;
            case Storage::AtomicWriteStep::BackupKept:
                // For a moment both names hold v2. Keeping the backup before the rename means that
                // v2 is on disk under some name at every step.
                EXPECT_EQ(target, "v2");
                EXPECT_EQ(kept, "v2");
                break;
            case Storage::AtomicWriteStep::Renamed:
                EXPECT_EQ(target, "v3");
                EXPECT_EQ(kept, "v2");
                break;
        }
    });
    Storage::AtomicWrite(file, "v3", backup);
    // This also catches an observer that was never called, in which case none of the expectations
    // inside it would have run.
    EXPECT_EQ(steps, (std::vector<Storage::AtomicWriteStep>{
                         Storage::AtomicWriteStep::TemporaryWritten,
                         Storage::AtomicWriteStep::BackupKept, Storage::AtomicWriteStep::Renamed}));
}

TEST(Storage, FailedBackupLeavesTheTargetUntouched) {
    TempDir dir;
    const fs::path file = dir / "dat.a";
    Storage::AtomicWrite(file, "old");
    const fs::path backup = dir / "missing" / "dat.a.bak";
    // The message names the backup path, not the target, because the backup is what failed.
    ExpectIOFailure([&] { Storage::AtomicWrite(file, "new", backup); }, {backup.string()});
    EXPECT_EQ(Storage::ReadAllText(file), "old");
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"dat.a"});

    // Stopped after the backup, before the rename.
    ObserverReset reset;
    Storage::SetAtomicWriteObserver([](Storage::AtomicWriteStep step) {
        if (step == Storage::AtomicWriteStep::BackupKept) throw IOException("stopped");
    });
    EXPECT_THROW(Storage::AtomicWrite(file, "new", dir / "dat.a.bak"), IOException);
    EXPECT_EQ(Storage::ReadAllText(file), "old");
    // A backup that was already kept is not undone when the write stops later, so both names hold
    // "old" here.
    EXPECT_EQ(Storage::ReadAllText(dir / "dat.a.bak"), "old");
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"dat.a", "dat.a.bak"}));
}

TEST(Storage, DefaultDataDirectoryFollowsXdgRules) {
    struct Case {
        // std::nullopt leaves the variable unset, which is a different case from an empty value,
        // though both lead to the fallback under HOME.
        std::optional<std::string> xdg;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"/xdg/data", "/xdg/data/mirkzal"},
        {"/xdg/data/", "/xdg/data/mirkzal"},
        {"relative/data", "/home/tester/.local/share/mirkzal"},
        {"", "/home/tester/.local/share/mirkzal"},
        {std::nullopt, "/home/tester/.local/share/mirkzal"},
    };
    ScopedEnvironment environment;
    environment.Set("HOME", "/home/tester");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        // Set saves the previous value only on its first call for a name, so calling it in a loop
        // still restores the value from before the test.
        environment.Set("XDG_DATA_HOME", c.xdg);
        // Normalizing removes redundant separators, so a trailing slash in the variable cannot
        // fail the comparison by spelling alone.
        EXPECT_EQ(Storage::DefaultDataDirectory().lexically_normal(), fs::path(c.expected));
    }
}

TEST(Storage, DataDirectoryIsChosenAndCreated) {
    TempDir dir;
    ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", dir.Path().string());
    // An empty path drops any chosen folder, and the default then follows XDG_DATA_HOME as set
    // just above.
    Storage::SetDataDirectory({});
    EXPECT_EQ(Storage::DataDirectory(), dir.Path() / "mirkzal");

    const fs::path chosen = dir / "a" / "b" / "c";
    Storage::SetDataDirectory(chosen);
    EXPECT_EQ(Storage::DataDirectory(), chosen);
    // Neither a, b nor c was there at the start, so the parents have to be created as well.
    Storage::EnsureDataDirectory();
    EXPECT_TRUE(fs::is_directory(chosen));
    EXPECT_NO_THROW(Storage::EnsureDataDirectory()) << "an existing folder is fine";

    Storage::WriteAllText(dir / "plain", "a file");
    // A plain file blocks the folder in two ways: first it has the folder's own name, then it
    // stands where a parent should be.
    Storage::SetDataDirectory(dir / "plain");
    ExpectIOFailure([] { Storage::EnsureDataDirectory(); }, {(dir / "plain").string()});
    Storage::SetDataDirectory(dir / "plain" / "below");
    ExpectIOFailure([] { Storage::EnsureDataDirectory(); }, {(dir / "plain" / "below").string()});

    // The chosen directory is static and would otherwise still point into dir after the test has
    // ended.
    Storage::SetDataDirectory({});
    EXPECT_EQ(Storage::DataDirectory(), dir.Path() / "mirkzal");
}

TEST(Storage, BackupOnAnotherFileSystemIsCopied) {
    TempDir dir;
    OtherFileSystemFolder otherFolder(dir.Path());
    if (!otherFolder.problem.empty()) GTEST_SKIP() << otherFolder.problem;
    const fs::path& other = otherFolder.path;

    const fs::path file = dir / "dat.a";
    const fs::path backup = other / "dat.a.bak";
    Storage::AtomicWrite(file, "one", backup);
    // Only this second write has a previous version to back up. A hard link cannot reach the other
    // file system, so the content has to be copied.
    Storage::AtomicWrite(file, "two", backup);
    EXPECT_EQ(Storage::ReadAllText(file), "two");
    EXPECT_EQ(Storage::ReadAllText(backup), "one");
    // Each folder is listed, since a temporary could be left beside the backup as well as beside
    // the target.
    EXPECT_EQ(Listing(other), std::set<std::string>{"dat.a.bak"});
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"dat.a"});
}

TEST(Storage, BoundedReadsStopPastTheBound) {
    TempDir dir;
    const fs::path file = dir / "dat.a";
    Storage::WriteAllText(file, "12345");
    // The bound is inclusive: the five bytes of "12345" pass a limit of 5 and fail a limit of 4.
    EXPECT_EQ(Storage::ReadAllText(file, 5), "12345");
    ExpectIOFailure([&] { Storage::ReadAllText(file, 4); },
                    {file.string(), "larger than the limit of 4 bytes"});
    // A huge sparse file fails at once, without its bytes being read.
    fs::resize_file(file, std::uintmax_t{1} << 40);
    // The file now claims 2^40 bytes, one tebibyte, against a limit of 1 << 20, which is the
    // 1048576 in the message.
    ExpectIOFailure([&] { Storage::ReadAllText(file, 1 << 20); },
                    {file.string(), "larger than the limit of 1048576 bytes"});
    // A file without a size (a device that never ends) is read up to the bound only.
    ExpectIOFailure([&] { Storage::ReadAllText("/dev/zero", 1 << 20); }, {"larger than"});
}

TEST(Storage, KeepCopyGivesTheFileASecondNameAndNeverReplacesOne) {
    TempDir dir;
    const fs::path file = dir / "dat.a";
    const fs::path copy = dir / "dat.a.damaged-1";
    Storage::WriteAllText(file, "damaged");
    Storage::KeepCopy(file, copy, 100);
    EXPECT_EQ(Storage::ReadAllText(copy), "damaged");
    struct stat one, two;
    ASSERT_EQ(::stat(file.c_str(), &one), 0);
    ASSERT_EQ(::stat(copy.c_str(), &two), 0);
    // Inode numbers can be compared here because both names lie in one folder and so on one file
    // system.
    EXPECT_EQ(one.st_ino, two.st_ino);  // not read, not copied

    Storage::WriteAllText(dir / "other", "other");
    // The name is already taken, so the call must fail and leave the first copy as it was.
    ExpectIOFailure([&] { Storage::KeepCopy(dir / "other", copy, 100); }, {copy.string()});
    EXPECT_EQ(Storage::ReadAllText(copy), "damaged");
    // The source is what is missing, yet the message names the destination.
    ExpectIOFailure([&] { Storage::KeepCopy(dir / "missing", dir / "x", 100); },
                    {(dir / "x").string(), "No such file"});
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"dat.a", "dat.a.damaged-1", "other"}));
}

TEST(Storage, KeepCopyWhereLinksAreNotPossibleCopiesWithinTheBound) {
    TempDir dir;
    OtherFileSystemFolder otherFolder(dir.Path());
    if (!otherFolder.problem.empty()) GTEST_SKIP() << otherFolder.problem;
    const fs::path& other = otherFolder.path;

    const fs::path file = dir / "dat.a";
    Storage::WriteAllText(file, "damaged");
    // "damaged" is 7 bytes long, so a bound of 7 just admits it and the bound of 6 below refuses
    // it.
    Storage::KeepCopy(file, other / "kept", 7);
    EXPECT_EQ(Storage::ReadAllText(other / "kept"), "damaged");
    ExpectIOFailure([&] { Storage::KeepCopy(file, other / "small", 6); }, {"larger than the limit of 6 bytes"});
    // The refused copy must not leave a partial "small" behind.
    EXPECT_EQ(Listing(other), std::set<std::string>{"kept"});
}

TEST(Storage, StaleTemporariesOfKilledWritersAreRemovedAndNothingElse) {
    TempDir dir;
    // A process that has ended, one that runs (the init process), and this one.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    // _exit ends the child without running the exit handlers or flushing the buffers it shares in
    // copy with the test process.
    if (ended == 0) ::_exit(0);
    // Until it is reaped, an ended child remains a zombie whose process id still exists, so the
    // wait has to come before the id can count as gone.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string gone = std::to_string(ended);
    const std::string self = std::to_string(::getpid());
    // The names have the form of a dot, the target's name, "tmp", a process id and two numbers.
    // One that carries this process's own id is removed too, although the process runs.
    const std::vector<std::string> stale = {".dat.a.tmp." + gone + ".0.123",
                                            ".dat.a.tmp." + self + ".7.99999"};
    const std::vector<std::string> kept = {
        ".dat.a.tmp.1.0.123",              // its writer still runs
        ".dat.a.bak.tmp." + gone + ".0.1",  // another target's
        ".dat.a.tmp." + gone + ".0",        // not the pattern
        ".dat.a.tmp." + gone + ".0.1.2",
        ".dat.a.tmp.x.0.1",
        "dat.a.tmp." + gone + ".0.1",
        "dat.a",
    };
    for (const auto& name : stale) Storage::WriteAllText(dir / name, "x");
    for (const auto& name : kept) Storage::WriteAllText(dir / name, "x");

    // The result is the number of files removed, one for each name in stale.
    EXPECT_EQ(Storage::RemoveStaleTemporaries(dir / "dat.a"), 2);
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>(kept.begin(), kept.end()));
    // A missing folder counts as nothing to remove and does not throw.
    EXPECT_EQ(Storage::RemoveStaleTemporaries(dir / "missing-folder" / "dat.a"), 0);
}

TEST(Storage, ABackupThatIsAlreadyTheTargetLeavesNoTemporary) {
    // A write killed after keeping its backup leaves the two names on one file.
    TempDir dir;
    const fs::path file = dir / "dat.a";
    const fs::path backup = dir / "dat.a.bak";
    Storage::WriteAllText(file, "v1");
    // POSIX rename does nothing and reports success when both names already link to the same file.
    // A fresh link to the target, renamed over this backup, would therefore stay behind under its
    // temporary name.
    fs::create_hard_link(file, backup);
    Storage::AtomicWrite(file, "v2", backup);
    EXPECT_EQ(Storage::ReadAllText(file), "v2");
    EXPECT_EQ(Storage::ReadAllText(backup), "v1");
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"dat.a", "dat.a.bak"}));
}
