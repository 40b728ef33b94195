#pragma once
// Runner: one peer's lockstep session of a match, with prediction and rollback.
//
// The session has PlayerCount player slots; each is held by one peer (or by nobody: its
// input is then empty, flagged PlayerNotPresent, and bots may fill the place). This peer
// holds LocalPlayerCount of them. Each tick of local time (Step, or Update with elapsed
// time at the configured tick rate) the runner:
//   1. takes in the datagrams that arrived: the other peers' inputs, their
//      acknowledgements and their checksum reports (an acknowledgement of a tick never sent
//      to that peer is logged and refused; the one before it stays);
//   2. advances the verified frame over every tick whose inputs are all confirmed: a copy
//      of the last verified frame, simulated with the confirmed inputs (at most up to the
//      newest local tick);
//   3. unless the newest tick is already PredictionWindow ticks ahead of the verified one
//      (the runner then waits, and Step returns false), moves to the next tick and polls
//      each local player's input for that tick + InputDelay (the ticks before the first
//      polled one have empty inputs on every peer);
//   4. sends each other peer the local inputs it has not acknowledged, with the player
//      data sent with them, and the checksum reports it has not acknowledged (resent
//      every tick until acknowledged, so lost datagrams cost time, never inputs);
//   5. predicts: when the verified frame has moved since the predicted one was built, rolls
//      back (CopyFrom of the verified frame) and re-simulates; then simulates every tick up
//      to the newest, with the confirmed inputs where they are in and the predicted ones
//      elsewhere (see PlayerInputTable).
// In a local game (no transport) every input is confirmed when it is polled, so every
// frame is verified at once.
//
// Relayed game (multiplayer over a RelayTransport instead of a Transport, one local
// player): the relay decides every tick. Step 4 sends the local player's input of each
// newly polled tick to the relay, once (the ticks before the first polled one go as empty
// inputs), and step 1 takes in the relay's tick sets: only they confirm a tick, the local
// input included, which until then is its slot's prediction. Player data whose input the
// relay replaced (it stopped waiting for this peer) goes again with the next polled input.
// When the relay has closed ticks this peer has not even polled (it went on without it),
// the runner catches up: the newest tick moves to where the next polled input is for the
// tick after the newest closed one, and the ticks up to it are verified from the sets. The
// sets are taken no further than InputDelay + PredictionWindow ticks ahead of this peer's
// own clock (its Steps so far), the others waiting in order: a relay that closes ticks
// ahead of time (a member sending its inputs early) cannot make the match run faster than
// this peer's time, and a peer that was away catches up as its time passes.
// Checksum reports go to the relay once and come from the other members through it.
//
// Player data: SendPlayerData(slot, record bytes) attaches the record and this peer's actor
// number to the slot's next polled input; every peer hands it to the frame of that tick
// (SimulationSetup::SetPlayerPayload, then UpdatePlayerData), in verified frames and in
// predictions that have the input confirmed.
//
// Events: every simulated frame's events are delivered right after its simulation, with
// the frame as the runner's current frame, by the delivery rules of EventDelivery (synced
// events from verified frames only; others at their first simulation; confirmed or
// cancelled when the tick is verified). Frames come from a FramePool and are Reset when
// reused.
//
// Checksums: every ChecksumInterval verified ticks the verified frame's checksum is
// reported to the other peers and compared with theirs (ChecksumComparison); a divergence
// is reported once per peer through OnChecksumError, with the dump of the local frame.
//
// The process's runners: a runner is running from Start to Shutdown (or its destruction).
// Default is the first of the running runners in the order they started (the one the game's
// views read), none while none runs; ShutdownAll shuts every running runner down. Call both
// on the thread that runs the runners.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/ChecksumComparison.h"
#include "platform/sim/DeterministicConfig.h"
#include "platform/sim/EventDelivery.h"
#include "platform/sim/FPVector3.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/FramePool.h"
#include "platform/sim/GameBase.h"
#include "platform/sim/InputProvider.h"
#include "platform/sim/PlayerInputTable.h"
#include "platform/sim/RelayTransport.h"
#include "platform/sim/RunnerCallbacks.h"
#include "platform/sim/SimulationSetup.h"
#include "platform/sim/TickSimulation.h"
#include "platform/sim/Transport.h"

namespace Lockstep {

enum class GameMode { Multiplayer, Local };

struct StartParams {
    GameMode Mode = GameMode::Multiplayer;
    DeterministicConfig Config;
    int32_t PlayerCount = 1;
    int32_t LocalPlayerCount = 1;
    // The peer holding each player slot (-1: nobody), PlayerCount entries. Empty in a local
    // game: the local players are slots 0..LocalPlayerCount-1 and nobody holds the others.
    std::vector<int32_t> SlotOwners;
    // Polled once per tick per local player. Null: the provider registered for the process
    // (InputProvider::Registered) at each poll, one that is required at Start; a poll while
    // none is registered gives an empty input.
    InputProvider* Input = nullptr;
    RunnerCallbacks* Callbacks = nullptr;
    // A multiplayer game has one of the two, a local game neither. With the relay the slot
    // owners are the actor numbers of the relay's start and LocalPlayerCount is 1.
    Lockstep::Transport* Transport = nullptr;
    Lockstep::RelayTransport* Relay = nullptr;
    // A name for the runner in logs ("LOCALDEBUG" for the local debug start); may be empty.
    std::string RunnerId;
};

class Runner : public GameBase {
public:
    // The actor number of the local player in a local game.
    static constexpr int32_t LocalActorNumber = 1;

    explicit Runner(SimulationSetup setup);
    ~Runner() override;
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Makes the first frame (tick 0, verified), runs every system's OnInit on it, delivers
    // its events and calls OnGameStarted. Misuse (started twice, a missing provider or
    // transport, slots that do not add up) throws InvalidArgument. The runner is running
    // from the first frame on, before its events and OnGameStarted.
    void Start(std::string clientId, StartParams params);
    // Local time passed: runs one Step per tick length it adds up to (a waiting runner
    // keeps at most PredictionWindow ticks of time owed). Nothing before Start.
    void Update(int64_t elapsedMicroseconds);
    // One tick of local time (see above); false when the runner waited for inputs.
    bool Step();
    // Frees the frames, calls OnGameDestroyed (the runner is no longer running by then); the
    // runner can only be destroyed afterwards. Asked for from a callback of its own step (an
    // event, OnTickSimulated), the runner stops at once, delivers nothing more, and frees
    // its frames and calls OnGameDestroyed when that step returns.
    void Shutdown();

    // The first running runner, or null (see above).
    static Runner* Default();
    // Shuts down every running runner, in the order they started.
    static void ShutdownAll();

    bool Started() const { return _started; }
    // The process's count of runner starts when this one started (1 for the first); tells a
    // runner apart from a later one made where it stood.
    int64_t StartNumber() const { return _startNumber; }
    // Started and not shut down.
    bool IsRunning() const { return _started && _shutDown == false; }
    const std::string& ClientId() const { return _clientId; }
    const std::string& RunnerId() const { return _params.RunnerId; }
    GameMode Mode() const { return _params.Mode; }
    int32_t PlayerCount() const { return _params.PlayerCount; }
    const DeterministicConfig& Config() const { return _params.Config; }

    // The local player slots, in increasing order.
    const std::vector<int32_t>& LocalPlayers() const { return _localPlayers; }
    bool IsLocal(int32_t player) const;
    // Sends a local player's record (its byte form) into the simulation with the player's
    // next polled input. A slot that is not local, or a record over 8192 bytes, throws
    // InvalidArgument.
    void SendPlayerData(int32_t player, std::span<const uint8_t> record);
    // The area around which predicted frames cull (see FrameContext).
    void SetPredictionArea(FPVector3 centre, FP radius);

    // The last verified frame, and the newest frame (predicted, or the verified one when
    // every input is in): the one to present. The frame whose events are being delivered
    // while a delivery runs, else the newest one.
    const FrameBase* VerifiedFrame() const { return _verified.get(); }
    const FrameBase* PredictedFrame() const;
    const FrameBase* CurrentFrame() const;
    int32_t VerifiedTick() const { return _verifiedTick; }
    // The newest tick of local time (the tick of PredictedFrame).
    int32_t NewestTick() const { return _newestTick; }

    // Rollbacks done and ticks re-simulated by them so far.
    int64_t Rollbacks() const { return _rollbacks; }
    int64_t ResimulatedTicks() const { return _resimulatedTicks; }
    // Whether the comparison found that peer diverged.
    bool Diverged(int32_t peer) const;
    // Datagrams dropped so far: from outside the session, damaged (their check does not
    // match), malformed, or speaking for slots their sender does not hold.
    int64_t RefusedDatagrams() const { return _refusedDatagrams; }

private:
    struct Peer {
        int32_t Id = -1;
        std::vector<int32_t> Slots;
        // What it acknowledged of ours, and the newest of its checksum reports we hold.
        int32_t InputAck = 0;
        int32_t ChecksumAck = 0;
        int32_t ChecksumReceived = 0;
        // The newest of our input ticks and checksum reports sent to it: it cannot hold more,
        // so an acknowledgement beyond them is refused. The ticks before the first polled one
        // count as sent (every peer has their empty inputs).
        int32_t InputSent = 0;
        int32_t ChecksumSent = 0;
    };

    void CheckParams(const StartParams& params);
    void Receive();
    void Handle(const Datagram& datagram);
    void SendAll();
    // The relayed game's halves of Receive and SendAll.
    void ReceiveRelayed();
    void TakeTickSet();
    void SendRelayed();
    void PollLocal(int32_t tick);
    void AdvanceVerified();
    void Predict();
    // Fills _tickInputs for the tick (predictions where inputs are missing).
    void GatherInputs(int32_t tick, bool verified);
    // Delivers the frame's events with it as the current frame, then (for a simulated tick,
    // not the start) calls OnTickSimulated.
    void Deliver(FrameBase& frame, bool simulated);
    // The frames, pool and checksums of a runner shut down, then OnGameDestroyed.
    void Release();
    struct StepScope;
    void ReportMismatches();
    int32_t ActorNumber() const;

    SimulationSetup _setup;
    StartParams _params;
    std::string _clientId;
    bool _started = false;
    bool _shutDown = false;
    // Steps under way (Update and Step nest): a shutdown asked for from one of their callbacks
    // (a game over heard in an event) keeps the frames until the outermost step returns.
    int32_t _stepDepth = 0;
    bool _released = false;
    int64_t _startNumber = 0;

    std::shared_ptr<EventDelivery> _delivery;
    std::unique_ptr<FramePool> _pool;
    std::unique_ptr<FrameBase> _verified;
    std::unique_ptr<FrameBase> _predicted;
    const FrameBase* _delivering = nullptr;
    int32_t _verifiedTick = 0;
    int32_t _newestTick = 0;
    int32_t _predictedTick = 0;
    // The verified tick the predicted frame was rolled back to; -1: no predicted frame.
    int32_t _predictedBase = -1;

    std::unique_ptr<PlayerInputTable> _inputs;
    std::vector<TickInput> _tickInputs;
    // Kept between polls, so that a warm poll reuses their buffers.
    PolledInput _polled;
    PlayerInput _localInput;
    std::vector<int32_t> _localPlayers;
    std::vector<Peer> _peers;
    std::vector<std::deque<std::vector<uint8_t>>> _pendingPayloads;  // per local player
    int32_t _polledTick = 0;
    std::unique_ptr<ChecksumComparison> _checksums;

    // Relayed game: the local player's polled inputs not yet confirmed by a tick set, the
    // newest tick whose input and checksum report went to the relay, the newest tick set.
    std::unique_ptr<PlayerInputTable> _ownInputs;
    int32_t _relayInputSent = 0;
    int32_t _relayChecksumSent = 0;
    int32_t _relayClosed = 0;
    TickSet _tickSet;

    int64_t _timeOwed = 0;  // microseconds times the tick rate
    // Ticks of local time so far: one per Step.
    int32_t _clockTick = 0;
    int64_t _rollbacks = 0;
    int64_t _resimulatedTicks = 0;
    int64_t _refusedDatagrams = 0;
};

}  // namespace Lockstep
