/*
 * Checks that a simulation gives the same checksum when its ticks are run again. RunSyncTest
 * checks the options, then Run plays the match: each tick is polled, simulated on a copy of the
 * previous frame, delivered and checksummed. Its frame, checksum and inputs go into rings indexed
 * by tick. Resimulate then copies an older frame from the ring and replays the stored inputs, so
 * the provider is asked once per tick and both runs read the same bytes.
 */
#include "platform/sim/SyncTest.h"

#include <algorithm>
#include <memory>

#include "platform/sim/Errors.h"
#include "platform/sim/EventDelivery.h"
#include "platform/sim/FramePool.h"
#include "platform/sim/GameBase.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/PlayerInputTable.h"
#include "platform/sim/PlayerPayload.h"
#include "platform/sim/TickSimulation.h"

namespace Lockstep {

namespace {

class SyncTest : public GameBase {
public:
    SyncTest(const SimulationSetup& setup, InputProvider& input, const SyncTestOptions& options)
        : _setup(setup),
          _input(input),
          _options(options),
          _ring(static_cast<size_t>(options.RollbackTicks) + 1),
          _delivery(std::make_shared<EventDelivery>(setup.EventTypeCount)),
          _pool([this] { return _setup.CreateFrame(_delivery); }),
          _frames(_ring),
          _checksums(_ring),
          _inputs(_ring),
          _tickInputs(static_cast<size_t>(options.PlayerCount)) {}

    ~SyncTest() override {
        for (auto& frame : _frames) {
            _pool.Release(std::move(frame));
        }
    }

    SyncTestResult Run() {
        // Tick 0 is the state after OnInit, with no Update run. Replays up to tick RollbackTicks
        // start from it.
        std::unique_ptr<FrameBase> first = _pool.Acquire();
        first->SetNumber(0);
        first->SetVerified(true);
        _setup.Systems->Init(*first);
        first->DeliverEvents(*this);
        _checksums[0] = first->CalculateChecksum();
        _frames[0] = std::move(first);

        SyncTestResult result;
        for (int32_t tick = 1; tick <= _options.MaxTicks; ++tick) {
            Poll(tick);
            std::unique_ptr<FrameBase> frame = _pool.Acquire();
            frame->CopyFrom(*At(_frames, tick - 1));
            Simulate(*frame, tick);
            frame->DeliverEvents(*this);
            At(_checksums, tick) = frame->CalculateChecksum();
            // The new frame takes the slot and the one it displaces goes to the pool. It must be
            // stored before Resimulate, which dumps it when this tick differs.
            _pool.Release(std::exchange(At(_frames, tick), std::move(frame)));
            result.Ticks = tick;

            const int32_t from = std::max(0, tick - _options.RollbackTicks);
            // The replay comes first, so a tick that finishes the match is still checked, and a
            // mismatch ends the test without asking Finished.
            if (Resimulate(from, tick, false, result) || (_options.Finished && _options.Finished(*At(_frames, tick)))) {
                break;
            }
        }
        return result;
    }

private:
    template <class T>
    T& At(std::vector<T>& ring, int32_t tick) {
        // With 7 rollback ticks there are 8 slots: tick 8 replaces tick 0, and the replay up to 8
        // starts from tick 1, the oldest one left.
        return ring[static_cast<size_t>(tick) % _ring];
    }

    void Poll(int32_t tick) {
        std::vector<PlayerInput>& inputs = At(_inputs, tick);
        // Slots not polled keep PlayerNotPresent and no bytes. The assign also clears what an
        // older tick left here, such as the payloads of tick 1.
        inputs.assign(static_cast<size_t>(_options.PlayerCount), PlayerInput{{}, InputFlags::PlayerNotPresent, {}});
        for (int32_t player : _options.PolledPlayers) {
            PolledInput polled;
            _input.PollInput(player, polled);
            inputs[static_cast<size_t>(player)] = PlayerInput{std::move(polled.Bytes), polled.Flags, {}};
        }
        // The payloads stay with the stored inputs, so a replay from tick 0 hands them in again.
        if (tick == 1) {
            for (const auto& [player, record] : _options.PlayerData) {
                inputs[static_cast<size_t>(player)].Payload = PlayerPayload::Make(record, player + 1);
            }
        }
    }

    void Simulate(FrameBase& frame, int32_t tick) {
        std::vector<PlayerInput>& inputs = At(_inputs, tick);
        for (size_t player = 0; player < inputs.size(); ++player) {
            const PlayerInput& input = inputs[player];
            // Refers to the bytes and payload in the ring without copying them; the slot is not
            // refilled before a later Poll.
            _tickInputs[player] = {input.Bytes, input.Flags, input.Payload ? &*input.Payload : nullptr};
        }
        // Replays pass verified as true as well, so the flag cannot make the two runs differ.
        SimulateTick(_setup, frame, tick, true, _tickInputs);
    }

    // Re-simulates from the first run's frame of `from` up to `to`, comparing the checksum
    // at `to` (or at every tick); true, with the result filled in, at a mismatch.
    bool Resimulate(int32_t from, int32_t to, bool everyTick, SyncTestResult& result) {
        std::unique_ptr<FrameBase> frame = _pool.Acquire();
        frame->CopyFrom(*At(_frames, from));
        bool mismatch = false;
        for (int32_t tick = from + 1; tick <= to && !mismatch; ++tick) {
            Simulate(*frame, tick);
            if (!everyTick && tick < to) {
                continue;
            }
            const uint64_t checksum = frame->CalculateChecksum();
            if (checksum == At(_checksums, tick)) {
                continue;
            }
            mismatch = true;
            if (!everyTick) {
                // Find the first tick that differs.
                _pool.Release(std::move(frame));
                // The second pass starts from the stored frame again, which is unchanged because
                // the first pass worked on a copy. If a replay from 3 to 10 differs at 10, this
                // pass may find that the runs parted at 5.
                return Resimulate(from, to, true, result);
            }
            result.Mismatches = 1;
            result.FirstMismatchTick = tick;
            result.FirstChecksum = At(_checksums, tick);
            result.ResimulatedChecksum = checksum;
            result.FirstDump = At(_frames, tick)->DumpFrame();
            result.ResimulatedDump = frame->DumpFrame();
        }
        _pool.Release(std::move(frame));
        return mismatch;
    }

    const SimulationSetup& _setup;
    InputProvider& _input;
    const SyncTestOptions& _options;
    size_t _ring;
    std::shared_ptr<EventDelivery> _delivery;
    FramePool _pool;
    // The first run's frames, checksums and inputs of the last RollbackTicks + 1 ticks.
    std::vector<std::unique_ptr<FrameBase>> _frames;
    std::vector<uint64_t> _checksums;
    std::vector<std::vector<PlayerInput>> _inputs;
    std::vector<TickInput> _tickInputs;
};

}  // namespace

// The checks come before the SyncTest is built: its constructor sizes the rings from
// RollbackTicks, and Poll indexes the inputs by player slot without a check.
SyncTestResult RunSyncTest(const SimulationSetup& setup, InputProvider& input, const SyncTestOptions& options) {
    if (options.RollbackTicks < 1 || options.RollbackTicks > SyncTestOptions::MaxRollbackTicks) {
        throw ArgumentOutOfRange("RollbackTicks", "the sync test rolls back 1 to 7 ticks, not " +
                                                      std::to_string(options.RollbackTicks));
    }
    if (options.MaxTicks < 1) {
        throw ArgumentOutOfRange("MaxTicks", "the sync test runs at least one tick");
    }
    if (options.PlayerCount < 1 || options.PlayerCount > setup.MaxPlayers) {
        throw ArgumentOutOfRange("PlayerCount", "the sync test has 1 to " + std::to_string(setup.MaxPlayers) + " players");
    }
    for (int32_t player : options.PolledPlayers) {
        if (player < 0 || player >= options.PlayerCount) {
            throw ArgumentOutOfRange("PolledPlayers", "no player slot " + std::to_string(player));
        }
    }
    for (const auto& [player, record] : options.PlayerData) {
        if (player < 0 || player >= options.PlayerCount) {
            throw ArgumentOutOfRange("PlayerData", "no player slot " + std::to_string(player));
        }
    }
    SyncTest test(setup, input, options);
    return test.Run();
}

}  // namespace Lockstep
