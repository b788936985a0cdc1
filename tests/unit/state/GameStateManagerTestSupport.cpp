/*
 * Puts the process-wide state behind the state manager's tests back to a fresh start and gives
 * them access to the files it stores. SetUp and LaunchAt both pass through NewProcess, which
 * clears memory but keeps the folder, so a test can write a file, launch again and look at what
 * was loaded. Encode and Stored build records through GameState, whose Create and Deserialize
 * replace the current record, so both keep the old pointer and put it back.
 */
#include "GameStateManagerTestSupport.h"

#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <span>

#include "StateTestSupport.h"
#include "platform/storage/Storage.h"
#include "platform/time/WallClock.h"
#include "reporting/BI.h"
#include "state/GameStateManager.h"
#include "state/RemoteConfigManager.h"

namespace StateManagerTest {

using Zelkor::GameState;
using Zelkor::GameStateManager;

void ManagerTest::SetUp() {
    zone_.emplace("UTC0");
    NewProcess();
    Platform::WallClock::StartAt(kMoment);
}

void ManagerTest::TearDown() {
    // The runtime is destroyed before the statics are reset, so its destructor still finds them as
    // the test left them. NewProcess keeps the same order and builds the new runtime last, on top
    // of cleared statics.
    runtime.reset();
    Zelkor::State::RemoteConfigManager::Reset();
    GameStateManager::Reset();
    Zelkor::Reporting::BI::Reset();
    StateTest::ResetStatics();
    Platform::Storage::SetAtomicWriteObserver({});
    Platform::WallClock::UseSystemClock();
    zone_.reset();
}

void ManagerTest::NewProcess() {
    runtime.reset();
    Zelkor::State::RemoteConfigManager::Reset();
    GameStateManager::Reset();
    GameStateManager::SetDataPaths(dir.Path().string(), dir.Path().string());
    Zelkor::Reporting::BI::Reset();
    StateTest::ResetStatics();
    runtime = std::make_unique<Platform::Runtime>();
}

void ManagerTest::LaunchAt(double unixSeconds) {
    NewProcess();
    // NewProcess leaves the wall clock alone, so the start time has to be set here, before Load
    // runs.
    Platform::WallClock::StartAt(unixSeconds);
    GameStateManager::Load();
}

std::string ManagerTest::StatePath() const {
    return (dir / "dat.a").string();
}

std::string ManagerTest::BackupPath() const {
    return (dir / "dat.a.bak").string();
}

std::string ManagerTest::DamagedPath() const {
    // The cast drops the fraction: std::to_string of the double would give "1715774400.000000",
    // while the name has to end in "dat.a.damaged-1715774400".
    return StatePath() + ".damaged-" + std::to_string(static_cast<long long>(kMoment));
}

std::vector<std::string> ManagerTest::EventNames() {
    std::vector<std::string> names;
    for (const auto& record : Zelkor::Reporting::BI::eventsQueue) {
        names.push_back(record->Get("event").ToString());
    }
    return names;
}

std::shared_ptr<Zelkor::Utils::JsonDictionary> ManagerTest::FindEvent(const std::string& name) {
    for (const auto& record : Zelkor::Reporting::BI::eventsQueue) {
        if (record->Get("event").ToString() == name) return record;
    }
    return nullptr;
}

std::string ManagerTest::ReadBytes(const std::string& path) {
    return Platform::Storage::ReadAllText(path);
}

void ManagerTest::WriteBytes(const std::string& path, const std::string& bytes) {
    Platform::Storage::WriteAllText(path, bytes);
}

std::string ManagerTest::Encode(const std::function<void(GameState&)>& fill) {
    std::shared_ptr<GameState> keep = GameState::instance;
    std::shared_ptr<GameState> record = GameState::Create();
    // Restored before `fill` runs, so a callback that looks at GameState::instance sees the test's
    // own record and not the one being built.
    GameState::instance = keep;
    record->Version = "1.1.06";
    record->Udid = "device-0";
    record->UserId = "user-0";
    fill(*record);
    const std::vector<std::uint8_t> bytes = GameState::SerializeToBytes(*record);
    return std::string(bytes.begin(), bytes.end());
}

std::shared_ptr<GameState> ManagerTest::Stored(const std::string& path) {
    // The span below only points into this string, so it must stay alive until Deserialize
    // returns.
    const std::string bytes = ReadBytes(path);
    std::shared_ptr<GameState> keep = GameState::instance;
    std::shared_ptr<GameState> record = GameState::Deserialize(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    GameState::instance = keep;
    return record;
}

}  // namespace StateManagerTest
