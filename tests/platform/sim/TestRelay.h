#pragma once
// TestRelay: a relay in the test's hands for relayed runners. Members' inputs and checksum
// reports collect here; the test decides when ticks close: CloseComplete closes every tick
// whose present members have all sent their input (as the room service's relay does while
// it waits for everybody), CloseNext closes the next tick with what has arrived, giving the
// empty input to a member that sent none (as it does once it stops waiting). Hold keeps a
// member's inputs on their way (a slow link) until Release; inputs of closed ticks are
// dropped. Slot s is held by actor s + 1.

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sim/InputFlags.h"
#include "platform/sim/RelayTransport.h"

namespace Lockstep::Testing {

class TestRelay {
public:
    explicit TestRelay(int32_t slots) : _present(static_cast<size_t>(slots), true) {
        for (int32_t slot = 0; slot < slots; ++slot) {
            _members.push_back(std::make_unique<Endpoint>(*this, slot));
        }
    }

    RelayTransport& Member(int32_t slot) { return *_members[static_cast<size_t>(slot)]; }
    std::vector<int32_t> Actors() const {
        std::vector<int32_t> actors;
        for (size_t slot = 0; slot < _members.size(); ++slot) {
            actors.push_back(static_cast<int32_t>(slot) + 1);
        }
        return actors;
    }

    int32_t Closed() const { return _closed; }
    // The newest tick the slot has sent an input for (0: none).
    int32_t NewestSent(int32_t slot) const {
        const auto found = _newestSent.find(slot);
        return found == _newestSent.end() ? 0 : found->second;
    }

    void CloseComplete() {
        while (true) {
            for (size_t slot = 0; slot < _present.size(); ++slot) {
                if (_present[slot] && !_inputs.count({static_cast<int32_t>(slot), _closed + 1})) {
                    return;
                }
            }
            CloseNext();
        }
    }
    void CloseNext() {
        TickSet set;
        set.Tick = ++_closed;
        for (size_t slot = 0; slot < _present.size(); ++slot) {
            auto found = _inputs.find({static_cast<int32_t>(slot), set.Tick});
            if (!_present[slot]) {
                set.Inputs.push_back(PlayerInput{{}, InputFlags::PlayerNotPresent, {}});
            } else if (found != _inputs.end()) {
                set.Inputs.push_back(found->second);
            } else {
                set.Inputs.push_back(PlayerInput{});
            }
        }
        for (size_t slot = 0; slot < _present.size(); ++slot) {
            if (_present[slot]) {
                _members[slot]->Sets.push_back(set);
            }
        }
    }
    void Hold(int32_t slot) { _held[slot]; }
    void Release(int32_t slot) {
        for (const auto& [tick, input] : _held[slot]) {
            Store(slot, tick, input);
        }
        _held.erase(slot);
    }
    // The member is gone: it reads not present in the ticks closed from now on.
    void Leave(int32_t slot) { _present[static_cast<size_t>(slot)] = false; }

private:
    class Endpoint final : public RelayTransport {
    public:
        Endpoint(TestRelay& relay, int32_t slot) : _relay(relay), _slot(slot) {}
        int32_t ActorNumber() const override { return _slot + 1; }
        void SendInput(int32_t slot, int32_t tick, const PlayerInput& input) override {
            if (slot != _slot) {
                return;
            }
            _relay._newestSent[slot] = std::max(_relay._newestSent[slot], tick);
            const auto held = _relay._held.find(slot);
            if (held != _relay._held.end()) {
                held->second.emplace_back(tick, input);
            } else {
                _relay.Store(slot, tick, input);
            }
        }
        void SendChecksum(int32_t tick, uint64_t checksum) override {
            for (auto& member : _relay._members) {
                if (member.get() != this) {
                    member->Checksums.push_back({ActorNumber(), tick, checksum});
                }
            }
        }
        bool ReceiveTickSet(TickSet& set) override {
            if (Sets.empty()) {
                return false;
            }
            set = std::move(Sets.front());
            Sets.pop_front();
            return true;
        }
        std::optional<RelayedChecksum> ReceiveChecksum() override {
            if (Checksums.empty()) {
                return std::nullopt;
            }
            RelayedChecksum report = Checksums.front();
            Checksums.pop_front();
            return report;
        }

        std::deque<TickSet> Sets;
        std::deque<RelayedChecksum> Checksums;

    private:
        TestRelay& _relay;
        int32_t _slot;
    };

    void Store(int32_t slot, int32_t tick, const PlayerInput& input) {
        if (tick > _closed) {
            _inputs.emplace(std::make_pair(slot, tick), input);
        }
    }

    std::vector<std::unique_ptr<Endpoint>> _members;
    std::map<int32_t, std::vector<std::pair<int32_t, PlayerInput>>> _held;
    std::vector<bool> _present;
    std::map<std::pair<int32_t, int32_t>, PlayerInput> _inputs;  // (slot, tick)
    std::map<int32_t, int32_t> _newestSent;
    int32_t _closed = 0;
};

}  // namespace Lockstep::Testing
