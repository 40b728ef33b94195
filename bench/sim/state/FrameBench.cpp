// Entity churn over full pools and whole-frame copies, beside their plain baselines.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/sim/FrameContext.h"
#include "sim/state/Frame.h"

namespace {

std::unique_ptr<Match::Frame> MakeFrame() {
    return std::make_unique<Match::Frame>(std::make_shared<Lockstep::FrameContext>(), Match::Frame::SystemList{},
                                          Lockstep::SessionConfig{}, std::make_shared<const Match::RuntimeConfig>(), nullptr,
                                          Lockstep::FP::One / 60, 60);
}

// Fills the pickup pool (512), then each iteration destroys every pickup, ends the tick and
// creates them all again: 512 creations and destructions per iteration.
void BM_PickupChurnFullPool(benchmark::State& state) {
    auto frame = MakeFrame();
    std::vector<Match::Pickup*> pickups;
    while (Match::Pickup* pickup = frame->CreatePickup()) {
        pickups.push_back(pickup);
    }
    for (auto _ : state) {
        for (Match::Pickup* pickup : pickups) {
            frame->DestroyPickup(pickup);
        }
        frame->PostSimulateCleanup();
        for (Match::Pickup*& pickup : pickups) {
            pickup = frame->CreatePickup();
        }
        benchmark::DoNotOptimize(pickups.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pickups.size()));
}
BENCHMARK(BM_PickupChurnFullPool);

// Every pool full, then a walk over all actors and pickups: what a tick of the rules reads.
void BM_WalkFullPools(benchmark::State& state) {
    auto frame = MakeFrame();
    while (frame->CreateActor() != nullptr) {
    }
    while (frame->CreatePickup() != nullptr) {
    }
    for (auto _ : state) {
        int64_t count = 0;
        Match::ActorIterator actors = frame->GetAllActors(true);
        while (actors.Next()) {
            ++count;
        }
        Match::PickupIterator pickups = frame->GetAllPickups(true);
        while (pickups.Next()) {
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_WalkFullPools);

// A whole frame copied into another (both blocks and the player-data map).
void BM_CopyFromWholeFrame(benchmark::State& state) {
    auto source = MakeFrame();
    while (source->CreateActor() != nullptr) {
    }
    while (source->CreateDynamicDestructible() != nullptr) {
    }
    Match::Frame target;
    for (auto _ : state) {
        target.CopyFrom(*source);
        benchmark::DoNotOptimize(target.Global());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(sizeof(Match::_globals_) + sizeof(Match::_entities_)));
}
BENCHMARK(BM_CopyFromWholeFrame);

// The baseline: a plain memcpy of the same number of bytes.
void BM_MemcpyOfAFramesBytes(benchmark::State& state) {
    const size_t size = sizeof(Match::_globals_) + sizeof(Match::_entities_);
    std::vector<unsigned char> from(size, 1), to(size);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
}
BENCHMARK(BM_MemcpyOfAFramesBytes);

}  // namespace
