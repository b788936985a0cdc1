#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameStateManagerTestSupport.h"
#include "platform/backends/headless/HeadlessFrontEnd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Storage.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/GameStateSaver.h"

// Saves handed to the writer thread: the frame that saves goes on while the disk is busy,
// saves land in order with the newest winning, failures reach the main thread, and the
// end of the application waits for the write.

namespace {

using Platform::Storage;
using StateManagerTest::ManagerTest;
using Zelkor::GameState;
using Zelkor::GameStateManager;
namespace fs = std::filesystem;

// Holds the writer thread at its first step of a write until opened; counts the steps
// every thread took.
class StuckDisk {
public:
    StuckDisk() {
        Storage::SetAtomicWriteObserver([this](Storage::AtomicWriteStep step) {
            std::unique_lock lock(mutex_);
            if (step == Storage::AtomicWriteStep::Renamed) ++renames_;
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        });
    }
    ~StuckDisk() {
        Open();
        GameStateManager::Flush();
        Storage::SetAtomicWriteObserver({});
    }
    StuckDisk(const StuckDisk&) = delete;
    StuckDisk& operator=(const StuckDisk&) = delete;

    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // Returns once the writer is held.
    void AwaitHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    int Renames() {
        std::lock_guard lock(mutex_);
        return renames_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool held_ = false;
    int renames_ = 0;
};

// Earns a coin and saves on every frame.
class SavingEveryFrame : public Platform::Component {
public:
    void Update() override {
        GameState::instance->Coins += 1;
        GameStateManager::Save();
    }
};

struct InfoScreen : Platform::Component {
    std::vector<std::string> shown;
    std::vector<std::thread::id> threads;
};

class GameStateBackgroundSave : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        GameStateManager::StartBackgroundSaves();
        GameStateManager::Load();
        ASSERT_TRUE(GameState::instance);
        GameStateManager::Flush();  // the new player's first save
        ASSERT_TRUE(fs::exists(StatePath()));
    }
};

TEST_F(GameStateBackgroundSave, FramesThatSaveGoOnWhileTheDiskIsStuck) {
    const std::uint32_t before = Stored(StatePath())->Coins;
    StuckDisk disk;
    Platform::GameObject::Create("earner")->AddComponent<SavingEveryFrame>();
    Platform::HeadlessFrontEnd frontEnd;
    Platform::RunLimits limits;
    limits.frames = 5;
    // Without a saver nothing waits at the end; every frame handed a save over.
    EXPECT_EQ(frontEnd.Run(*runtime, limits), 5);
    disk.AwaitHeld();
    EXPECT_TRUE(GameStateManager::SavePending());
    EXPECT_EQ(Stored(StatePath())->Coins, before);

    disk.Open();
    GameStateManager::Flush();
    EXPECT_FALSE(GameStateManager::SavePending());
    EXPECT_FALSE(GameStateManager::LastSaveFailure());
    EXPECT_EQ(Stored(StatePath())->Coins, before + 5);
}

TEST_F(GameStateBackgroundSave, ANewerSaveReplacesOneNotStartedAndTheFilesStayListed) {
    GameState::instance->Coins = 1;
    std::optional<StuckDisk> disk;
    disk.emplace();
    GameStateManager::Save();
    disk->AwaitHeld();  // the save of 1 coin is under way
    GameState::instance->Coins = 2;
    GameStateManager::Save();
    GameState::instance->Coins = 3;
    GameStateManager::Save();
    disk->Open();
    GameStateManager::Flush();
    // Two saves written, each renaming its checksum list and its state file.
    EXPECT_EQ(disk->Renames(), 4);
    disk.reset();
    EXPECT_EQ(Stored(StatePath())->Coins, 3u);
    EXPECT_EQ(Stored(BackupPath())->Coins, 1u);

    // The next launch takes the file as whole: the checksums follow the writes made.
    LaunchAt(kMoment + 60);
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->Coins, 3u);
    for (const std::string& name : EventNames()) EXPECT_NE(name, "ERRORState");
}

TEST_F(GameStateBackgroundSave, AFailedWriteIsReportedOnTheMainThreadWhenPolled) {
    InfoScreen& screen = Platform::GameObject::Create("ui")->AddComponent<InfoScreen>();
    GameStateManager::SetUIManager(screen, [&screen](const std::string& info, bool, bool) {
        screen.shown.push_back(info);
        screen.threads.push_back(std::this_thread::get_id());
    });
    // The backup cannot be replaced: the write fails on the writer's thread.
    fs::create_directories(BackupPath() + "/inside");
    const std::string stored = ReadBytes(StatePath());
    GameState::instance->Coins = 9;
    GameStateManager::Save();
    while (GameStateManager::SavePending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Finished, but not reported until the main thread polls.
    EXPECT_FALSE(GameStateManager::LastSaveFailure());
    EXPECT_TRUE(screen.shown.empty());

    GameStateManager::PollSaves();
    const std::optional<std::string> failure = GameStateManager::LastSaveFailure();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find(BackupPath()), std::string::npos) << *failure;
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0], "Your progress could not be saved: " + *failure);
    EXPECT_EQ(screen.threads[0], std::this_thread::get_id());
    EXPECT_EQ(EventNames().back(), "ERRORState");
    EXPECT_EQ(ReadBytes(StatePath()), stored);

    // Once the cause is gone the next save's success clears it.
    fs::remove_all(BackupPath());
    GameStateManager::Save();
    GameStateManager::Flush();
    EXPECT_FALSE(GameStateManager::LastSaveFailure());
    EXPECT_EQ(Stored(StatePath())->Coins, 9u);
}

// A disk that takes its time over every step of a write.
class SlowDisk {
public:
    SlowDisk() {
        Storage::SetAtomicWriteObserver([](Storage::AtomicWriteStep) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
    }
    ~SlowDisk() { Storage::SetAtomicWriteObserver({}); }
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;
};

TEST_F(GameStateBackgroundSave, QuittingAndPausingWaitForTheWrite) {
    Platform::GameObject::Create("services")->AddComponent<Zelkor::GameStateSaver>();
    const SlowDisk disk;
    GameState::instance->Coins = 41;
    runtime->SetApplicationPaused(true);
    EXPECT_FALSE(GameStateManager::SavePending());
    EXPECT_EQ(Stored(StatePath())->Coins, 41u);
    runtime->SetApplicationPaused(false);

    GameState::instance->Coins = 42;
    GameStateManager::Save();  // a frame's save, still being written at the quit
    GameState::instance->Highscore = 700;
    runtime->DeliverQuit();
    EXPECT_FALSE(GameStateManager::SavePending());
    const auto stored = Stored(StatePath());
    EXPECT_EQ(stored->Coins, 42u);
    EXPECT_EQ(stored->Highscore, 700u);
}

TEST_F(GameStateBackgroundSave, StoppingWritesTheSaveHandedOver) {
    const SlowDisk disk;
    GameState::instance->Coins = 17;
    GameStateManager::Save();
    GameStateManager::StopBackgroundSaves();
    EXPECT_EQ(Stored(StatePath())->Coins, 17u);
    // Stopped: a save is written before it returns, as without the writer.
    GameState::instance->Coins = 18;
    GameStateManager::Save();
    EXPECT_EQ(Stored(StatePath())->Coins, 18u);
}

}  // namespace
