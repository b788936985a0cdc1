// What a save costs the frame that asks for it: the whole write (checksum list, temporary
// file, syncs, backup, renames) when saves are written on the calling thread, and the
// encoding and hand-over when the writer thread takes them. The data folder is a temporary
// one under $TMPDIR (default /tmp); a busy disk makes the first figure far larger.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/RemoteConfigManager.h"

namespace {

using Zelkor::GameState;
using Zelkor::GameStateManager;
namespace fs = std::filesystem;

// A loaded player in a fresh data folder, removed at the end.
class SaveFixture {
public:
    explicit SaveFixture(bool background) {
        const char* tmp = std::getenv("TMPDIR");
        folder_ = fs::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") /
                  ("mirkzal-save-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        GameStateManager::SetDataPaths(folder_.string(), folder_.string());
        if (background) GameStateManager::StartBackgroundSaves();
        GameStateManager::Load();
        GameStateManager::Flush();
        GameState::instance->SavedJsonConfig = std::string(2000, 'x');
    }
    ~SaveFixture() {
        GameStateManager::StopBackgroundSaves();
        Zelkor::State::RemoteConfigManager::Reset();
        GameStateManager::Reset();
        GameState::instance.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    SaveFixture(const SaveFixture&) = delete;
    SaveFixture& operator=(const SaveFixture&) = delete;

private:
    fs::path folder_;
};

void Run(benchmark::State& state, bool background) {
    Platform::Runtime runtime;
    const SaveFixture fixture(background);
    for (auto _ : state) {
        GameState::instance->Coins += 1;
        GameStateManager::Save();
        // What the frame does next: it reports the outcomes of finished writes.
        GameStateManager::PollSaves();
    }
    // After the timed loop: the writes still under way are not the frames' cost.
    GameStateManager::Flush();
}

void SaveOnTheFrame(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(SaveOnTheFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void SaveHandedToTheWriter(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(SaveHandedToTheWriter)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
