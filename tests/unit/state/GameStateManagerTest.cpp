/*
 * Runs the state manager against real files in the fixture's folder and compares what it leaves in
 * memory, on disk and in the queue of reported events. A test usually writes an encoded record,
 * possibly cut short, starts a launch at a chosen time, then reads the current state and the
 * stored file back. The current state, today's date, the owned sets and the event queue are static
 * and outlive a call, so a launch has to begin as a new process: a load leaves an already current
 * state alone. The last test checks the event records without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "GameStateManagerTestSupport.h"
#include "platform/device/Device.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace {

using StateManagerTest::ManagerTest;
using Zelkor::GameState;
using Zelkor::GameStateManager;
namespace fs = std::filesystem;

// 2024-05-15 00:00:00 UTC, the local midnight of ManagerTest::kMoment at UTC.
constexpr double kMidnight = 1715731200;

// An absent id gives false, and so does an empty one. regex_match must cover the whole text, so
// extra characters around a GUID fail, as do upper-case digits. The pattern is compiled once, at
// the first call.
bool IsGuid(const std::optional<std::string>& text) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return text && std::regex_match(*text, guid);
}

using GameStateManagerLoad = ManagerTest;

// Makes the persistent data path an external folder beside the internal one, both created
// under `dir`; returns them in that order.
std::pair<fs::path, fs::path> UseExternalStorage(const fs::path& dir) {
    const fs::path external = dir / "external";
    const fs::path internal = dir / "internal";
    // Both folders must exist before a load, because a save into a missing internal folder fails
    // and the old file would then stay where it is.
    fs::create_directories(external);
    fs::create_directories(internal);
    GameStateManager::SetDataPaths(external.string(), internal.string());
    return {external, internal};
}

// With no file and no id sources, the load takes the new-player path: the visit is counted, but no
// date is recorded, so today, the last visit and the streak all stay zero. The second launch
// depends on that zero date.
TEST_F(GameStateManagerLoad, FirstLaunchCreatesANewPlayerAndSavesItsGeneratedIds) {
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    const GameState& s = *GameState::instance;
    EXPECT_EQ(s.Visits, 1u);
    EXPECT_FALSE(s.FirstVisitToday);
    EXPECT_EQ(s.ConsecutiveDailyVisits, 0u);
    EXPECT_EQ(s.LastVisitDate, 0);
    EXPECT_EQ(GameState::LocalToday, 0);
    EXPECT_EQ(s.Version, "1.1.06");
    EXPECT_TRUE(s.NewVersion);
    EXPECT_TRUE(s.IsSoundEnabled);
    EXPECT_TRUE(s.IsMusicEnabled);
    EXPECT_EQ(s.InstallTime, kMoment);
    EXPECT_EQ(s.ShopEngagement, GameState::ShopEngagementType::Stranger);
    EXPECT_TRUE(IsGuid(s.Udid)) << s.Udid.value_or("(absent)");
    EXPECT_TRUE(IsGuid(s.UserId)) << s.UserId.value_or("(absent)");
    // Two separate GUIDs are generated; one value used for both would pass the two format checks
    // above.
    EXPECT_NE(s.Udid, s.UserId);
    EXPECT_FALSE(s.FakeChallengers);  // a new player's challengers are not set up yet
    EXPECT_EQ(EventNames(), std::vector<std::string>{"new"});

    // Generated ids are saved at once, under the path's name, without a backup.
    EXPECT_EQ(GameStateManager::path(), StatePath());
    ASSERT_TRUE(fs::exists(StatePath()));
    // Encoding the state in memory again and comparing bytes shows that the load changed nothing
    // after it saved.
    const std::vector<std::uint8_t> encoded = GameState::SerializeToBytes(s);
    EXPECT_EQ(ReadBytes(StatePath()), std::string(encoded.begin(), encoded.end()));
    EXPECT_FALSE(fs::exists(BackupPath()));
}

// Each id is decided on its own: a source that is missing, fails or gives no id leads to a new
// GUID for that id only. The two differ on empty text: an empty device id counts as no answer,
// while an empty install id is accepted.
TEST_F(GameStateManagerLoad, NewPlayerIdsComeFromTheSourcesWhenTheyAnswer) {
    struct Case {
        const char* name;
        GameStateManager::IdSource device;
        GameStateManager::IdSource install;
        std::optional<std::string> udid;    // expected; absent: a new GUID
        std::optional<std::string> userId;  // expected; absent: a new GUID
        bool savedAtOnce;
    };
    // The inner lambda captures the id by value because it is called later, from the load, when
    // the parameter of the outer one is gone.
    auto answer = [](std::optional<std::string> id) { return [id] { return id; }; };
    auto fail = [] {
        // The return type has to be written out: the body only throws, so it would otherwise be
        // deduced as void and not fit an id source.
        return []() -> std::optional<std::string> { throw std::runtime_error("no"); };
    };
    // The last column is true exactly when at least one of the two expected ids is absent, since
    // generating an id is what makes the load save.
    const std::vector<Case> cases = {
        {"both answer", answer("android-1"), answer("install-1"), "android-1", "install-1", false},
        {"no sources", {}, {}, std::nullopt, std::nullopt, true},
        {"device id empty", answer(""), answer("install-1"), std::nullopt, "install-1", true},
        {"device fails", fail(), answer("install-1"), std::nullopt, "install-1", true},
        {"install id absent", answer("android-1"), answer(std::nullopt), "android-1", std::nullopt,
         true},
        {"install fails", answer("android-1"), fail(), "android-1", std::nullopt, true},
        // An empty install id is present: kept, and nothing was generated for it.
        {"install id empty", answer("android-1"), answer(""), "android-1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file of the previous case has to go, or this load would read a stored player and not
        // ask for a new one's ids.
        fs::remove(StatePath());
        NewProcess();
        // The sources must be in place before the load, which is when a new player's ids are
        // requested.
        GameStateManager::SetDeviceIdSource(c.device);
        GameStateManager::SetInstallIdSource(c.install);
        GameStateManager::Load();
        ASSERT_TRUE(GameState::instance);
        const GameState& s = *GameState::instance;
        if (c.udid) {
            EXPECT_EQ(s.Udid, c.udid);
        } else {
            EXPECT_TRUE(IsGuid(s.Udid));
        }
        if (c.userId) {
            EXPECT_EQ(s.UserId, c.userId);
        } else {
            EXPECT_TRUE(IsGuid(s.UserId));
        }
        // When both ids come from the sources nothing is written yet; the state then exists only
        // in memory until the first explicit save.
        EXPECT_EQ(fs::exists(StatePath()), c.savedAtOnce);
    }
}

// No save is called between the launches: the second one finds a file because the first generated
// ids and stored them. The stored count of 1 becomes 2, and the zero last visit differs from
// today's midnight, so the streak starts at 1.
TEST_F(GameStateManagerLoad, SecondLaunchTheSameDayCountsTheVisit) {
    LaunchAt(kMoment);
    LaunchAt(kMoment + 3600);
    ASSERT_TRUE(GameState::instance);
    const GameState& s = *GameState::instance;
    EXPECT_EQ(s.Visits, 2u);
    EXPECT_TRUE(s.FirstVisitToday);  // the stored last visit was the zero date
    EXPECT_EQ(s.ConsecutiveDailyVisits, 1u);
    EXPECT_EQ(GameState::LocalToday, kMidnight);
    EXPECT_EQ(s.LastVisitDate, kMidnight);
    EXPECT_FALSE(s.NewVersion);
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(GameStateManagerLoad, ConsecutiveDailyVisitsFollowTheCalendarDays) {
    // The state is saved at every launch's end (game over, pause or quit in the game).
    struct Launch {
        double day;  // days after kMoment
        unsigned visits;
        bool firstVisitToday;
        unsigned consecutive;
    };
    // The streak grows only if the stored last visit is the midnight just before today's. On day 5
    // the stored date is day 3, not day 4, so the count goes from 3 back to 1; on day 6 the stored
    // date is day 5 and it becomes 2. A second launch on the same day raises the visits but not
    // the streak.
    const std::vector<Launch> launches = {
        {0, 1, false, 0},    // new player
        {1, 2, true, 1},     // the last visit is the zero date: not yesterday
        {2, 3, true, 2},     //
        {3, 4, true, 3},     //
        {3.4, 5, false, 3},  // same day again
        {5, 6, true, 1},     // a day skipped
        {6, 7, true, 2},
    };
    for (const Launch& launch : launches) {
        SCOPED_TRACE("day " + std::to_string(launch.day));
        LaunchAt(kMoment + launch.day * kDay);
        ASSERT_TRUE(GameState::instance);
        const GameState& s = *GameState::instance;
        EXPECT_EQ(s.Visits, launch.visits);
        EXPECT_EQ(s.FirstVisitToday, launch.firstVisitToday);
        EXPECT_EQ(s.ConsecutiveDailyVisits, launch.consecutive);
        // Day 0 is left out because a new player gets no visit date.
        if (launch.day > 0) {
            // The cast drops the part of a day: 3.4 becomes 3, so the expected date is the
            // midnight of day 3, the same as for the launch before it. This holds because kMoment
            // plus 0.4 of a day is still before the next midnight.
            const double midnight = kMidnight + static_cast<int>(launch.day) * kDay;
            EXPECT_EQ(GameState::LocalToday, midnight);
            EXPECT_EQ(s.LastVisitDate, midnight);
        }
        // Loading a record that already has its ids does not write the file, so without this save
        // the later launches would keep reading the same old counts and dates.
        GameStateManager::Save();
    }
}

TEST_F(GameStateManagerLoad, AnotherBuildsStateSendsUpdateOnce) {
    // The stored version differs from the build's, which is what marks the launch as an update;
    // the player's own values, such as the coins, must survive it.
    WriteBytes(StatePath(), Encode([](GameState& s) {
                   s.Version = "1.0.0";
                   s.Visits = 4;
                   s.Coins = 120;
               }));
    LaunchAt(kMoment);
    ASSERT_TRUE(GameState::instance);
    EXPECT_TRUE(GameState::instance->NewVersion);
    EXPECT_EQ(GameState::instance->Version, "1.1.06");
    EXPECT_EQ(GameState::instance->Visits, 5u);
    EXPECT_EQ(GameState::instance->Coins, 120u);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"update"});
    // The record has its ids, so the load has not stored the new version by itself. Without this
    // save the next launch would read 1.0.0 again and send a second update.
    GameStateManager::Save();

    LaunchAt(kMoment + 60);
    ASSERT_TRUE(GameState::instance);
    EXPECT_FALSE(GameState::instance->NewVersion);
    EXPECT_TRUE(EventNames().empty());
}

// Zero bytes decode to a record with nothing set, and it is treated as a returning player's: the
// visit goes from 0 to 1, a date is recorded and the streak starts at 1. A launch with no file at
// all leaves the streak at 0 and sends "new" where this one sends "update".
TEST_F(GameStateManagerLoad, AnEmptyFileLoadsWithDefaultsAndNewIdsAndIsKeptAside) {
    WriteBytes(StatePath(), "");
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    const GameState& s = *GameState::instance;
    EXPECT_EQ(s.Visits, 1u);
    EXPECT_TRUE(s.FirstVisitToday);
    EXPECT_EQ(s.ConsecutiveDailyVisits, 1u);
    EXPECT_EQ(s.Version, "1.1.06");
    EXPECT_TRUE(s.NewVersion);
    // The record has no ids: it gets new ones, kept at once.
    EXPECT_TRUE(IsGuid(s.Udid)) << s.Udid.value_or("(absent)");
    EXPECT_TRUE(IsGuid(s.UserId)) << s.UserId.value_or("(absent)");
    EXPECT_EQ(s.FakeChallengers, std::vector<std::uint32_t>{});
    // No save writes an empty file: it is damage, reported and kept.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"update", "ERRORState"}));
    // Damage is reported but does not make the game quit; play goes on with the repaired state.
    EXPECT_FALSE(runtime->quitRequested());
    EXPECT_EQ(ReadBytes(DamagedPath()), "");
    // The stored record equals the one in memory, so the save comes after the visit, version and
    // ids have been brought up to date.
    EXPECT_EQ(*Stored(StatePath()), s);

    // The next launch keeps those ids.
    const std::optional<std::string> udid = s.Udid;
    // Both ids are copied because s refers to the current state, which the next launch replaces.
    const std::optional<std::string> userId = s.UserId;
    LaunchAt(kMoment + 60);
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->Udid, udid);
    EXPECT_EQ(GameState::instance->UserId, userId);
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(GameStateManagerLoad, AStoredRecordWithoutIdsGetsThemOnce) {
    struct Case {
        const char* name;
        std::function<void(GameState&)> ids;
        bool newUdid;
        bool newUserId;
    };
    const std::vector<Case> cases = {
        {"both absent", [](GameState& s) {
             s.Udid.reset();
             s.UserId.reset();
         }, true, true},
        {"empty Udid", [](GameState& s) { s.Udid = ""; }, true, false},
        // A present UserId is kept even when empty.
        {"empty UserId", [](GameState& s) { s.UserId = ""; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(StatePath() + ".sum");  // a file of an older build, without checksums
        WriteBytes(StatePath(), Encode([&c](GameState& s) {
                       s.Coins = 8;
                       c.ids(s);
                   }));
        // The record is read before the launch because a load that generates an id overwrites the
        // file.
        const std::shared_ptr<GameState> before = Stored(StatePath());
        LaunchAt(kMoment);
        ASSERT_TRUE(GameState::instance);
        const GameState& s = *GameState::instance;
        EXPECT_EQ(s.Coins, 8u);
        // This comparison needs the ids that Encode puts in by default not to look like GUIDs, or
        // a kept id would pass for a new one.
        EXPECT_EQ(IsGuid(s.Udid), c.newUdid);
        EXPECT_EQ(IsGuid(s.UserId), c.newUserId);
        if (!c.newUdid) {
            EXPECT_EQ(s.Udid, before->Udid);
        }
        if (!c.newUserId) {
            EXPECT_EQ(s.UserId, before->UserId);
        }
        // Generated ids are saved at once; a record with its ids is not saved by the load.
        const bool generated = c.newUdid || c.newUserId;
        EXPECT_EQ(Stored(StatePath())->Udid, generated ? s.Udid : before->Udid);
        // The file starts with 0 visits. If an id was generated, the load saved the counted visit
        // and the file holds 1; otherwise the file is untouched and still holds 0.
        EXPECT_EQ(Stored(StatePath())->Visits, generated ? 1u : 0u);
    }
}

// Fields are stored in order of their numbers, so a cut loses the field it falls in and those
// after it. The coin values come before field 36 and survive; the weapon and the configuration
// come after it and are absent.
TEST_F(GameStateManagerLoad, AFileCutInsideANumberKeepsTheFieldsBeforeTheCut) {
    const std::string whole = Encode([](GameState& s) {
        s.Udid = "device-1";
        s.UserId = "user-1";
        s.Visits = 9;
        s.Coins = 777;
        s.TotalCoinsSpent = 55;
        s.FreeCoinsReadyTime = 1715000000;
        s.CurrentWeapon = "com.zelkor.mirkzal.laser";
        s.SavedJsonConfig = "{}";
    });
    // Three bytes into the double of field 36 (key A1 02).
    const std::size_t key = whole.find("\xA1\x02");
    // The key is 36 * 8 + 1 = 289, written as the two bytes A1 02. The search takes the first such
    // pair, so the values set above must not produce it earlier in the record.
    ASSERT_NE(key, std::string::npos);
    // The file ends after the two key bytes and three of the eight bytes of the double, so the
    // decoder runs out of input in the middle of a value.
    WriteBytes(StatePath(), whole.substr(0, key + 2 + 3));

    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    const GameState& s = *GameState::instance;
    EXPECT_EQ(s.Udid, "device-1");
    EXPECT_EQ(s.UserId, "user-1");
    EXPECT_EQ(s.Coins, 777u);
    EXPECT_EQ(s.TotalCoinsSpent, 55u);
    EXPECT_EQ(s.FreeCoinsReadyTime, 0);
    EXPECT_FALSE(s.CurrentWeapon);
    EXPECT_FALSE(s.SavedJsonConfig);
    EXPECT_EQ(s.FakeChallengers, std::vector<std::uint32_t>{});
    // The stored 9 was read intact, and this launch adds one.
    EXPECT_EQ(s.Visits, 10u);
    // Same version, not a new player; the damage is reported.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"ERRORState"});
    EXPECT_FALSE(runtime->quitRequested());

    // The partial file is kept aside and replaced at once by the repaired state; it never
    // becomes the backup.
    EXPECT_EQ(ReadBytes(DamagedPath()), whole.substr(0, key + 2 + 3));
    EXPECT_EQ(*Stored(StatePath()), s);
    EXPECT_FALSE(fs::exists(BackupPath()));
    // This second save is the first to make a backup, and what it sets aside is the repaired file,
    // not the cut one. Nothing changed since the load, so the backup equals the current state.
    GameStateManager::Save();
    EXPECT_EQ(*Stored(BackupPath()), s);
}

TEST_F(GameStateManagerLoad, AFileCutBeforeItsVersionIsFilledAsANewPlayer) {
    // NewVersion true, Visits 5, then the key of Games with its value cut off.
    WriteBytes(StatePath(), std::string("\x10\x01\x58\x05\x60", 5));
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    const GameState& s = *GameState::instance;
    EXPECT_EQ(s.Version, "1.1.06");
    // The 5 read from the file is not kept: filling the record as a new player sets the count to 1
    // before the visit is added.
    EXPECT_EQ(s.Visits, 2u);  // 1 as a new player, then this visit
    EXPECT_TRUE(IsGuid(s.Udid));
    EXPECT_TRUE(IsGuid(s.UserId));
    EXPECT_FALSE(s.NewVersion);  // the version now matches the build
    EXPECT_EQ(s.FakeChallengers, std::vector<std::uint32_t>{});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"new", "ERRORState"}));
}

// RecoverState is called directly, without a file or a load. The missing version is what makes it
// fill the record as a new player's; an id that is present is left as it is.
TEST_F(GameStateManagerLoad, RecoveringARecordWithoutVersionKeepsItsIds) {
    std::shared_ptr<GameState> record = GameState::Create();
    record->Udid = "device-kept";
    record->UserId = "";
    GameStateManager::RecoverState(*record);
    EXPECT_EQ(record->Udid, "device-kept");
    EXPECT_EQ(record->UserId, "");  // present, even empty: kept
    EXPECT_EQ(record->Version, "1.1.06");
    EXPECT_EQ(record->FakeChallengers, std::vector<std::uint32_t>{});
    EXPECT_EQ(EventNames(), std::vector<std::string>{"new"});

    // A record with a version is only given its lists.
    Zelkor::Reporting::BI::Reset();
    std::shared_ptr<GameState> versioned = GameState::Create();
    versioned->Version = "0.9";
    GameStateManager::RecoverState(*versioned);
    EXPECT_EQ(versioned->Version, "0.9");
    // Recovery adds no ids to a record with a version. A stored record without them gets its ids
    // from the load.
    EXPECT_FALSE(versioned->Udid);
    EXPECT_TRUE(versioned->FakeChallengers);
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(GameStateManagerLoad, LoadDoesNothingWhileAStateIsCurrent) {
    WriteBytes(StatePath(), Encode([](GameState& s) { s.Coins = 5; }));
    // Create also makes the new record the current state, and that is what stops the load below.
    // The file holds 5 coins and this record 99, so the value shows which of the two was kept.
    std::shared_ptr<GameState> current = GameState::Create();
    current->Coins = 99;
    GameStateManager::Load();
    EXPECT_EQ(GameState::instance, current);
    EXPECT_EQ(current->Coins, 99u);
    EXPECT_EQ(current->Visits, 0u);
    EXPECT_TRUE(EventNames().empty());
}

// The old file is read, the visit is counted, the result is saved under the internal path and only
// then is the old file removed. The new file is therefore a fresh encoding with 3 visits, not a
// copy of the old bytes.
TEST_F(GameStateManagerLoad, AnOldExternalFileMovesToTheInternalPath) {
    const auto [external, internal] = UseExternalStorage(dir.Path());
    const std::string old = Encode([](GameState& s) {
        s.Coins = 31;
        s.Visits = 2;
    });
    WriteBytes((external / "dat.a").string(), old);
    EXPECT_EQ(GameStateManager::oldPath(), (external / "dat.a").string());
    EXPECT_EQ(GameStateManager::path(), (internal / "dat.a").string());

    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->Coins, 31u);
    EXPECT_EQ(GameState::instance->Visits, 3u);
    EXPECT_FALSE(fs::exists(external / "dat.a"));
    ASSERT_TRUE(fs::exists(internal / "dat.a"));
    EXPECT_EQ(*Stored((internal / "dat.a").string()), *GameState::instance);
}

TEST_F(GameStateManagerLoad, ADamagedOldExternalFileIsReportedAndNotDeleted) {
    const auto [external, internal] = UseExternalStorage(dir.Path());
    std::string old = Encode([](GameState& s) {
        s.Coins = 31;
        s.FreeCoinsReadyTime = 1715000000;
    });
    // Two key bytes and two of the eight bytes of the double remain.
    old.resize(old.find("\xA1\x02") + 4);  // cut inside a double
    WriteBytes((external / "dat.a").string(), old);

    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->Coins, 31u);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"ERRORState"});
    EXPECT_EQ(ReadBytes((external / "dat.a").string()), old);
    // The part that could be read is still saved internally, so later launches find a file there,
    // while the damaged original stays for inspection.
    EXPECT_EQ(Stored((internal / "dat.a").string())->Coins, 31u);
}

// An internal file takes precedence. The old one is neither merged nor deleted, even though it
// holds a different number of coins.
TEST_F(GameStateManagerLoad, AnOldFileBesideAnInternalOneIsLeftAlone) {
    const auto [external, internal] = UseExternalStorage(dir.Path());
    const std::string old = Encode([](GameState& s) { s.Coins = 31; });
    WriteBytes((external / "dat.a").string(), old);
    WriteBytes((internal / "dat.a").string(), Encode([](GameState& s) { s.Coins = 64; }));

    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->Coins, 64u);
    EXPECT_EQ(ReadBytes((external / "dat.a").string()), old);
}

// Removing the old file depends on the save having succeeded. Here the state is current in memory,
// but the external file is its only stored copy and must stay unchanged.
TEST_F(GameStateManagerLoad, AnOldFileStaysWhenItsStateCannotBeSavedInternally) {
    const fs::path external = dir / "external";
    fs::create_directories(external);
    // The internal folder does not exist, so the save fails.
    GameStateManager::SetDataPaths(external.string(), (dir / "missing").string());
    const std::string old = Encode([](GameState& s) { s.Coins = 31; });
    WriteBytes((external / "dat.a").string(), old);

    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(GameState::instance->Coins, 31u);
    EXPECT_EQ(ReadBytes((external / "dat.a").string()), old);
}

using GameStateManagerSave = ManagerTest;

TEST_F(GameStateManagerSave, WritesTheCurrentStateWithItsSetsAndKeepsThePreviousFile) {
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    // The load has already written this file because it generated ids, so the save below has a
    // previous version to set aside.
    const std::string first = ReadBytes(StatePath());

    // The owned items live in static sets outside the record. Save copies them into the record's
    // lists, and the checks below read those lists back from the file.
    GameState::OwnedWeapons.insert("com.zelkor.mirkzal.bow");
    GameState::OwnedSuits.insert("com.zelkor.mirkzal.cape");
    GameState::instance->Coins = 250;
    GameStateManager::Save();
    const std::shared_ptr<GameState> stored = Stored(StatePath());
    EXPECT_EQ(stored->Coins, 250u);
    EXPECT_EQ(stored->_OwnedWeapons, std::vector<std::string>{"com.zelkor.mirkzal.bow"});
    EXPECT_EQ(stored->_OwnedSuits, std::vector<std::string>{"com.zelkor.mirkzal.cape"});
    EXPECT_EQ(ReadBytes(BackupPath()), first);

    // The backup goes back one save only: after the next one it holds these bytes, and the first
    // file is gone.
    const std::string second = ReadBytes(StatePath());
    GameState::instance->Coins = 260;
    GameStateManager::Save();
    EXPECT_EQ(Stored(StatePath())->Coins, 260u);
    EXPECT_EQ(ReadBytes(BackupPath()), second);

    // Nothing but the file, its backup and their checksums is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"dat.a", "dat.a.bak", "dat.a.sum"}));
}

TEST_F(GameStateManagerSave, FailuresLeaveTheFileAndTheStateAsTheyWere) {
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    const std::string saved = ReadBytes(StatePath());

    // No version: the record cannot be encoded.
    GameState::instance->Version.reset();
    // The coins are changed as well, so that a save that got through would show in the file, and a
    // state rolled back after the failure would show in memory.
    GameState::instance->Coins = 3;
    EXPECT_NO_THROW(GameStateManager::Save());
    EXPECT_EQ(ReadBytes(StatePath()), saved);
    EXPECT_EQ(GameState::instance->Coins, 3u);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"new", "ERRORState"}));

    // No current state: nothing is written.
    GameState::instance.reset();
    // With the file gone, a save that wrote anything would make it appear again.
    fs::remove(StatePath());
    EXPECT_NO_THROW(GameStateManager::Save());
    EXPECT_FALSE(fs::exists(StatePath()));
}

// This test has no fixture, so it clears the static queue itself, before and after. The flag
// passed in chooses the event's name, and both events must carry the same device fields.
TEST(GameStateManagerEvents, NewAndUpdateDescribeTheDevice) {
    Zelkor::Reporting::BI::Reset();
    Platform::Device::SetScreenSize(1920, 1080);
    GameStateManager::SendNewVersionEvent(true);
    GameStateManager::SendNewVersionEvent(false);
    // The count is asserted first because the two lines below index the queue.
    ASSERT_EQ(Zelkor::Reporting::BI::eventsQueue.size(), 2u);
    const auto& fresh = *Zelkor::Reporting::BI::eventsQueue[0];
    const auto& update = *Zelkor::Reporting::BI::eventsQueue[1];
    EXPECT_EQ(fresh.Get("event").ToString(), "new");
    EXPECT_EQ(update.Get("event").ToString(), "update");
    for (const auto* record : {&fresh, &update}) {
        const std::optional<std::string> deviceName = Zelkor::Reporting::BI::GetDeviceName();
        if (deviceName) {
            EXPECT_EQ(record->Get("deviceName").ToString(), *deviceName);
        } else {
            // A device without a name leaves the key out of the record altogether.
            EXPECT_FALSE(record->ContainsKey("deviceName"));
        }
        // The stored type is checked before the value is taken out as that type.
        ASSERT_TRUE(record->Get("numProcessors").Is<std::int32_t>());
        EXPECT_EQ(record->Get("numProcessors").As<std::int32_t>(),
                  Platform::Device::ProcessorCount());
        EXPECT_EQ(record->Get("osBrand").ToString(), "Linux");
        // The description is ASCII: its first 50 characters are its first 50 bytes.
        EXPECT_EQ(record->Get("osRepVersion").ToString(),
                  Platform::Device::OperatingSystem().substr(0, 50));
        EXPECT_EQ(record->Get("res").ToString(), "1080x1920");  // height first
    }
    // The screen size is static too, so it is set away from 1920 by 1080 before other tests in the
    // same process run.
    Platform::Device::SetScreenSize(960, 540);
    Zelkor::Reporting::BI::Reset();
}

}  // namespace
