#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Runtime.h"
#include "reporting/BI.h"
#include "utils/JsonValue.h"

namespace ReportingTest {

// The signing key of the tests: 30 ASCII characters, as the collector's key is.
inline constexpr std::string_view kTestKey = "mirkzal-test-signing-key-30chr";
static_assert(kTestKey.size() == 30);
// The moment the wall clock starts at in every test (2023-11-14 22:13:20 UTC).
inline constexpr double kStart = 1'700'000'000;
inline constexpr double kFrame = 1.0 / 60.0;

// The data directory of the whole test program (the cache path is worked out once).
const std::filesystem::path& DataDirectory();
std::filesystem::path CachePath();

// Every test starts from a fresh launch: no pipeline component, an empty queue, default
// settings, no player state, no cache file, the wall clock at kStart, a quiet log.
class Fixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Settings that connect the sending stage to `url` with `key`.
    static void Connect(const std::string& url, std::string_view key = kTestKey);
    // A current player state with these ids.
    static void MakeState(const std::string& udid, const std::optional<std::string>& userId,
                          const std::string& version = "1.1.06");
};

// A runtime whose web client is polled at every frame start, as the program's is.
class World {
public:
    World();
    Platform::Runtime runtime;

    // A new object carrying the pipeline component.
    Zelkor::Reporting::BI& AddPipeline(const std::string& name = "BI");
    void Frames(int count);
    // Frames until `done` holds, at most `limit`; while a post is in flight it gives the
    // local server a moment between frames. Returns whether `done` held.
    bool RunUntil(const std::function<bool()>& done, int limit = 200'000);
};

// The queue's event names, oldest first.
std::vector<std::string> QueuedNames();
// The text value of `key` in `record` ("" when absent).
std::string TextOf(const Zelkor::Reporting::EventRecord& record, const std::string& key);

}  // namespace ReportingTest
