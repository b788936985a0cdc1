// Cost of writing and reading the player state file's bytes, for a new player and for a
// well-played record (owned items, challengers, a saved remote configuration).
#include <benchmark/benchmark.h>

#include <span>
#include <string>

#include "state/GameState.h"

namespace {

using Zelkor::GameState;

std::shared_ptr<GameState> PlayedRecord() {
    auto record = GameState::Create();
    record->Version = "1.1.06";
    record->UserId = "a0b1c2d3-e4f5-4a6b-8c7d-8e9fa0b1c2d3";
    record->Udid = "5f0c7d1e-2a3b-4c5d-9e6f-7a8b9c0d1e2f";
    record->Visits = 420;
    record->Games = 1300;
    record->Coins = 98765;
    record->Highscore = 45210;
    // The loop appends weapon0 to weapon6 to whatever list Create left; the challengers below
    // replace theirs instead.
    for (int i = 0; i < 7; ++i)
        record->_OwnedWeapons.push_back("com.zelkor.mirkzal.weapon" + std::to_string(i));
    for (int i = 0; i < 5; ++i)
        record->_OwnedSuits.push_back("com.zelkor.mirkzal.suit" + std::to_string(i));
    record->FakeChallengers = std::vector<std::uint32_t>{120, 450, 900, 1800, 2600, 3900};
    // These 2000 characters outweigh the other values set here together, so they largely decide
    // the encoded size.
    record->SavedJsonConfig = std::string(2000, 'x');
    return record;
}

// Only the version is filled in; the rest is what Create gives.
void EncodeNewPlayer(benchmark::State& state) {
    auto record = GameState::Create();
    record->Version = "1.1.06";
    for (auto _ : state) benchmark::DoNotOptimize(GameState::SerializeToBytes(*record));
}
BENCHMARK(EncodeNewPlayer);

void EncodePlayedRecord(benchmark::State& state) {
    auto record = PlayedRecord();
    for (auto _ : state) benchmark::DoNotOptimize(GameState::SerializeToBytes(*record));
    // Encodes once more after the loop has ended, so reading the size adds nothing to the measured
    // time.
    state.counters["bytes"] = static_cast<double>(GameState::SerializeToBytes(*record).size());
}
BENCHMARK(EncodePlayedRecord);

void DecodePlayedRecord(benchmark::State& state) {
    // Encoded once before timing. The temporary record lives until the end of this statement,
    // which is long enough for the call, and the span below only views these bytes, so the vector
    // must outlive the loop.
    std::vector<std::uint8_t> bytes = GameState::SerializeToBytes(*PlayedRecord());
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameState::Deserialize(std::span<const std::uint8_t>(bytes)));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodePlayedRecord);

}  // namespace

BENCHMARK_MAIN();
