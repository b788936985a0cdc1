#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "support/ScopedTimeZone.h"
#include "support/TempDir.h"
#include "utils/JsonDictionary.h"

namespace StateManagerTest {

using TestSupport::ScopedTimeZone;

// Each test starts as a fresh process would: the state manager's files in a temporary
// folder, no current state, no queued events, a runtime, TZ at UTC and the wall clock
// started at kMoment.
class ManagerTest : public ::testing::Test {
protected:
    // 2024-05-15 12:00:00 UTC.
    static constexpr double kMoment = 1715774400;
    static constexpr double kDay = 86400;

    void SetUp() override;
    void TearDown() override;

    // What a process keeps in memory is forgotten (the current state, the bookkeeping,
    // the events, the remote configuration's statics); the files stay.
    void NewProcess();
    // A new process started at `unixSeconds` that loads the state.
    void LaunchAt(double unixSeconds);

    std::string StatePath() const;
    std::string BackupPath() const;
    // Where a file damaged at the load of kMoment is kept.
    std::string DamagedPath() const;

    // Names of the queued events, oldest first.
    static std::vector<std::string> EventNames();
    // The record of the first queued event of that name, or null.
    static std::shared_ptr<Zelkor::Utils::JsonDictionary> FindEvent(const std::string& name);

    static std::string ReadBytes(const std::string& path);
    static void WriteBytes(const std::string& path, const std::string& bytes);
    // A record with Version "1.1.06", Udid "device-0" and UserId "user-0" changed by
    // `fill`, encoded, without touching the current record.
    static std::string Encode(const std::function<void(Zelkor::GameState&)>& fill);
    // The record stored at `path`, decoded without touching the current record.
    static std::shared_ptr<Zelkor::GameState> Stored(const std::string& path);

    TestSupport::TempDir dir;
    std::unique_ptr<Platform::Runtime> runtime;

private:
    std::optional<ScopedTimeZone> zone_;
};

}  // namespace StateManagerTest
