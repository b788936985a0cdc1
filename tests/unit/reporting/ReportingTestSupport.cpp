/*
 * Gives the reporting tests a clean, repeatable start and the means to run the pipeline frame by
 * frame. A global environment sets the locale and a temporary data directory once for the whole
 * program; Fixture then resets the static state before and after each test. World drives a runtime
 * whose web client is polled each frame, and the free functions read BI's queue.
 */
#include "ReportingTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"
#include "platform/time/WallClock.h"
#include "reporting/ErrorReporter.h"
#include "state/GameState.h"
#include "support/TempDir.h"

namespace ReportingTest {

namespace {

// Null outside the environment's SetUp and TearDown, so DataDirectory and CachePath may be called
// only while tests run.
std::unique_ptr<TestSupport::TempDir>& Folder() {
    static std::unique_ptr<TestSupport::TempDir> folder;
    return folder;
}

// Sets the data directory and the locale before anything reads them.
class Environment : public testing::Environment {
public:
    void SetUp() override {
        // The country comes from the first of LC_ALL, LC_MESSAGES and LANG; LC_ALL is
        // cleared rather than set, as the shells the test server starts through would warn
        // about a locale that is not installed.
        ::unsetenv("LC_ALL");
        ::setenv("LC_MESSAGES", "de_AT.UTF-8", 1);
        Folder() = std::make_unique<TestSupport::TempDir>();
        Platform::Storage::SetDataDirectory(Folder()->Path());
    }
    void TearDown() override {
        Platform::Storage::SetDataDirectory({});
        Folder().reset();
    }
};

// Registered during static initialization, so it is in place before the tests start. GoogleTest
// owns the object and deletes it.
[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new Environment);

void FreshLaunch() {
    Zelkor::Reporting::BI::Reset();
    Zelkor::Reporting::ErrorReporter::OnError.Clear();
    Platform::Settings::Current() = Platform::Settings();
    Zelkor::GameState::instance.reset();
    // A missing file is no error here, but a folder with content makes this throw, so a test that
    // puts one there must remove it itself.
    std::filesystem::remove(CachePath());
}

}  // namespace

const std::filesystem::path& DataDirectory() {
    return Folder()->Path();
}

std::filesystem::path CachePath() {
    return DataDirectory() / "event.s";
}

void Fixture::SetUp() {
    Platform::Log::SetEcho(false);
    FreshLaunch();
    Platform::WallClock::StartAt(kStart);
}

void Fixture::TearDown() {
    FreshLaunch();
    Platform::WallClock::UseSystemClock();
    Platform::Log::SetEcho(true);
}

void Fixture::Connect(const std::string& url, std::string_view key) {
    // Both values are pasted in unescaped, so they must not contain quotes or backslashes.
    std::string json =
        R"({"events_url":")" + url + R"(","events_key":")" + std::string(key) + R"("})";
    Platform::Settings::Current().LoadText(json, "test settings");
}

void Fixture::MakeState(const std::string& udid, const std::optional<std::string>& userId,
                        const std::string& version) {
    auto state = Zelkor::GameState::Create();
    state->Udid = udid;
    state->UserId = userId;
    state->Version = version;
}

World::World() {
    // The handler captures `this`, so a World must stay where it was built.
    runtime.onFrameStart().Add([this] { runtime.GetService<Platform::HttpClient>().Poll(); });
}

Zelkor::Reporting::BI& World::AddPipeline(const std::string& name) {
    return Platform::GameObject::Create(name)->AddComponent<Zelkor::Reporting::BI>();
}

void World::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
}

bool World::RunUntil(const std::function<bool()>& done, int limit) {
    // `done` is asked before each frame and once more after the last, so it may also record what
    // changes from frame to frame. With the default limit and a post in flight throughout, the
    // sleeps alone take 200,000 x 200 microseconds = 40 seconds.
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        if (Zelkor::Reporting::BI::waitForCallback) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        runtime.Frame(kFrame);
    }
    return done();
}

std::vector<std::string> QueuedNames() {
    std::vector<std::string> names;
    for (const auto& record : Zelkor::Reporting::BI::eventsQueue) {
        names.push_back(TextOf(record, "event"));
    }
    return names;
}

std::string TextOf(const Zelkor::Reporting::EventRecord& record, const std::string& key) {
    // A null record reads like a missing key.
    const Zelkor::Utils::JsonValue* value = record ? record->Find(key) : nullptr;
    return value ? value->ToString() : std::string();
}

}  // namespace ReportingTest
