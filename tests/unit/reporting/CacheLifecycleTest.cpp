/*
 * Follows unsent events out to a cache file and back. Pausing or quitting writes BI's static queue
 * to the file; adding the pipeline, or calling LoadEventsQueue directly, reads it, puts the cached
 * events in front of newer ones and deletes the file. BI::Reset plays a restart of the program,
 * and the tests set the network answer again after it. A cache that cannot be used stays on disk
 * and leaves the queue as it was.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ReportingTestSupport.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "reporting/EventCache.h"
#include "utils/JsonValue.h"

using namespace ReportingTest;
using Zelkor::Reporting::BI;
using Zelkor::Reporting::EventCache;
using Zelkor::Utils::JsonValue;

namespace {

// The sending stage is connected but the network is down, so the queue only grows.
class Cache : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Connect("http://127.0.0.1:9/collect");
        BI::SetNetworkReachability([] { return false; });
    }

    // Keeps the order of the records in the file, so a comparison checks their sequence as well as
    // their names.
    static std::vector<std::string> CachedNames() {
        std::vector<std::string> names;
        for (const auto& record : EventCache::Read(Platform::Storage::ReadAllText(CachePath()))) {
            names.push_back(TextOf(record, "event"));
        }
        return names;
    }

    // Has to be called before the pipeline is added or LoadEventsQueue runs, since that is when
    // the cache is read.
    static void WriteCache(const std::string& text) {
        Platform::Storage::WriteAllText(CachePath(), text);
    }
};

}  // namespace

TEST_F(Cache, ThePathIsTheDataDirectorysEventFile) {
    EXPECT_EQ(std::filesystem::path(BI::eventsCachePath()), CachePath());
}

TEST_F(Cache, PausingOrQuittingWritesTheUnsentQueue) {
    struct Case {
        const char* name;
        void (*leave)(Platform::Runtime&);
    };
    const std::vector<Case> cases = {
        {"pause", [](Platform::Runtime& runtime) { runtime.SetApplicationPaused(true); }},
        {"quit", [](Platform::Runtime& runtime) { runtime.DeliverQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share BI's static state and one path. Without the reset and the removal, the
        // file written by the pause case could make the quit case pass.
        BI::Reset();
        BI::SetNetworkReachability([] { return false; });
        std::filesystem::remove(CachePath());
        World world;
        world.AddPipeline();
        Zelkor::Reporting::EventRecord data = BI::GetDataObject();
        data->Set("whole", 2.0);
        // 1e20 is beyond the range of 64-bit integers. The damaged-cache test below treats the
        // spelling 1E+20 as unreadable, so the writer has to put this number in another form.
        data->Set("huge", 1e20);
        BI::Event("run", data);
        world.Frames(3);
        // Running frames alone writes nothing; the file appears when the application is left.
        EXPECT_FALSE(std::filesystem::exists(CachePath()));

        c.leave(world.runtime);
        EXPECT_FALSE(BI::isInForeground);
        ASSERT_TRUE(std::filesystem::exists(CachePath()));
        EXPECT_EQ(CachedNames(), (std::vector<std::string>{"started", "run"}));
        const auto cached = EventCache::Read(Platform::Storage::ReadAllText(CachePath()));
        EXPECT_EQ(cached[1]->Get("whole"), JsonValue(2.0));
        EXPECT_EQ(cached[1]->Get("huge"), JsonValue(1e20));
    }
}

TEST_F(Cache, TheNextLaunchReadsTheCacheBackAndDeletesIt) {
    {
        // The inner scope ends the first world before BI is reset and the second world is built.
        World world;
        world.AddPipeline();
        Zelkor::Reporting::EventRecord data = BI::GetDataObject();
        data->Set("whole", 2.0);
        data->Set("small", 0.5f);
        BI::Event("run", data);
        world.runtime.DeliverQuit();
    }
    BI::Reset();  // a new launch
    BI::SetNetworkReachability([] { return false; });
    // Queued before the pipeline exists, and so before the cache is read. Loading must put the
    // older events in front of it and not append them.
    BI::Event("beforeTheComponent");
    World world;
    world.AddPipeline();

    EXPECT_FALSE(std::filesystem::exists(CachePath()));
    // Cached events first: they are older than anything queued in this launch.
    EXPECT_EQ(QueuedNames(),
              (std::vector<std::string>{"started", "run", "beforeTheComponent", "started"}));
    const auto& run = BI::eventsQueue[1];
    EXPECT_EQ(run->Get("whole"), JsonValue(2.0));
    // The value was set as a float and comes back as a double; 0.5 is exact in both, so equality
    // holds.
    EXPECT_EQ(run->Get("small"), JsonValue(0.5));
    EXPECT_EQ(run->Get("curTime"), JsonValue(std::int64_t{1'700'000'000}));
    // Cached events keep the session they were stamped with: entry 0 is the first launch's
    // "started" and entry 3 this launch's.
    EXPECT_NE(TextOf(BI::eventsQueue[0], "sessionID"), TextOf(BI::eventsQueue[3], "sessionID"));
}

TEST_F(Cache, ADamagedCacheIsLeftInPlaceAndChangesNothing) {
    // The cases are no text, a cut-off array, an object in place of an array, an array with a
    // number in it, and a number spelling that is refused. In the fourth the first record is fine,
    // yet nothing is taken from it: loading is all or nothing.
    const std::vector<std::string> damaged = {
        "",
        "[{\"event\":\"a\"},",
        "{\"event\":\"a\"}",
        "[{\"event\":\"a\"},7]",
        "[{\"event\":\"a\",\"n\":1E+20}]",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        BI::Reset();
        BI::SetNetworkReachability([] { return false; });
        WriteCache(text);
        World world;
        world.AddPipeline();
        EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"started"}));
        EXPECT_EQ(Platform::Storage::ReadAllText(CachePath()), text);
        // The next save replaces it with the queue.
        world.runtime.SetApplicationPaused(true);
        EXPECT_EQ(CachedNames(), (std::vector<std::string>{"started"}));
    }
}

TEST_F(Cache, ACacheOverTheSizeBoundIsLeftInPlaceAndNotRead) {
    const std::string head = R"([{"event":"big","pad":")", tail = R"("}])";
    // The padding makes valid JSON of exactly one byte over the limit, so size is the only ground
    // for refusing it.
    const std::string text =
        head + std::string(BI::MAX_CACHE_BYTES + 1 - head.size() - tail.size(), 'x') + tail;
    WriteCache(text);
    BI::LoadEventsQueue();
    EXPECT_TRUE(BI::eventsQueue.empty());
    EXPECT_EQ(std::filesystem::file_size(CachePath()), BI::MAX_CACHE_BYTES + 1);
}

TEST_F(Cache, ACacheOfMoreEventsThanTheQueueHoldsKeepsTheNewest) {
    std::deque<Zelkor::Reporting::EventRecord> records;
    for (int i = 0; i < 5 * BI::MAX_EVENTS_IN_QUEUE; ++i) {
        auto record = std::make_shared<Zelkor::Utils::JsonDictionary>();
        record->Set("event", "e" + std::to_string(i));
        records.push_back(record);
    }
    WriteCache(EventCache::Write(records));
    // Already queued when the cache is loaded, so it takes one of the places. With a bound of
    // 1000, 999 of the 5000 cached events fit: e4001 to e4999, then "now".
    BI::Event("now");
    BI::LoadEventsQueue();
    const std::vector<std::string> names = QueuedNames();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(BI::MAX_EVENTS_IN_QUEUE));
    EXPECT_EQ(names.front(), "e" + std::to_string(4 * BI::MAX_EVENTS_IN_QUEUE + 1));
    EXPECT_EQ(names[names.size() - 2], "e" + std::to_string(5 * BI::MAX_EVENTS_IN_QUEUE - 1));
    EXPECT_EQ(names.back(), "now");
    EXPECT_FALSE(std::filesystem::exists(CachePath()));
}

TEST_F(Cache, SavingAnEmptyQueueRemovesAStaleCache) {
    World world;
    world.AddPipeline();
    world.runtime.SetApplicationPaused(true);
    ASSERT_TRUE(std::filesystem::exists(CachePath()));
    world.runtime.SetApplicationPaused(false);
    // If the next pause merely skipped writing an empty queue, the old file would remain and a
    // later launch would queue its events a second time.
    BI::eventsQueue.clear();  // everything was sent
    world.runtime.SetApplicationPaused(true);
    EXPECT_FALSE(std::filesystem::exists(CachePath()));
}

// A folder where the cache file should be: it can be neither written, read nor deleted.
TEST_F(Cache, FailuresOfTheFileAreSwallowedAndKeepTheQueue) {
    std::filesystem::create_directory(CachePath());
    // The file inside matters: an empty folder could be deleted by a plain remove, one with
    // content cannot.
    Platform::Storage::WriteAllText(CachePath() / "inside", "x");
    BI::Event("kept");
    EXPECT_NO_THROW(BI::SaveEventsQueue());
    EXPECT_NO_THROW(BI::LoadEventsQueue());
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"kept"}));
    // With nothing queued, saving tries to delete the cache instead of writing it, so this covers
    // the third way to fail.
    BI::eventsQueue.clear();
    EXPECT_NO_THROW(BI::SaveEventsQueue());
    EXPECT_TRUE(std::filesystem::is_directory(CachePath()));
    std::filesystem::remove_all(CachePath());
}

// Without an endpoint events live in memory only: the cache is neither written nor read,
// so a file left by a connected launch waits for the next connected one.
TEST_F(Cache, WithoutAnEndpointTheCacheIsLeftAlone) {
    // Fresh settings undo the Connect made in SetUp.
    Platform::Settings::Current() = Platform::Settings();
    const std::string earlier = R"([{"event":"fromAConnectedLaunch"}])";
    WriteCache(earlier);
    World world;
    world.AddPipeline();
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"started"}));
    world.runtime.SetApplicationPaused(true);
    world.runtime.DeliverQuit();
    EXPECT_EQ(Platform::Storage::ReadAllText(CachePath()), earlier);
}
