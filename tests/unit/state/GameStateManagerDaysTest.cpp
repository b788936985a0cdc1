#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameStateManagerTestSupport.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

// The daily visit bookkeeping counts local calendar days: days of 23 and 25 hours at
// daylight-saving changes, a change that skips midnight, and zones far from UTC.

namespace {

using StateManagerTest::ManagerTest;
using StateManagerTest::ScopedTimeZone;
using Zelkor::GameState;
using Zelkor::GameStateManager;

struct Launch {
    double moment;  // Unix seconds
    bool firstVisitToday;
    unsigned consecutive;
    double localToday;  // Unix seconds of the local day's start
};

struct Zone {
    const char* name;
    const char* tz;
    std::vector<Launch> launches;  // after a first launch of a new player
};

const std::vector<Zone> kZones = {
    // US Eastern rules. 2024-03-10 has 23 hours; launches at noon local.
    {"spring forward",
     "EST5EDT,M3.2.0,M11.1.0",
     {{1710003600, true, 1, 1709960400},     // 2024-03-09 12:00 EST
      {1710086400, true, 2, 1710046800},     // 2024-03-10 12:00 EDT
      {1710172800, true, 3, 1710129600},     // 2024-03-11 12:00 EDT
      {1710190800, false, 3, 1710129600}}},  // 2024-03-11 17:00 EDT
    // 2024-11-03 has 25 hours.
    {"fall back",
     "EST5EDT,M3.2.0,M11.1.0",
     {{1730563200, true, 1, 1730520000},    // 2024-11-02 12:00 EDT
      {1730653200, true, 2, 1730606400},    // 2024-11-03 12:00 EST
      {1730739600, true, 3, 1730696400}}},  // 2024-11-04 12:00 EST
    // Chilean rules: on 2024-09-08 the clocks go from 00:00 to 01:00, so that day has no
    // midnight and starts at 01:00.
    {"midnight skipped",
     "<-04>4<-03>,M9.1.6/24,M4.1.6/24",
     {{1725724800, true, 1, 1725681600},    // 2024-09-07 12:00 -04
      {1725807600, true, 2, 1725768000},    // 2024-09-08 12:00 -03
      {1725818400, false, 2, 1725768000},   // 2024-09-08 15:00 -03
      {1725894000, true, 3, 1725850800}}},  // 2024-09-09 12:00 -03
    // UTC+14: the local day changes at 10:00 UTC.
    {"fourteen hours ahead",
     "<+14>-14",
     {{1710068400, true, 1, 1710064800},    // 2024-03-11 01:00 local, 2024-03-10 UTC
      {1710147600, false, 1, 1710064800},   // 2024-03-11 23:00 local, 2024-03-11 UTC
      {1710153000, true, 2, 1710151200}}},  // 2024-03-12 00:30 local
    // UTC-11: the local day changes at 11:00 UTC.
    {"eleven hours behind",
     "<-11>11",
     {{1710068400, true, 1, 1710068400},    // 2024-03-10 00:00 local, 11:00 UTC
      {1710111540, false, 1, 1710068400},   // 2024-03-10 11:59 local, 22:59 UTC
      {1710154800, true, 2, 1710154800}}},  // 2024-03-11 00:00 local
};

using GameStateManagerDays = ManagerTest;

TEST_F(GameStateManagerDays, ConsecutiveLocalDaysInEveryZone) {
    for (const Zone& zone : kZones) {
        SCOPED_TRACE(zone.name);
        ScopedTimeZone tz(zone.tz);
        std::filesystem::remove(StatePath());
        // A new player, two days before the first launch of the table.
        LaunchAt(zone.launches.front().moment - 2 * kDay);
        ASSERT_TRUE(GameState::instance);
        GameStateManager::Save();
        unsigned visits = 1;
        for (const Launch& launch : zone.launches) {
            SCOPED_TRACE(std::to_string(static_cast<long long>(launch.moment)));
            LaunchAt(launch.moment);
            ASSERT_TRUE(GameState::instance);
            const GameState& s = *GameState::instance;
            EXPECT_EQ(s.Visits, ++visits);
            EXPECT_EQ(s.FirstVisitToday, launch.firstVisitToday);
            EXPECT_EQ(s.ConsecutiveDailyVisits, launch.consecutive);
            EXPECT_EQ(GameState::LocalToday, launch.localToday);
            EXPECT_EQ(s.LastVisitDate, launch.localToday);
            GameStateManager::Save();
        }
    }
}

}  // namespace
