#pragma once
// A small game for the runner's tests: each tick every player's input (one byte) is mixed
// into a running tally, player data is recorded with the tick that took it in, and the
// tally system raises two events per tick: a synced one and a non-synced one whose hash is
// the inputs' sum (so a misprediction changes it).

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/Crc64.h"
#include "platform/sim/EventBase.h"
#include "platform/sim/EventDelivery.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/InputProvider.h"
#include "platform/sim/SimulationSetup.h"
#include "platform/sim/SystemBase.h"

namespace Lockstep::Testing {

constexpr int32_t TallyPlayers = 8;

struct TallyState {
    uint64_t Tally = 0;
    int32_t Inputs[TallyPlayers] = {};
    int32_t Flags[TallyPlayers] = {};
    // The tick at which each player's data was taken in, the low byte of the actor number
    // at its end, and its length.
    int32_t DataTick[TallyPlayers] = {};
    int32_t DataActor[TallyPlayers] = {};
    int32_t DataSize[TallyPlayers] = {};
};

// An event with a chosen synced flag and hash; OnRaised sees each delivery.
class TallyEvent : public PooledEvent<TallyEvent> {
public:
    int32_t Id() const override { return IsSynced ? 1 : 0; }
    bool Synced() const override { return IsSynced; }
    int32_t GetHashCode() const override { return Hash; }
    void Raise(GameBase& game) override {
        EventBase::Raise(game);
        if (OnRaised) {
            OnRaised(*this, game);
        }
    }
    bool IsSynced = false;
    int32_t Hash = 0;
    static inline std::function<void(TallyEvent&, GameBase&)> OnRaised;
};

class TallyFrame : public FrameBase {
public:
    TallyFrame(std::shared_ptr<FrameContext> context, std::shared_ptr<EventDelivery> delivery)
        : FrameBase(std::move(context)), _delivery(std::move(delivery)) {}
    ~TallyFrame() override { Reset(); }

    TallyState State;
    std::vector<std::vector<uint8_t>> Payloads = std::vector<std::vector<uint8_t>>(TallyPlayers);

    void AddEvent(TallyEvent* event) {
        event->SetTail(_events);
        _events = event;
    }
    EventBase* EventsHead() const override { return _events; }
    void DeliverEvents(GameBase& game) override { _delivery->Deliver(*this, game); }
    void Reset() override {
        for (EventBase* event = _events; event != nullptr;) {
            EventBase* next = event->Tail();
            event->Release();
            event = next;
        }
        _events = nullptr;
    }
    void CopyFrom(const FrameBase& other) override {
        FrameBase::CopyFrom(other);
        State = static_cast<const TallyFrame&>(other).State;
    }
    void UpdatePlayerData() override {
        for (int32_t p = 0; p < TallyPlayers; ++p) {
            if (!Payloads[static_cast<size_t>(p)].empty()) {
                const std::vector<uint8_t>& payload = Payloads[static_cast<size_t>(p)];
                State.DataTick[p] = Number();
                State.DataActor[p] = payload[payload.size() - 4];
                State.DataSize[p] = static_cast<int32_t>(payload.size());
                Payloads[static_cast<size_t>(p)].clear();
            }
        }
    }
    uint64_t CalculateChecksum() const override { return Crc64::Compute(&State, sizeof(State)); }
    std::vector<uint8_t> Serialize() const override {
        std::vector<uint8_t> bytes(sizeof(State));
        std::memcpy(bytes.data(), &State, sizeof(State));
        return bytes;
    }
    bool Deserialize(std::span<const uint8_t> bytes) override {
        if (bytes.size() != sizeof(State)) {
            return false;
        }
        std::memcpy(&State, bytes.data(), sizeof(State));
        return true;
    }
    std::string DumpFrame() const override {
        return "Tally " + std::to_string(State.Tally) + " at tick " + std::to_string(Number());
    }

private:
    std::shared_ptr<EventDelivery> _delivery;
    EventBase* _events = nullptr;
};

// Mixes the inputs into the tally and raises the two events. With Perturb set, it adds 1 to
// the tally once, at tick PerturbTick (a peer whose state drifts).
class TallySystem : public SystemBase {
public:
    void Update(FrameBase& base) override {
        auto& frame = static_cast<TallyFrame&>(base);
        int32_t sum = 0;
        for (int32_t p = 0; p < TallyPlayers; ++p) {
            frame.State.Tally = frame.State.Tally * 31 + static_cast<uint64_t>(frame.State.Inputs[p]) + 7;
            sum += frame.State.Inputs[p];
        }
        if (PerturbTick > 0 && frame.Number() == PerturbTick) {
            frame.State.Tally += 1;
        }
        for (bool synced : {true, false}) {
            TallyEvent* event = TallyEvent::Take();
            event->IsSynced = synced;
            event->Hash = sum;
            frame.AddEvent(event);
        }
    }
    int32_t PerturbTick = 0;
};

inline SimulationSetup TallySetup(std::shared_ptr<TallySystem> system = std::make_shared<TallySystem>()) {
    SimulationSetup setup;
    setup.Systems = std::make_shared<const Simulator>(std::vector<std::shared_ptr<SystemBase>>{std::move(system)});
    auto context = std::make_shared<FrameContext>();
    setup.CreateFrame = [context](const std::shared_ptr<EventDelivery>& delivery) {
        return std::make_unique<TallyFrame>(context, delivery);
    };
    setup.SetPlayerInput = [](FrameBase& frame, int32_t player, std::span<const uint8_t> bytes, int32_t flags) {
        auto& tally = static_cast<TallyFrame&>(frame);
        tally.State.Inputs[player] = bytes.empty() ? 0 : bytes[0];
        tally.State.Flags[player] = flags;
    };
    setup.SetPlayerPayload = [](FrameBase& frame, int32_t player, const std::vector<uint8_t>& payload, int32_t) {
        static_cast<TallyFrame&>(frame).Payloads[static_cast<size_t>(player)] = payload;
    };
    setup.EventTypeCount = 2;
    setup.MaxPlayers = TallyPlayers;
    return setup;
}

// The input of player p for its n-th poll: (p * 37 + n * 11) % 251 + 1, repeatable. Counts
// the polls.
class ScriptedInput : public InputProvider {
public:
    void PollInput(int32_t player, PolledInput& polled) override {
        const int32_t n = ++Polls[static_cast<size_t>(player)];
        polled.Bytes.assign(1, static_cast<uint8_t>((player * 37 + n * 11) % 251 + 1));
        polled.Flags = 1;
    }
    std::vector<int32_t> Polls = std::vector<int32_t>(TallyPlayers);
};

inline const TallyFrame& Tally(const FrameBase* frame) { return static_cast<const TallyFrame&>(*frame); }

}  // namespace Lockstep::Testing
