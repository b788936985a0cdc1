#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "GameStateManagerTestSupport.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/GameStateSaver.h"

// How the stored state survives failures: atomic saves with a backup and checksums,
// damaged or unreadable files kept aside while the backup stands in, files that are never
// written over, and failed saves that the player is told about.

namespace {

using StateManagerTest::ManagerTest;
using Zelkor::GameState;
using Zelkor::GameStateManager;
namespace fs = std::filesystem;

// What lies at a path: its bytes, "<folder>", or absent.
std::optional<std::string> Snapshot(const std::string& path) {
    if (fs::is_directory(path)) return std::string("<folder>");
    if (!fs::exists(path)) return std::nullopt;
    return Platform::Storage::ReadAllText(path);
}

// The file's inode (0 when missing): a file kept under a second name keeps it.
ino_t Inode(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The ways a stored state file was found damaged.
enum class Damage {
    Empty,
    RandomBytes,
    CutInsideANumber,
    LengthByteChanged,  // still decodes, to other values
    ValueChanged,       // still decodes
    CutInsideAText,     // a format error
    FieldPastTheEnd,    // an unknown field whose length runs past the end
    TooLarge,
    Unopenable,    // a socket: opening it fails, even for the superuser
    NoPermission,  // mode 000
    Folder,        // cannot be read, nor kept under a second name
};

struct DamageCase {
    const char* name;
    Damage damage;
    // Only the checksums tell: the file decodes without fault.
    bool needsChecksums;
};

const std::vector<DamageCase> kDamages = {
    {"empty", Damage::Empty, false},
    {"random bytes", Damage::RandomBytes, false},
    {"cut inside a number", Damage::CutInsideANumber, false},
    {"a length byte changed", Damage::LengthByteChanged, true},
    {"a value changed", Damage::ValueChanged, true},
    {"cut inside a text", Damage::CutInsideAText, false},
    {"a field running past the end", Damage::FieldPastTheEnd, false},
    {"larger than the bound", Damage::TooLarge, false},
    {"cannot be opened", Damage::Unopenable, false},
    {"no permission", Damage::NoPermission, false},
};

std::size_t Find(const std::string& bytes, const std::string& part) {
    const std::size_t at = bytes.find(part);
    EXPECT_NE(at, std::string::npos) << "no " << part.size() << "-byte pattern";
    return at == std::string::npos ? 0 : at;
}

class GameStateManagerSafety : public ManagerTest {
protected:
    void TearDown() override {
        // A mode-000 file in the folder would outlive its removal as the superuser only.
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            std::error_code ignored;
            fs::permissions(entry.path(), fs::perms::owner_all, ignored);
        }
        ManagerTest::TearDown();
    }

    // Empties the data folder.
    void Clear() {
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            std::error_code ignored;
            fs::permissions(entry.path(), fs::perms::owner_all, ignored);
            fs::remove_all(entry.path());
        }
    }

    // Two saves made by the game: the backup holds 42 coins, the file 43. Returns the
    // backup's bytes.
    std::string SaveHistory() {
        NewProcess();
        GameStateManager::Load();
        EXPECT_TRUE(GameState::instance);
        GameState& s = *GameState::instance;
        s.Udid = "device-b";
        s.UserId = "user-b";
        s.CurrentWeapon = "com.zelkor.mirkzal.laser";
        s.Coins = 42;
        GameStateManager::Save();
        s.Coins = 43;
        GameStateManager::Save();
        return ReadBytes(BackupPath());
    }

    void Apply(enum Damage damage, const std::string& path) {
        const std::string good = fs::exists(path) ? ReadBytes(path) : Encode([](GameState& s) {
            s.Coins = 43;
            s.CurrentWeapon = "com.zelkor.mirkzal.laser";
        });
        std::string bytes = good;
        switch (damage) {
            case Damage::Empty:
                bytes.clear();
                break;
            case Damage::RandomBytes: {
                std::mt19937 random(7);
                bytes.resize(300);
                for (char& c : bytes) c = static_cast<char>(random());
                break;
            }
            case Damage::CutInsideANumber:  // 3 bytes into the double of field 36
                bytes.resize(Find(good, "\xA1\x02") + 2 + 3);
                break;
            case Damage::LengthByteChanged:  // UserId "user-b" swallows the next key
                bytes[Find(good, "\x1A\x06user-b") + 1] = 7;
                break;
            case Damage::ValueChanged:  // 43 coins become 44
                bytes[Find(good, "\xD0\x01\x2B") + 2] = 44;
                break;
            case Damage::CutInsideAText:  // inside CurrentWeapon
                bytes.resize(Find(good, "\xB2\x02") + 3 + 5);
                break;
            case Damage::FieldPastTheEnd:  // field 61, 100 bytes long, 3 there
                bytes += std::string("\xEA\x03\x64" "abc");
                break;
            default:
                break;
        }
        fs::remove_all(path);
        switch (damage) {
            case Damage::TooLarge:
                WriteBytes(path, good);
                fs::resize_file(path, GameStateManager::MAX_FILE_BYTES + 1);
                return;
            case Damage::Unopenable: {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                ASSERT_GE(fd, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                ASSERT_LT(path.size(), sizeof address.sun_path);
                std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
                ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                ::close(fd);
                return;
            }
            case Damage::NoPermission:
                WriteBytes(path, good);
                fs::permissions(path, fs::perms::none);
                return;
            case Damage::Folder:
                fs::create_directories(path);
                return;
            default:
                WriteBytes(path, bytes);
        }
    }

    // The first "ERRORState" event's text, or absent.
    std::optional<std::string> StateError() {
        auto record = FindEvent("ERRORState");
        if (!record) return std::nullopt;
        return record->Get("error").ToString();
    }
};

TEST_F(GameStateManagerSafety, ADamagedFileGivesWayToItsWholeBackupAndIsKeptAside) {
    struct Variant {
        const char* name;
        bool checksums;
    };
    for (const Variant variant : {Variant{"with checksums", true}, {"older build's files", false}}) {
        for (const DamageCase& c : kDamages) {
            if (c.needsChecksums && !variant.checksums) continue;
            if (c.damage == Damage::NoPermission && ::geteuid() == 0) continue;  // reads anyway
            SCOPED_TRACE(std::string(c.name) + ", " + variant.name);
            Clear();
            const std::string backup = SaveHistory();
            if (!variant.checksums) fs::remove(StatePath() + ".sum");
            Apply(c.damage, StatePath());
            const ino_t damaged = Inode(StatePath());

            LaunchAt(kMoment);
            ASSERT_TRUE(GameState::instance);
            EXPECT_EQ(GameState::instance->Coins, 42u);
            EXPECT_EQ(GameState::instance->Visits, 2u);  // the visit is counted
            EXPECT_FALSE(runtime->quitRequested());
            // Reported, naming the file and where it is kept.
            const std::optional<std::string> error = StateError();
            ASSERT_TRUE(error);
            EXPECT_NE(error->find(StatePath()), std::string::npos) << *error;
            EXPECT_NE(error->find("kept as \"" + DamagedPath() + "\""), std::string::npos)
                << *error;
            EXPECT_NE(error->find("its backup was loaded"), std::string::npos) << *error;
            // The damaged file itself is kept, and a whole one is in its place at once.
            EXPECT_EQ(Inode(DamagedPath()), damaged);
            EXPECT_EQ(Stored(StatePath())->Coins, 42u);
            EXPECT_EQ(ReadBytes(BackupPath()), backup);

            // The next saves keep whole backups; the next launch finds nothing wrong.
            for (unsigned coins : {50u, 51u}) {
                GameState::instance->Coins = coins;
                GameStateManager::Save();
                EXPECT_EQ(Stored(BackupPath())->Coins, coins == 50u ? 42u : 50u);
            }
            LaunchAt(kMoment + 60);
            ASSERT_TRUE(GameState::instance);
            EXPECT_EQ(GameState::instance->Coins, 51u);
            EXPECT_TRUE(EventNames().empty());
        }
    }
}

TEST_F(GameStateManagerSafety, WithoutAWholeBackupADamagedFileLoadsAsItReads) {
    struct Case {
        Damage damage;
        const char* name;
        unsigned coins;
    };
    for (const Case& c : {Case{Damage::CutInsideANumber, "cut inside a number", 43},
                          Case{Damage::ValueChanged, "a value changed", 44},
                          Case{Damage::FieldPastTheEnd, "a field running past the end", 43}}) {
        for (const bool damagedBackup : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (damagedBackup ? ", damaged backup" : ""));
            Clear();
            SaveHistory();
            fs::remove(BackupPath());
            if (damagedBackup) Apply(Damage::ValueChanged, BackupPath());
            Apply(c.damage, StatePath());
            const std::string damaged = ReadBytes(StatePath());

            LaunchAt(kMoment);
            ASSERT_TRUE(GameState::instance);
            EXPECT_EQ(GameState::instance->Coins, c.coins);
            const std::optional<std::string> error = StateError();
            ASSERT_TRUE(error);
            EXPECT_NE(error->find("what could be read was loaded"), std::string::npos) << *error;
            EXPECT_EQ(ReadBytes(DamagedPath()), damaged);
            EXPECT_EQ(Stored(StatePath())->Coins, c.coins);
        }
    }
}

TEST_F(GameStateManagerSafety, AnUnreadableFileWithoutAGoodBackupReportsQuitsAndStaysUntouched) {
    struct BackupCase {
        const char* name;
        bool present;
    };
    for (Damage damage : {Damage::CutInsideAText, Damage::Folder, Damage::TooLarge}) {
        for (const BackupCase& backup :
             {BackupCase{"no backup", false}, {"damaged backup", true}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(damage)) + ", " + backup.name);
            Clear();
            NewProcess();
            Apply(damage, StatePath());
            if (backup.present) Apply(Damage::CutInsideAText, BackupPath());
            const ino_t file = Inode(StatePath());
            const std::optional<std::string> kept = Snapshot(BackupPath());

            GameStateManager::Load();
            EXPECT_FALSE(GameState::instance);
            EXPECT_TRUE(runtime->quitRequested());  // no UI manager: at once
            const std::optional<std::string> error = StateError();
            ASSERT_TRUE(error);
            EXPECT_EQ(error->rfind(damage == Damage::CutInsideAText ? "FormatException: cannot "
                                                                     : "IOException: cannot ",
                                   0),
                      0u)
                << *error;
            EXPECT_NE(error->find(StatePath()), std::string::npos) << *error;
            EXPECT_EQ(EventNames(), std::vector<std::string>{"ERRORState"});  // no "new"

            // Nothing writes over the files in this launch: not the saver at quit, not a
            // save asked for by a record made elsewhere.
            Platform::GameObject::Create("keeper")->AddComponent<Zelkor::GameStateSaver>();
            runtime->SetApplicationPaused(true);
            runtime->DeliverQuit();
            GameState::Create()->Version = "1.1.06";
            GameStateManager::Save();
            EXPECT_EQ(Inode(StatePath()), file);
            EXPECT_EQ(Snapshot(BackupPath()), kept);
            EXPECT_FALSE(fs::exists(DamagedPath()));
        }
    }
}

TEST_F(GameStateManagerSafety, AFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    const std::string backup = SaveHistory();
    Apply(Damage::Folder, StatePath());
    LaunchAt(kMoment);
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->Coins, 42u);
    const std::optional<std::string> error = StateError();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("could not be kept aside"), std::string::npos) << *error;

    GameStateManager::Save();
    const std::optional<std::string> failure = GameStateManager::LastSaveFailure();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("could not be kept aside"), std::string::npos) << *failure;
    EXPECT_EQ(Snapshot(StatePath()), "<folder>");
    EXPECT_EQ(ReadBytes(BackupPath()), backup);
}

// Stands in for the menu manager: records the information texts.
class InfoScreen : public Platform::Component {
public:
    struct Shown {
        std::string info;
        bool dismissible;
        bool hideOthers;
    };
    std::vector<Shown> shown;
};

InfoScreen& ConnectInfoScreen() {
    InfoScreen& screen = Platform::GameObject::Create("ui")->AddComponent<InfoScreen>();
    GameStateManager::SetUIManager(screen, [&screen](const std::string& info, bool d, bool h) {
        screen.shown.push_back({info, d, h});
    });
    return screen;
}

TEST_F(GameStateManagerSafety, AFailedSaveIsReportedAndShownOnceAndTriedAgainAtTheNextSave) {
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    EXPECT_FALSE(GameStateManager::LastSaveFailure());
    // The backup cannot be replaced: every save fails.
    fs::create_directories(BackupPath() + "/inside");
    const std::string stored = ReadBytes(StatePath());

    // Before the menu manager exists, the text waits for it.
    GameState::instance->Coins = 5;
    GameStateManager::Save();
    const std::optional<std::string> failure = GameStateManager::LastSaveFailure();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find(BackupPath()), std::string::npos) << *failure;
    InfoScreen& screen = ConnectInfoScreen();
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].info, "Your progress could not be saved: " + *failure);
    EXPECT_TRUE(screen.shown[0].dismissible);
    EXPECT_FALSE(screen.shown[0].hideOthers);
    const std::optional<std::string> error = StateError();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(*failure), std::string::npos) << *error;

    // The same failure again: told once.
    GameStateManager::Save();
    EXPECT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"new", "ERRORState"}));
    EXPECT_EQ(ReadBytes(StatePath()), stored);

    // Once the cause is gone the next save succeeds; a later failure is told again.
    fs::remove_all(BackupPath());
    GameStateManager::Save();
    EXPECT_FALSE(GameStateManager::LastSaveFailure());
    EXPECT_EQ(Stored(StatePath())->Coins, 5u);
    fs::remove_all(BackupPath());
    fs::create_directories(BackupPath() + "/inside");
    GameStateManager::Save();
    EXPECT_TRUE(GameStateManager::LastSaveFailure());
    EXPECT_EQ(screen.shown.size(), 2u);
}

TEST_F(GameStateManagerSafety, AFailedWriteLeavesThePreviousFileWhole) {
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    GameState::instance->Coins = 10;
    GameStateManager::Save();
    const std::string good = ReadBytes(StatePath());
    const std::string backup = ReadBytes(BackupPath());

    // The write fails after each of its first steps in turn, as a full disk there would;
    // once the backup step is done, the backup holds the current file.
    struct Step {
        Platform::Storage::AtomicWriteStep step;
        std::string backupAfter;
    };
    for (const Step& s : {Step{Platform::Storage::AtomicWriteStep::TemporaryWritten, backup},
                          Step{Platform::Storage::AtomicWriteStep::BackupKept, good}}) {
        SCOPED_TRACE(static_cast<int>(s.step));
        const auto step = s.step;
        Platform::Storage::SetAtomicWriteObserver([step](Platform::Storage::AtomicWriteStep at) {
            if (at == step) throw Platform::IOException("disk full");
        });
        GameState::instance->Coins = 11;
        EXPECT_NO_THROW(GameStateManager::Save());
        EXPECT_EQ(ReadBytes(StatePath()), good);
        EXPECT_EQ(ReadBytes(BackupPath()), s.backupAfter);
        EXPECT_EQ(GameState::instance->Coins, 11u);  // the state in memory is kept
    }
    Platform::Storage::SetAtomicWriteObserver({});

    // The next save that succeeds writes it, and keeps the last good file as the backup.
    GameStateManager::Save();
    EXPECT_EQ(Stored(StatePath())->Coins, 11u);
    EXPECT_EQ(ReadBytes(BackupPath()), good);
}

TEST_F(GameStateManagerSafety, AKillAtAnyStepOfASaveLeavesAStateThatLoadsWithoutFault) {
    // What the folder holds at each step of a save is what a kill there leaves behind:
    // each is copied aside (temporaries included) and launched from.
    struct Variant {
        const char* name;
        bool checksums;
    };
    for (const Variant variant : {Variant{"with checksums", true}, {"older build's files", false}}) {
        SCOPED_TRACE(variant.name);
        Clear();
        SaveHistory();  // 43 coins stored
        if (!variant.checksums) fs::remove(StatePath() + ".sum");
        LaunchAt(kMoment);
        ASSERT_TRUE(GameState::instance);
        GameState::instance->Coins = 44;

        TestSupport::TempDir images;
        int taken = 0;
        Platform::Storage::SetAtomicWriteObserver([&](Platform::Storage::AtomicWriteStep) {
            const fs::path image = images / std::to_string(taken++);
            fs::create_directories(image);
            for (const auto& entry : fs::directory_iterator(dir.Path())) {
                fs::copy(entry.path(), image / entry.path().filename());
            }
        });
        GameStateManager::Save();
        Platform::Storage::SetAtomicWriteObserver({});
        // The checksums' temporary and rename, then the state's temporary, backup, rename.
        ASSERT_EQ(taken, 5);

        for (int i = 0; i < taken; ++i) {
            SCOPED_TRACE("kill after step " + std::to_string(i + 1));
            const fs::path image = images / std::to_string(i);
            EXPECT_NE(Names(image).size(), 0u);
            NewProcess();
            GameStateManager::SetDataPaths(image.string(), image.string());
            GameStateManager::Load();
            ASSERT_TRUE(GameState::instance);
            // The newest complete state: the new one once its rename is done.
            EXPECT_EQ(GameState::instance->Coins, i == taken - 1 ? 44u : 43u);
            EXPECT_TRUE(EventNames().empty()) << EventNames()[0];
            // The temporaries of the killed save are gone.
            for (const std::string& name : Names(image)) {
                EXPECT_EQ(name.find(".tmp."), std::string::npos) << name;
            }
        }
    }
}

TEST_F(GameStateManagerSafety, WithAUIManagerTheFailureIsShownAndTheQuitFollowsInRealTime) {
    Apply(Damage::CutInsideAText, StatePath());
    InfoScreen& screen = ConnectInfoScreen();
    Platform::Time::SetTimeScale(0);  // the quit waits for real time, not game time

    GameStateManager::Load();
    EXPECT_FALSE(GameState::instance);
    ASSERT_EQ(screen.shown.size(), 1u);
    const std::optional<std::string> error = StateError();
    ASSERT_TRUE(error);
    EXPECT_EQ(screen.shown[0].info, "Failed to read state:\n" + *error);
    EXPECT_FALSE(screen.shown[0].dismissible);
    EXPECT_FALSE(screen.shown[0].hideOthers);

    for (int i = 0; i < 5; ++i) {  // 2.5 s
        runtime->Frame(0.5);
        EXPECT_FALSE(runtime->quitRequested()) << "after " << (i + 1) * 0.5 << " s";
    }
    for (int i = 0; i < 3; ++i) runtime->Frame(0.5);
    EXPECT_TRUE(runtime->quitRequested());
}

TEST_F(GameStateManagerSafety, AMissingFileStillMakesANewPlayerBesideAnOldBackup) {
    // Only a removed state file (the player's own reset) leads to a new player.
    const std::string backup = Encode([](GameState& s) { s.Coins = 42; });
    WriteBytes(BackupPath(), backup);
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->Visits, 1u);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"new"});
    EXPECT_EQ(ReadBytes(BackupPath()), backup);
}

TEST_F(GameStateManagerSafety, AnInactiveUIManagerShowsTheFailureAndQuitsAtOnce) {
    Apply(Damage::CutInsideAText, StatePath());
    InfoScreen& screen = ConnectInfoScreen();
    screen.gameObject().SetActive(false);  // it cannot run the delayed quit
    GameStateManager::Load();
    EXPECT_EQ(screen.shown.size(), 1u);
    EXPECT_TRUE(runtime->quitRequested());
}

}  // namespace
