#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameStateManagerTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/GameStateSaver.h"

// How the stored state survives failures: atomic saves with a backup, unreadable files
// that are never written over, and the backup standing in for an unreadable file.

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

// A state file cut inside the bytes of a text (a format error), or a folder where the file
// should be (it cannot be read).
enum class Damage { TextCutShort, Folder };

struct DamageCase {
    const char* name;
    Damage damage;
    const char* failureKind;  // the start of the reported failure text
};

const std::vector<DamageCase> kDamages = {
    {"text cut short", Damage::TextCutShort, "FormatException: cannot read \""},
    {"folder", Damage::Folder, "IOException: cannot read \""},
};

class GameStateManagerSafety : public ManagerTest {
protected:
    void Damage(const std::string& path, enum Damage damage) {
        if (damage == Damage::Folder) {
            fs::create_directories(path);
            return;
        }
        const std::string whole = Encode([](GameState& s) {
            s.Coins = 13;
            s.SavedJsonConfig = R"({"ads":{"interstitial":true}})";
        });
        const std::size_t key = whole.find("\x8A\x03");  // field 49, SavedJsonConfig
        ASSERT_NE(key, std::string::npos);
        WriteBytes(path, whole.substr(0, key + 3 + 5));
    }

    std::string GoodBackup() {
        return Encode([](GameState& s) {
            s.Coins = 42;
            s.Visits = 3;
            s.Udid = "device-b";
        });
    }

    // The "ERRORState" event's text, or absent.
    std::optional<std::string> StateError() {
        auto record = FindEvent("ERRORState");
        if (!record) return std::nullopt;
        return record->Get("error").ToString();
    }
};

TEST_F(GameStateManagerSafety, AFailedWriteLeavesThePreviousFileWhole) {
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    GameState::instance->Coins = 10;
    GameStateManager::Save();
    const std::string good = ReadBytes(StatePath());
    const std::string backup = ReadBytes(BackupPath());

    // The write fails after each of its first steps in turn, as a full disk or a crash
    // there would; once the backup step is done, the backup holds the current file.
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

TEST_F(GameStateManagerSafety, AnUnreadableFileWithAGoodBackupLoadsTheBackup) {
    for (const DamageCase& c : kDamages) {
        SCOPED_TRACE(c.name);
        fs::remove_all(StatePath());
        NewProcess();
        Damage(StatePath(), c.damage);
        WriteBytes(BackupPath(), GoodBackup());
        const std::optional<std::string> damaged = Snapshot(StatePath());

        GameStateManager::Load();
        ASSERT_TRUE(GameState::instance);
        EXPECT_EQ(GameState::instance->Coins, 42u);
        EXPECT_EQ(GameState::instance->Udid, "device-b");
        EXPECT_EQ(GameState::instance->Visits, 4u);  // the visit is counted
        EXPECT_FALSE(runtime->quitRequested());
        EXPECT_EQ(Snapshot(StatePath()), damaged);
        EXPECT_EQ(Snapshot(BackupPath()), GoodBackup());
        // The damage is still reported to the maker.
        const std::optional<std::string> error = StateError();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->rfind(c.failureKind, 0), 0u) << *error;
        EXPECT_NE(error->find(StatePath()), std::string::npos) << *error;
    }
}

TEST_F(GameStateManagerSafety, TheStateFromTheBackupReplacesTheDamagedFileButNotTheBackup) {
    Damage(StatePath(), Damage::TextCutShort);
    WriteBytes(BackupPath(), GoodBackup());
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);

    GameState::instance->Coins = 43;
    GameStateManager::Save();
    EXPECT_EQ(Stored(StatePath())->Coins, 43u);
    // The damaged file was not made the backup: the good one is still there.
    EXPECT_EQ(ReadBytes(BackupPath()), GoodBackup());

    // From now on every save keeps its predecessor.
    const std::string previous = ReadBytes(StatePath());
    GameStateManager::Save();
    EXPECT_EQ(ReadBytes(BackupPath()), previous);
}

TEST_F(GameStateManagerSafety, AnUnreadableFileWithoutAGoodBackupReportsQuitsAndStaysUntouched) {
    struct BackupCase {
        const char* name;
        bool present;
    };
    for (const DamageCase& c : kDamages) {
        for (const BackupCase& backup :
             {BackupCase{"no backup", false}, {"damaged backup", true}}) {
            SCOPED_TRACE(std::string(c.name) + ", " + backup.name);
            fs::remove_all(StatePath());
            fs::remove_all(BackupPath());
            NewProcess();
            Damage(StatePath(), c.damage);
            if (backup.present) Damage(BackupPath(), Damage::TextCutShort);
            const std::optional<std::string> file = Snapshot(StatePath());
            const std::optional<std::string> kept = Snapshot(BackupPath());

            GameStateManager::Load();
            EXPECT_FALSE(GameState::instance);
            EXPECT_TRUE(runtime->quitRequested());  // no UI manager: at once
            const std::optional<std::string> error = StateError();
            ASSERT_TRUE(error);
            EXPECT_EQ(error->rfind(c.failureKind, 0), 0u) << *error;
            EXPECT_EQ(EventNames(), std::vector<std::string>{"ERRORState"});  // no "new"

            // Nothing writes over the files in this launch: not the saver at quit, not a
            // save asked for by a record made elsewhere.
            Platform::GameObject::Create("keeper")->AddComponent<Zelkor::GameStateSaver>();
            runtime->SetApplicationPaused(true);
            runtime->DeliverQuit();
            GameState::Create()->Version = "1.1.06";
            GameStateManager::Save();
            EXPECT_EQ(Snapshot(StatePath()), file);
            EXPECT_EQ(Snapshot(BackupPath()), kept);
        }
    }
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

TEST_F(GameStateManagerSafety, WithAUIManagerTheFailureIsShownAndTheQuitFollowsInRealTime) {
    Damage(StatePath(), Damage::TextCutShort);
    InfoScreen& screen = Platform::GameObject::Create("ui")->AddComponent<InfoScreen>();
    GameStateManager::SetUIManager(screen, [&screen](const std::string& info, bool d, bool h) {
        screen.shown.push_back({info, d, h});
    });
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
    WriteBytes(BackupPath(), GoodBackup());
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->Visits, 1u);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"new"});
    EXPECT_EQ(ReadBytes(BackupPath()), GoodBackup());
}

TEST_F(GameStateManagerSafety, AnInactiveUIManagerShowsTheFailureAndQuitsAtOnce) {
    Damage(StatePath(), Damage::TextCutShort);
    Platform::GameObject* ui = Platform::GameObject::Create("ui");
    InfoScreen& screen = ui->AddComponent<InfoScreen>();
    ui->SetActive(false);  // it cannot run the delayed quit
    GameStateManager::SetUIManager(screen, [&screen](const std::string& info, bool d, bool h) {
        screen.shown.push_back({info, d, h});
    });
    GameStateManager::Load();
    EXPECT_EQ(screen.shown.size(), 1u);
    EXPECT_TRUE(runtime->quitRequested());
}

}  // namespace
