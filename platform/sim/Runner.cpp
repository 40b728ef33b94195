/*
 * Runs a lockstep match in fixed ticks: Update turns elapsed time into steps, and a step receives,
 * advances the verified frame, polls local input, sends and then predicts. The verified frame
 * moves only on complete, confirmed inputs, which all end in one table whether they come from this
 * peer, from others over a transport or as tick sets from a relay. A predicted frame runs ahead of
 * it within the prediction window and is copied from it again once it has moved. Start must come
 * before any step, and a Shutdown during a step leaves the release to the step's end.
 */
#include "platform/sim/Runner.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/sim/Assert.h"
#include "platform/sim/Errors.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/Log.h"
#include "platform/sim/PlayerPayload.h"
#include "platform/sim/internal/RunningRunners.h"
#include "platform/sim/internal/SessionMessage.h"

namespace Lockstep {

namespace {

constexpr int64_t MicrosecondsPerSecond = 1'000'000;
// How far past the newest local tick a peer's inputs are taken in (further ones are
// dropped; the peer resends them once they are acknowledged up to there).
constexpr int32_t AcceptedTicksAhead = 256;

// Takes a peer's acknowledgement of our ticks up to `ack` into `held`; one of a tick never
// sent to it is logged and refused, and the previous one stays.
void TakeAck(int32_t peer, const char* what, int32_t ack, int32_t sent, int32_t& held) {
    // SendAll starts after the acknowledged tick, so accepting one beyond what was sent would skip
    // inputs the peer still needs.
    if (ack > sent) {
        Log::Warn("Runner: peer " + std::to_string(peer) + " acknowledged " + what + " tick " + std::to_string(ack) +
                  ", which was never sent to it; the acknowledgement is ignored");
        return;
    }
    // A late datagram can carry an older acknowledgement, which must not move the mark back.
    held = std::max(held, ack);
}

}  // namespace

Runner::Runner(SimulationSetup setup) : _setup(std::move(setup)) {
    // Checked once here; Start calls CreateFrame and Systems without testing them again.
    if (_setup.Systems == nullptr || !_setup.CreateFrame || !_setup.SetPlayerInput || !_setup.SetPlayerPayload) {
        throw InvalidArgument("Runner: the simulation set-up is incomplete");
    }
}

Runner::~Runner() {
    // Ending through Shutdown means OnGameDestroyed is still called, while the members are whole.
    if (_started && !_shutDown) {
        Shutdown();
    }
}

// Covers what the parameters alone can show; whether the slot owners agree with the local player
// count is checked in Start, once the local peer is known.
void Runner::CheckParams(const StartParams& params) {
    const DeterministicConfig& config = params.Config;
    if (params.Input == nullptr && InputProvider::Registered() == nullptr) {
        throw InvalidArgument("Runner: no input provider, and none is registered");
    }
    // A window of 0 would stall Step for good, since the distance from verified to newest tick is
    // never below 0. A checksum interval of 0 is allowed and turns checksums off.
    if (config.SimulationRate <= 0 || config.InputDelay < 0 || config.PredictionWindow < 1 ||
        config.PredictionWindow > DeterministicConfig::MaxPredictionWindow || config.ChecksumInterval < 0) {
        throw InvalidArgument("Runner: the deterministic configuration is out of range");
    }
    if (params.PlayerCount < 1 || params.PlayerCount > _setup.MaxPlayers || params.LocalPlayerCount < 1 ||
        params.LocalPlayerCount > params.PlayerCount) {
        throw InvalidArgument("Runner: " + std::to_string(params.PlayerCount) + " players with " +
                              std::to_string(params.LocalPlayerCount) + " local ones");
    }
    const bool networked = params.Transport != nullptr || params.Relay != nullptr;
    // The first test ties the mode to the connection in both directions; the second refuses a
    // transport and a relay together.
    if ((params.Mode == GameMode::Multiplayer) != networked || (params.Transport != nullptr && params.Relay != nullptr)) {
        throw InvalidArgument("Runner: a multiplayer game needs a transport or a relay, a local game neither");
    }
    // The relayed path depends on this: it uses _localPlayers[0] and an own-input table of one
    // slot.
    if (params.Relay != nullptr && params.LocalPlayerCount != 1) {
        throw InvalidArgument("Runner: a relayed game has one local player");
    }
    if (!params.SlotOwners.empty() && static_cast<int32_t>(params.SlotOwners.size()) != params.PlayerCount) {
        throw InvalidArgument("Runner: the slot owners do not match the player count");
    }
}

void Runner::Start(std::string clientId, StartParams params) {
    if (_started) {
        throw InvalidArgument("Runner: started twice");
    }
    CheckParams(params);
    const int32_t localPeer = params.Transport != nullptr ? params.Transport->LocalPeer()
                              : params.Relay != nullptr   ? params.Relay->ActorNumber()
                                                          : 0;
    if (params.SlotOwners.empty()) {
        if (params.Mode == GameMode::Multiplayer) {
            throw InvalidArgument("Runner: a multiplayer game needs the slot owners");
        }
        // The first slots go to this peer and the rest to nobody: 4 players with 2 local ones give
        // {0, 0, -1, -1}.
        params.SlotOwners.assign(static_cast<size_t>(params.PlayerCount), -1);
        std::fill_n(params.SlotOwners.begin(), params.LocalPlayerCount, localPeer);
    }
    // Going through the slots in ascending order leaves _localPlayers sorted, which the binary
    // searches in IsLocal and SendPlayerData need.
    for (int32_t slot = 0; slot < params.PlayerCount; ++slot) {
        const int32_t owner = params.SlotOwners[static_cast<size_t>(slot)];
        if (owner < -1) {
            throw InvalidArgument("Runner: slot " + std::to_string(slot) + " has owner " + std::to_string(owner));
        }
        if (owner == localPeer) {
            _localPlayers.push_back(slot);
        } else if (owner >= 0) {
            // A peer holding several slots gets one entry that lists them all.
            auto peer = std::find_if(_peers.begin(), _peers.end(), [&](const Peer& p) { return p.Id == owner; });
            if (peer == _peers.end()) {
                _peers.push_back({owner, {}, 0, 0, 0, params.Config.InputDelay, 0});
                peer = _peers.end() - 1;
            }
            peer->Slots.push_back(slot);
        }
    }
    if (static_cast<int32_t>(_localPlayers.size()) != params.LocalPlayerCount) {
        throw InvalidArgument("Runner: this peer holds " + std::to_string(_localPlayers.size()) + " slots, not " +
                              std::to_string(params.LocalPlayerCount));
    }
    if (params.Mode == GameMode::Local && !_peers.empty()) {
        throw InvalidArgument("Runner: a local game has no other peers");
    }
    // The parameters are moved from here on, so the code below reads _params.
    _params = std::move(params);
    _clientId = std::move(clientId);
    // One queue per local player, by its position in _localPlayers and not by its slot number.
    _pendingPayloads.resize(_localPlayers.size());
    _tickInputs.resize(static_cast<size_t>(_params.PlayerCount));

    _delivery = std::make_shared<EventDelivery>(_setup.EventTypeCount);
    _delivery->EventConfirmed = [this](int32_t tick, int32_t id, int32_t hash) {
        if (_params.Callbacks != nullptr) {
            _params.Callbacks->OnEventConfirmed(*this, tick, id, hash);
        }
    };
    _delivery->EventCancelled = [this](int32_t tick, int32_t id, int32_t hash) {
        if (_params.Callbacks != nullptr) {
            _params.Callbacks->OnEventCancelled(*this, tick, id, hash);
        }
    };
    _pool = std::make_unique<FramePool>([this] { return _setup.CreateFrame(_delivery); });
    std::vector<int32_t> remote;
    for (const Peer& peer : _peers) {
        remote.push_back(peer.Id);
    }
    _checksums = std::make_unique<ChecksumComparison>(std::move(remote), *_pool);

    // The ticks before the first polled input have empty inputs everywhere (in a relayed
    // game the relay confirms them like any other).
    _inputs = std::make_unique<PlayerInputTable>(_params.PlayerCount, 1);
    // A relayed game confirms only what the relay sends, so this peer's own inputs are kept apart,
    // to be sent and to predict its slot until the set arrives.
    if (_params.Relay != nullptr) {
        _ownInputs = std::make_unique<PlayerInputTable>(1, 1);
    }
    for (int32_t tick = 1; tick <= _params.Config.InputDelay; ++tick) {
        if (_ownInputs != nullptr) {
            _ownInputs->Confirm(tick, 0, PlayerInput{});
            continue;
        }
        for (int32_t slot = 0; slot < _params.PlayerCount; ++slot) {
            // Remote slots are filled in as well, without waiting for a message; a slot nobody
            // holds is marked as not present from the first tick.
            const bool held = _params.SlotOwners[static_cast<size_t>(slot)] >= 0;
            _inputs->Confirm(tick, slot, PlayerInput{{}, held ? InputFlags::None : InputFlags::PlayerNotPresent, {}});
        }
    }
    // The first step polls for tick 1 + InputDelay, so no tick is left out: with a delay of 3,
    // ticks 1 to 3 are filled above and the first poll is for tick 4.
    _polledTick = _params.Config.InputDelay;

    _verified = _pool->Acquire();
    // Frame 0 is the state Init sets up; the first simulated tick is 1.
    _verified->SetNumber(0);
    _verified->SetVerified(true);
    static std::atomic<int64_t> starts{0};
    // Shared by the whole process and atomic, so two runners never get the same number.
    _startNumber = ++starts;
    _started = true;
    // Listed before Init, so that system code and callbacks run during the start already find this
    // runner among the running ones.
    internal::RunningRunners::Add(this);
    _setup.Systems->Init(*_verified);
    // Events raised by Init are delivered, but tick 0 was not simulated, so OnTickSimulated is not
    // called for it.
    Deliver(*_verified, false);
    if (_params.Callbacks != nullptr) {
        _params.Callbacks->OnGameStarted(*this);
    }
}

bool Runner::IsLocal(int32_t player) const {
    return std::binary_search(_localPlayers.begin(), _localPlayers.end(), player);
}

void Runner::SendPlayerData(int32_t player, std::span<const uint8_t> record) {
    Assert(_started && !_shutDown, "Runner: SendPlayerData outside a running game");
    const auto local = std::lower_bound(_localPlayers.begin(), _localPlayers.end(), player);
    if (local == _localPlayers.end() || *local != player) {
        throw InvalidArgument("Runner: player " + std::to_string(player) + " is not a local player");
    }
    if (record.size() > PlayerPayload::MaxRecordBytes) {
        throw InvalidArgument("Runner: the player record is over 8192 bytes");
    }
    // Only queued here: PollLocal attaches one record to each polled input, so three records sent
    // at once leave with three successive ticks.
    _pendingPayloads[static_cast<size_t>(local - _localPlayers.begin())].push_back(
        PlayerPayload::Make(record, ActorNumber()));
}

void Runner::SetPredictionArea(FPVector3 centre, FP radius) {
    // Without a verified frame, that is before Start and after the release, the call has no
    // effect.
    if (_verified != nullptr && _verified->Context() != nullptr) {
        _verified->Context()->SetPredictionArea(centre, radius);
    }
}

const FrameBase* Runner::PredictedFrame() const {
    // The predicted frame counts only while it is ahead. If it stands at tick 12 and the verified
    // frame has just reached 12, the verified one is returned until Predict has run again.
    if (_predictedBase >= 0 && _predicted != nullptr && _predictedTick > _verifiedTick) {
        return _predicted.get();
    }
    return _verified.get();
}

// While events are being delivered, the current frame is the one they came from, which may be a
// verified frame behind the prediction.
const FrameBase* Runner::CurrentFrame() const { return _delivering != nullptr ? _delivering : PredictedFrame(); }

bool Runner::Diverged(int32_t peer) const { return _checksums != nullptr && _checksums->Diverged(peer); }

// On a transport this is a different call from LocalPeer, which Start matches with the slot
// owners; player data is stamped with the number returned here.
int32_t Runner::ActorNumber() const {
    return _params.Transport != nullptr ? _params.Transport->ActorNumber()
           : _params.Relay != nullptr   ? _params.Relay->ActorNumber()
                                        : LocalActorNumber;
}

// Counts a step under way; the last one out releases a runner shut down meanwhile.
struct Runner::StepScope {
    explicit StepScope(Runner& runner) : _runner(runner) { ++_runner._stepDepth; }
    ~StepScope() {
        // Scopes nest: a Step inside Update runs at depth 2, so a runner shut down there is
        // released only when Update leaves. As a destructor, this also runs when an exception ends
        // the step.
        if (--_runner._stepDepth == 0 && _runner._shutDown && !_runner._released) _runner.Release();
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    Runner& _runner;
};

void Runner::Update(int64_t elapsedMicroseconds) {
    if (!_started || _shutDown) {
        return;
    }
    const StepScope scope(*this);
    const int64_t rate = _params.Config.SimulationRate;
    // Time is kept multiplied by the rate, so a tick costs 1,000,000 units at any rate and nothing
    // is lost to rounding. At 60 ticks a second, 16,667 microseconds add 1,000,020: one tick, with
    // 20 left over. Negative time counts as none.
    _timeOwed += std::max<int64_t>(elapsedMicroseconds, 0) * rate;
    while (_timeOwed >= MicrosecondsPerSecond) {
        if (!Step()) {
            // A step that could not advance stays owed and is tried again at the next Update. The
            // cap keeps a long stall from being followed by more than PredictionWindow ticks of
            // catching up.
            _timeOwed = std::min<int64_t>(_timeOwed, MicrosecondsPerSecond * _params.Config.PredictionWindow);
            return;
        }
        if (_shutDown) {
            return;
        }
        _timeOwed -= MicrosecondsPerSecond;
    }
    // Runs even when no tick was due, so messages are taken in between ticks too.
    Receive();
}

// Returns true only when a new tick was begun and the runner is still running; false tells Update
// to stop and keep the time owed.
bool Runner::Step() {
    Assert(_started && !_shutDown, "Runner: Step outside a running game");
    const StepScope scope(*this);
    // Counts stalled steps as well, because ReceiveRelayed uses it as this peer's own time.
    ++_clockTick;
    // Every stage can hear the game end (a callback shutting the runner down): the step stops
    // there, on frames that stay until it has returned.
    Receive();
    if (_shutDown) {
        return false;
    }
    // Comes before the window test, since inputs just received may verify ticks and so make room.
    AdvanceVerified();
    if (_shutDown) {
        return false;
    }
    // With a window of 8, newest tick 20 and verified tick 12, the step waits. It still sends: the
    // peers may lack our inputs or acknowledgements, and if a lost datagram were not repeated,
    // both sides could wait for each other.
    if (_newestTick - _verifiedTick >= _params.Config.PredictionWindow) {
        SendAll();
        return false;
    }
    ++_newestTick;
    // Input is polled ahead of its use: at newest tick 10 with a delay of 3 it is for tick 13,
    // which gives it three ticks to reach the others.
    PollLocal(_newestTick + _params.Config.InputDelay);
    if (_shutDown) {
        return false;
    }
    SendAll();
    // The newest tick has moved on, so one whose inputs are already complete can be verified now.
    // In a local game that is each tick, which leaves Predict nothing to do.
    AdvanceVerified();
    if (_shutDown) {
        return false;
    }
    Predict();
    return !_shutDown;
}

void Runner::PollLocal(int32_t tick) {
    // A tick is polled at most once, so an input already confirmed or sent is not replaced.
    if (tick <= _polledTick) {
        return;
    }
    _polledTick = tick;
    for (size_t i = 0; i < _localPlayers.size() && !_shutDown; ++i) {
        const int32_t slot = _localPlayers[i];
        // The buffer is shared by all local slots and ticks; flags of the previous poll must not
        // carry over.
        _polled.Flags = 0;
        if (InputProvider* provider = _params.Input != nullptr ? _params.Input : InputProvider::Registered()) {
            provider->PollInput(slot, _polled);
        } else {
            _polled.Bytes.clear();
        }
        PlayerInput& input = _localInput;
        if (_polled.Bytes.size() > internal::SessionMessage::MaxInputBytes) {
            // The tick is still confirmed, with empty bytes, because a missing input would hold up
            // every peer.
            Log::Error("Runner: the input of player " + std::to_string(slot) + " is over 1024 bytes; an empty one is sent");
            input.Bytes.clear();
        } else {
            input.Bytes.assign(_polled.Bytes.begin(), _polled.Bytes.end());
        }
        input.Flags = _polled.Flags;
        input.Payload.reset();
        if (!_pendingPayloads[i].empty()) {
            input.Payload = std::move(_pendingPayloads[i].front());
            _pendingPayloads[i].pop_front();
        }
        if (_ownInputs != nullptr) {
            // The own-input table has a single column, so the index is 0 whatever the slot number
            // is.
            _ownInputs->Confirm(tick, 0, input);
        } else {
            _inputs->Confirm(tick, slot, input);
        }
    }
    if (_ownInputs != nullptr) {
        return;  // the relay's set holds every slot's input
    }
    for (int32_t slot = 0; slot < _params.PlayerCount; ++slot) {
        // Nobody sends input for these slots; unless confirmed here, the tick would never be
        // complete and the verified frame would stop.
        if (_params.SlotOwners[static_cast<size_t>(slot)] < 0) {
            _inputs->Confirm(tick, slot, PlayerInput{{}, InputFlags::PlayerNotPresent, {}});
        }
    }
}

void Runner::Receive() {
    if (_params.Relay != nullptr) {
        ReceiveRelayed();
    } else if (_params.Transport != nullptr) {
        while (std::optional<Datagram> datagram = _params.Transport->Receive()) {
            Handle(*datagram);
        }
    } else {
        return;
    }
    ReportMismatches();
}

void Runner::ReceiveRelayed() {
    // The sets are taken only as far ahead of this peer's own clock as the members' clocks
    // can honestly be: the rest wait in the relay's order, so that however far ahead the
    // relay closes ticks, the match runs no faster than this peer's time.
    const int64_t lead = int64_t{_clockTick} + _params.Config.InputDelay + _params.Config.PredictionWindow;
    // At clock tick 100, with a delay of 3 and a window of 8, sets are taken up to tick 111.
    while (_relayClosed < lead && _params.Relay->ReceiveTickSet(_tickSet)) {
        TakeTickSet();
    }
    while (std::optional<RelayedChecksum> report = _params.Relay->ReceiveChecksum()) {
        if (std::none_of(_peers.begin(), _peers.end(), [&](const Peer& p) { return p.Id == report->Actor; })) {
            Log::Warn("Runner: a checksum report of actor " + std::to_string(report->Actor) +
                      ", who holds no slot, is dropped");
            continue;
        }
        _checksums->AddRemote(report->Actor, report->Tick, report->Checksum);
    }
    // The relay went on without this peer: it catches up, so that its next polled input is
    // for the tick after the newest closed one.
    if (_relayClosed > _polledTick) {
        _polledTick = _relayClosed;
        // Keeps _polledTick equal to _newestTick + InputDelay. With a delay of 3, polled tick 40
        // and closed tick 50, the polled tick becomes 50 and the newest 47, so the next step polls
        // for 51.
        _newestTick = std::max(_newestTick, _relayClosed - _params.Config.InputDelay);
    }
}

void Runner::TakeTickSet() {
    const int32_t tick = _tickSet.Tick;
    // Only the direct successor with one input per slot is taken, so confirmed ticks have no gaps
    // and the indexing below stays in range.
    if (tick != _relayClosed + 1 || static_cast<int32_t>(_tickSet.Inputs.size()) != _params.PlayerCount) {
        Log::Error("Runner: the relay sent tick " + std::to_string(tick) + " with " +
                   std::to_string(_tickSet.Inputs.size()) + " inputs after tick " + std::to_string(_relayClosed) +
                   "; the set is dropped");
        return;
    }
    _relayClosed = tick;
    for (int32_t slot = 0; slot < _params.PlayerCount; ++slot) {
        _inputs->Confirm(tick, slot, _tickSet.Inputs[static_cast<size_t>(slot)]);
    }
    // Player data the relay did not take (it had stopped waiting for this peer) goes again.
    const int32_t local = _localPlayers[0];
    if (tick >= _ownInputs->FirstTick()) {
        // Null when the relay closed a tick this peer never polled.
        const PlayerInput* own = _ownInputs->Confirmed(tick, 0);
        // Where the relay put in an empty input for this slot, the set has no payload and the two
        // differ.
        if (own != nullptr && own->Payload && _tickSet.Inputs[static_cast<size_t>(local)].Payload != own->Payload) {
            _pendingPayloads[0].push_front(*own->Payload);
        }
    }
    // An input of a closed tick is not sent any more (the relay would drop it).
    _ownInputs->DiscardBefore(tick + 1);
    // The inputs up to this tick have just been discarded; SendRelayed must start after them or
    // its assertion would fail.
    _relayInputSent = std::max(_relayInputSent, tick);
}

void Runner::SendRelayed() {
    // The relay is reliable, so each input goes out once and no acknowledgement is tracked, unlike
    // in SendAll.
    for (int32_t tick = _relayInputSent + 1; tick <= _polledTick; ++tick) {
        const PlayerInput* input = _ownInputs->Confirmed(tick, 0);
        Assert(input != nullptr, "Runner: a local input is missing");
        _params.Relay->SendInput(_localPlayers[0], tick, *input);
    }
    _relayInputSent = std::max(_relayInputSent, _polledTick);
    for (const auto& [tick, checksum] :
         _checksums->LocalAfter(_relayChecksumSent, internal::SessionMessage::MaxChecksums)) {
        _params.Relay->SendChecksum(tick, checksum);
        // Moves with each report sent, so what exceeds MaxChecksums follows at the next call.
        _relayChecksumSent = tick;
    }
}

// Sender, encoding and slots are checked before anything is taken in, so a refused message changes
// nothing but the counter.
void Runner::Handle(const Datagram& datagram) {
    auto peer = std::find_if(_peers.begin(), _peers.end(), [&](const Peer& p) { return p.Id == datagram.From; });
    if (peer == _peers.end()) {
        Log::Warn("Runner: a datagram from " + std::to_string(datagram.From) + ", who is not in the session, is dropped");
        ++_refusedDatagrams;
        return;
    }
    std::string error;
    std::optional<internal::SessionMessage> message = internal::SessionMessage::Decode(datagram.Bytes, error);
    if (!message) {
        Log::Warn("Runner: a malformed message from peer " + std::to_string(peer->Id) + " is dropped (" + error + ")");
        ++_refusedDatagrams;
        return;
    }
    for (int32_t slot : message->Slots) {
        // One slot the peer does not hold refuses the whole message, so no peer can set the input
        // of another's slot.
        if (std::find(peer->Slots.begin(), peer->Slots.end(), slot) == peer->Slots.end()) {
            Log::Warn("Runner: peer " + std::to_string(peer->Id) + " sent inputs for slot " + std::to_string(slot) +
                      ", which it does not hold; the message is dropped");
            ++_refusedDatagrams;
            return;
        }
    }
    TakeAck(peer->Id, "input", message->InputAck, peer->InputSent, peer->InputAck);
    TakeAck(peer->Id, "checksum", message->ChecksumAck, peer->ChecksumSent, peer->ChecksumAck);

    const size_t slots = message->Slots.size();
    // With newest tick 100 and a delay of 3, inputs up to tick 359 are taken, which bounds how far
    // a peer can make the table grow.
    const int64_t last = int64_t{_newestTick} + _params.Config.InputDelay + AcceptedTicksAhead;
    // Inputs are laid out tick by tick and, within a tick, in the order of Slots, as SendAll
    // writes them. With two slots and first tick 10, input 3 belongs to the second slot of tick
    // 11.
    for (size_t i = 0; i < message->Inputs.size(); ++i) {
        // In 64 bits: a first tick near the top of the range must not wrap.
        const int64_t tick = int64_t{message->FirstTick} + static_cast<int64_t>(i / slots);
        if (tick > last) {
            break;
        }
        const int32_t slot = message->Slots[i % slots];
        // Repeats are normal, as a peer resends until acknowledged; only a differing input for the
        // same tick is a conflict.
        if (_inputs->Confirm(static_cast<int32_t>(tick), slot, std::move(message->Inputs[i])) ==
            PlayerInputTable::StoreResult::Conflict) {
            Log::Warn("Runner: peer " + std::to_string(peer->Id) + " sent another input for slot " +
                      std::to_string(slot) + " of tick " + std::to_string(tick) + "; the first one stays");
        }
    }
    // A report dropped for being too far ahead is not acknowledged: it comes again.
    for (const auto& [tick, checksum] : message->Checksums) {
        if (_checksums->AddRemote(peer->Id, tick, checksum)) {
            peer->ChecksumReceived = std::max(peer->ChecksumReceived, tick);
        }
    }
}

void Runner::SendAll() {
    if (_params.Relay != nullptr) {
        SendRelayed();
        return;
    }
    if (_params.Transport == nullptr) {
        return;
    }
    // Every message starts again at the first tick the peer has not acknowledged, so a lost
    // datagram is made good by the next one.
    for (Peer& peer : _peers) {
        internal::SessionMessage message;
        // The acknowledgement covers the ticks held without a gap for all of the peer's slots:
        // slots complete up to 14 and 12, with polled tick 15, give 12.
        int32_t held = _polledTick;
        for (int32_t slot : peer.Slots) {
            held = std::min(held, _inputs->ContiguousTick(slot));
        }
        message.InputAck = held;
        message.ChecksumAck = peer.ChecksumReceived;
        // The acknowledgement is at most our newest polled tick; the sums are in 64 bits all the same.
        const int64_t firstTick = std::max<int64_t>({int64_t{peer.InputAck} + 1, _inputs->FirstTick(), 1});
        // With acknowledged tick 20 and polled tick 27, ticks 21 to 27 go out, MaxTicks at most.
        // If all is acknowledged the range is empty, and the message carries only acknowledgements
        // and checksums.
        const int64_t lastTick =
            std::min<int64_t>(_polledTick, firstTick + static_cast<int64_t>(internal::SessionMessage::MaxTicks) - 1);
        message.FirstTick = static_cast<int32_t>(std::min<int64_t>(firstTick, INT32_MAX));
        message.Slots = _localPlayers;
        for (int64_t tick = firstTick; tick <= lastTick; ++tick) {
            for (int32_t slot : _localPlayers) {
                const PlayerInput* input = _inputs->Confirmed(static_cast<int32_t>(tick), slot);
                Assert(input != nullptr, "Runner: a local input is missing");
                message.Inputs.push_back(*input);
            }
            // The upper bound TakeAck accepts from this peer.
            peer.InputSent = std::max(peer.InputSent, static_cast<int32_t>(tick));
        }
        // Checksums are repeated in the same way until the peer acknowledges them.
        message.Checksums = _checksums->LocalAfter(peer.ChecksumAck, internal::SessionMessage::MaxChecksums);
        if (!message.Checksums.empty()) {
            peer.ChecksumSent = std::max(peer.ChecksumSent, message.Checksums.back().first);
        }
        _params.Transport->Send(peer.Id, message.Encode());
    }
}

// Fills _tickInputs with views into the stored inputs, not copies, so it has to run again right
// before each simulated tick and the tables must not change in between.
void Runner::GatherInputs(int32_t tick, bool verified) {
    for (int32_t slot = 0; slot < _params.PlayerCount; ++slot) {
        bool predicted = false;
        const PlayerInput* input = _inputs->InputFor(tick, slot, predicted);
        Assert(!verified || !predicted, "Runner: a verified tick with a missing input");
        // In a relayed game the local player's own input predicts its slot until the set.
        if (predicted && _ownInputs != nullptr && slot == _localPlayers[0] && tick >= _ownInputs->FirstTick()) {
            if (const PlayerInput* own = _ownInputs->Confirmed(tick, 0)) {
                input = own;
            }
        }
        TickInput& out = _tickInputs[static_cast<size_t>(slot)];
        out.Bytes = input != nullptr ? std::span<const uint8_t>(input->Bytes) : std::span<const uint8_t>();
        out.Flags = input != nullptr ? input->Flags : InputFlags::None;
        // Player data goes only with a confirmed input. A prediction may repeat an earlier input,
        // and its record would then be applied again in every predicted tick; the own input of a
        // relayed game also waits for the set.
        out.Payload = input != nullptr && !predicted && input->Payload ? &*input->Payload : nullptr;
    }
}

void Runner::AdvanceVerified() {
    // Stops at the newest tick even if later inputs are complete, so the match does not outrun
    // this peer's clock.
    while (!_shutDown && _verifiedTick < _newestTick && _inputs->IsComplete(_verifiedTick + 1)) {
        const int32_t tick = _verifiedTick + 1;
        // The tick is built in a spare frame and swapped in when finished, so _verified holds a
        // complete tick even while the systems run.
        std::unique_ptr<FrameBase> next = _pool->Acquire();
        next->CopyFrom(*_verified);
        GatherInputs(tick, true);
        SimulateTick(_setup, *next, tick, true, _tickInputs);
        _pool->Release(std::exchange(_verified, std::move(next)));
        _verifiedTick = tick;
        Deliver(*_verified, true);
        if (_shutDown) {
            return;
        }
        const int32_t interval = _params.Config.ChecksumInterval;
        // An interval of 60 gives checksums at ticks 60, 120 and so on.
        if (interval > 0 && tick % interval == 0) {
            _checksums->AddLocal(tick, _verified->CalculateChecksum(), *_verified);
            ReportMismatches();
        }
        // The verified tick stays (the prediction of the next ones repeats its inputs), and
        // so do the local inputs some peer has not acknowledged yet.
        int64_t keep = tick;
        // The slowest peer decides: at tick 30, acknowledgements of 28 and 25 give min(30, 29,
        // 26), so ticks before 26 are dropped. Discarding more would leave SendAll without an
        // input it must repeat.
        for (const Peer& peer : _peers) {
            if (_params.Transport != nullptr) {
                keep = std::min<int64_t>(keep, int64_t{peer.InputAck} + 1);
            }
        }
        _inputs->DiscardBefore(static_cast<int32_t>(keep));
    }
}

void Runner::Predict() {
    if (_verifiedTick >= _newestTick) {
        // Makes PredictedFrame return the verified frame and forces a fresh copy at the next
        // prediction.
        _predictedBase = -1;
        return;
    }
    // While the verified tick has not moved, the prediction simply goes on from where it stands;
    // otherwise it starts over from the verified frame.
    if (_predictedBase != _verifiedTick) {
        if (_predicted == nullptr) {
            _predicted = _pool->Acquire();
        }
        if (_predictedBase >= 0 && _predictedTick > _verifiedTick) {
            ++_rollbacks;
            // Predicted tick 15 over verified tick 12 counts 3 ticks to run again, whether or not
            // the guessed inputs proved right.
            _resimulatedTicks += _predictedTick - _verifiedTick;
        }
        _predicted->CopyFrom(*_verified);
        _predictedTick = _verifiedTick;
        _predictedBase = _verifiedTick;
    }
    while (!_shutDown && _predictedTick < _newestTick) {
        const int32_t tick = _predictedTick + 1;
        GatherInputs(tick, false);
        SimulateTick(_setup, *_predicted, tick, false, _tickInputs);
        _predictedTick = tick;
        // Ticks run again after a rollback are delivered again, so OnTickSimulated can come
        // several times for one tick number.
        Deliver(*_predicted, true);
    }
}

void Runner::Deliver(FrameBase& frame, bool simulated) {
    // The former frame is put back, also after an exception, so CurrentFrame does not keep
    // pointing at a frame whose delivery is over.
    const FrameBase* former = _delivering;
    _delivering = &frame;
    try {
        frame.DeliverEvents(*this);
    } catch (...) {
        _delivering = former;
        throw;
    }
    _delivering = former;
    // An event handler may have shut the runner down, after which no further tick is reported.
    if (simulated && !_shutDown && _params.Callbacks != nullptr) {
        _params.Callbacks->OnTickSimulated(*this, frame);
    }
}

// Called after receiving and after adding a local checksum, since either side's value can be the
// one that completes a comparison.
void Runner::ReportMismatches() {
    for (const ChecksumMismatch& mismatch : _checksums->TakeMismatches()) {
        Log::Error("Runner: peer " + std::to_string(mismatch.RemotePeer) + " diverged at tick " +
                   std::to_string(mismatch.Tick) + " (checksum " + std::to_string(mismatch.RemoteChecksum) +
                   ", ours " + std::to_string(mismatch.LocalChecksum) + ")");
        if (_params.Callbacks != nullptr) {
            _params.Callbacks->OnChecksumError(*this, mismatch);
        }
    }
}

void Runner::Shutdown() {
    if (!_started || _shutDown) {
        return;
    }
    // Set first, so a Shutdown called again from a callback returns at once.
    _shutDown = true;
    // Removed even when the release has to wait; otherwise ShutdownAll, called during a step,
    // would find the same runner first forever.
    internal::RunningRunners::Remove(this);
    if (_stepDepth == 0) {
        Release();
    }
}

void Runner::Release() {
    _released = true;
    // The comparison was built on the pool and the frames came from it, so both go before the pool
    // does.
    _checksums.reset();
    for (std::unique_ptr<FrameBase>* frame : {&_verified, &_predicted}) {
        if (*frame != nullptr) {
            (*frame)->Reset();
            (*frame)->Free();
            frame->reset();
        }
    }
    _pool.reset();
    // Comes last: by now the verified and predicted frames are gone, and PredictedFrame returns
    // null to the callback.
    if (_params.Callbacks != nullptr) {
        _params.Callbacks->OnGameDestroyed(*this);
    }
}

// Null when no runner is running.
Runner* Runner::Default() { return internal::RunningRunners::First(); }

void Runner::ShutdownAll() {
    // One at a time from the list as it stands: a runner's OnGameDestroyed may end others.
    while (Runner* runner = internal::RunningRunners::First()) {
        runner->Shutdown();
    }
}

}  // namespace Lockstep
