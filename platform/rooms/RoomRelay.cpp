/*
 * Turns the members' start requests and inputs into one ordered series of closed ticks, handed to
 * an Output. Begin, StartRequest and MemberLeft lead to TryStart, which gives out the slots and
 * sizes a ring of rows indexed by tick modulo its length. From then on Input fills rows, and
 * Input, MemberLeft and Update all end in TryClose, which calls Close for as long as the oldest
 * tick is ready. It has no clock of its own: time comes in as `now`, which must come from one
 * clock in microseconds across all calls.
 */
#include "platform/rooms/RoomRelay.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/sim/DeterministicConfig.h"
#include "platform/sim/InputFlags.h"

namespace Rooms {

namespace {

// The largest tick number: no open tick reaches it, so Waiting passes the member over, and the
// std::min in Input replaces it with the tick of the member's next accepted input.
constexpr int32_t NotWaited = std::numeric_limits<int32_t>::max();
// An input's buffer of more than this is let go once its tick closed, so that a member's
// large inputs leave nothing behind; a runner's inputs are far smaller and reuse theirs.
constexpr size_t KeptInputCapacity = 256;

// Input adds this measure to the held counts and Close subtracts it, so both must measure alike or
// the counts drift.
size_t InputBytes(const Lockstep::PlayerInput& input) {
    return input.Bytes.size() + (input.Payload ? input.Payload->size() : 0);
}

}  // namespace

RoomRelay::RoomRelay(Settings settings, Output& output) : _settings(settings), _output(output) {}

const RoomRelay::Member* RoomRelay::Find(int32_t actor) const {
    const auto found = std::find_if(_members.begin(), _members.end(), [&](const Member& m) { return m.Actor == actor; });
    return found != _members.end() ? &*found : nullptr;
}

RoomRelay::Member* RoomRelay::Find(int32_t actor) { return const_cast<Member*>(std::as_const(*this).Find(actor)); }

// A member that left still counts here until the ticks it had sent inputs for are closed.
size_t RoomRelay::HeldBytes(int32_t actor) const {
    const Member* member = Find(actor);
    return member != nullptr ? member->Held : 0;
}

// Only the first call counts; a later one leaves the members and slots as they are.
void RoomRelay::Begin(std::vector<int32_t> membersInJoinOrder, int32_t slots) {
    if (_phase != Phase::Waiting) {
        return;
    }
    _phase = Phase::Starting;
    _slots = slots;
    for (int32_t actor : membersInJoinOrder) {
        Member member;
        member.Actor = actor;
        _members.push_back(std::move(member));
    }
}

// A member that left, or was turned away at the start, is no longer present and hears "NotAMember"
// if it asks again.
void RoomRelay::StartRequest(int32_t actor, std::vector<uint8_t> runtimeConfig, std::vector<uint8_t> deterministicConfig) {
    if (_phase == Phase::Waiting) {
        _output.Refused(actor, "NotStarted");
        return;
    }
    Member* member = Find(actor);
    if (member == nullptr || !member->Present) {
        _output.Refused(actor, "NotAMember");
        return;
    }
    if (_phase == Phase::Running || member->Requested) {
        _output.Refused(actor, "AlreadyStarted");
        return;
    }
    member->Requested = true;
    // Each member's configurations are kept, since who is master is settled only at the start: the
    // lowest actor may leave before then.
    member->RuntimeConfig = std::move(runtimeConfig);
    member->DeterministicConfig = std::move(deterministicConfig);
    TryStart();
}

// Runs after each request and each departure before the start, because the member that leaves may
// be the last one the others were waiting for.
void RoomRelay::TryStart() {
    const Member* master = nullptr;
    for (const Member& member : _members) {
        if (!member.Present) {
            continue;
        }
        if (!member.Requested) {
            return;
        }
        if (master == nullptr || member.Actor < master->Actor) {
            master = &member;
        }
    }
    if (master == nullptr) {
        return;
    }
    Lockstep::RelayStart start;
    start.RuntimeConfig = master->RuntimeConfig;
    start.DeterministicConfig = master->DeterministicConfig;
    start.Actors.assign(static_cast<size_t>(_slots), -1);
    // Holds indices into _members, so that list must not be reordered or shortened once the slots
    // are given.
    _slotMember.assign(static_cast<size_t>(_slots), -1);
    int32_t slot = 0;
    for (size_t i = 0; i < _members.size(); ++i) {
        Member& member = _members[i];
        if (!member.Present) {
            continue;
        }
        // A refused member uses up no slot. With actors 4, 2, 7 in join order, actor 2 is master;
        // if 4's configuration differs, 2 gets slot 0 and 7 gets slot 1. A member for whom no slot
        // is left is refused in the same way.
        if (member.DeterministicConfig != master->DeterministicConfig || slot >= _slots) {
            member.Present = false;
            _output.Refused(member.Actor, "ConfigMismatch");
            continue;
        }
        member.Slot = slot;
        start.Actors[static_cast<size_t>(slot)] = member.Actor;
        _slotMember[static_cast<size_t>(slot)] = static_cast<int32_t>(i);
        ++slot;
    }
    _phase = Phase::Running;
    // The window: what a runner of the configuration sends ahead of the newest closed tick.
    int32_t window = _settings.MaxTicksAhead;
    if (const std::optional<Lockstep::DeterministicConfig> config =
            Lockstep::DeterministicConfig::FromBytes(master->DeterministicConfig)) {
        // A prediction window of 8 and an input delay of 2 give 10 rows, if MaxTicksAhead is not
        // lower.
        window = std::min(window, std::max(config->PredictionWindow, 0) + std::max(config->InputDelay, 0));
    }
    // At least one row, since RowOf divides by the number of rows.
    _rows.resize(static_cast<size_t>(std::max(window, 1)));
    for (Row& row : _rows) {
        row.Inputs.resize(static_cast<size_t>(_slots));
        row.Arrivals.assign(static_cast<size_t>(_slots), 0);
        row.Arrived.assign(static_cast<size_t>(_slots), false);
    }
    _set.Inputs.resize(static_cast<size_t>(_slots));
    RefreshRecipients();
    // Sent last, when the rows and recipients are in place. One RelayStart serves everybody, with
    // only Slot changed between sends.
    for (const Member& member : _members) {
        if (member.Slot >= 0) {
            start.Slot = member.Slot;
            _output.Started(member.Actor, start);
        }
    }
}

// Must run after each change of a member's Slot or Present: TickClosed, Checksum and TryClose go
// by this list.
void RoomRelay::RefreshRecipients() {
    _recipients.clear();
    for (const Member& member : _members) {
        if (member.Slot >= 0 && member.Present) {
            _recipients.push_back(member.Actor);
        }
    }
}

std::string_view RoomRelay::Refusal(const Member* member, int32_t slot, int32_t tick,
                                    const Lockstep::PlayerInput& input) {
    if (member == nullptr || !member->Present || member->Slot < 0) {
        return "NotAMember";
    }
    if (member->Slot != slot) {
        return "NotYourSlot";
    }
    // Input has already dropped the member's closed ticks, so this leaves exactly one tick per
    // row. With 10 rows and tick 5 the oldest open, 14 is taken and 15 refused, as 15 would land
    // in the row of tick 5.
    if (int64_t{tick} - _next >= static_cast<int64_t>(_rows.size())) {
        return "TooFarAhead";
    }
    if (input.Bytes.size() > _settings.MaxInputBytes ||
        (input.Payload && input.Payload->size() > _settings.MaxPlayerDataBytes)) {
        return "InputTooLarge";
    }
    if (RowOf(tick).Arrived[static_cast<size_t>(slot)]) {
        return "AlreadySent";
    }
    // Asked last, so the Output is consulted only about an input that passes the other rules.
    if (!_output.MayHold(member->Actor, InputBytes(input))) {
        return "TooMuchHeld";
    }
    return {};
}

void RoomRelay::Input(int32_t actor, int32_t slot, int32_t tick, Lockstep::PlayerInput input, int64_t now) {
    if (_phase != Phase::Running) {
        return;
    }
    Member* member = Find(actor);
    // A member that was late sends inputs for ticks closed without it: no fault of its own.
    if (member != nullptr && member->Present && member->Slot == slot && tick < _next) {
        return;
    }
    if (const std::string_view refusal = Refusal(member, slot, tick, input); !refusal.empty()) {
        _output.InputRefused(actor, refusal);
        return;
    }
    Row& row = RowOf(tick);
    const auto index = static_cast<size_t>(slot);
    const size_t bytes = InputBytes(input);
    member->Held += bytes;
    _held += bytes;
    // Copied rather than moved, so that the row's own buffer is used again.
    row.Inputs[index].Bytes.assign(input.Bytes.begin(), input.Bytes.end());
    row.Inputs[index].Flags = input.Flags;
    row.Inputs[index].Payload = std::move(input.Payload);
    row.Arrived[index] = true;
    row.Arrivals[index] = now;
    if (!row.FirstArrival) {
        row.FirstArrival = now;
    }
    // Brings back a member that was late: if tick 10 is the oldest open and its input is for 12,
    // it is waited for from 12 on, while 10 and 11 can close without it. For a member already
    // waited for, nothing changes.
    member->WaitedFrom = std::min(member->WaitedFrom, tick);
    TryClose(now);
}

void RoomRelay::Checksum(int32_t actor, int32_t tick, uint64_t checksum) {
    const Member* member = _phase == Phase::Running ? Find(actor) : nullptr;
    if (member == nullptr || member->Slot < 0 || !member->Present) {
        return;
    }
    _others.clear();
    for (int32_t recipient : _recipients) {
        if (recipient != actor) {
            _others.push_back(recipient);
        }
    }
    _output.ChecksumReported(_others, actor, tick, checksum);
}

void RoomRelay::MemberLeft(int32_t actor, int64_t now) {
    Member* member = Find(actor);
    if (member == nullptr || !member->Present) {
        return;
    }
    // Present does not turn true again, so a member that left stays out of this relay.
    member->Present = false;
    if (_phase == Phase::Starting) {
        TryStart();
    } else if (_phase == Phase::Running) {
        // Before TryClose, so that the ticks this departure lets close are not addressed to the
        // member that left.
        RefreshRecipients();
        TryClose(now);
    }
}

void RoomRelay::Update(int64_t now) {
    if (_phase == Phase::Running) {
        TryClose(now);
    }
}

bool RoomRelay::Waiting() const {
    const Row& row = RowOf(_next);
    for (int32_t slot = 0; slot < _slots; ++slot) {
        const int32_t index = _slotMember[static_cast<size_t>(slot)];
        if (index < 0) {
            continue;
        }
        const Member& member = _members[static_cast<size_t>(index)];
        // An input that is not there holds the tick only if its member is present and waited for
        // at this tick.
        if (member.Present && _next >= member.WaitedFrom && !row.Arrived[static_cast<size_t>(slot)]) {
            return true;
        }
    }
    return false;
}

// Nothing is due without a recipient or before the oldest tick's first input, as time alone then
// closes no tick.
std::optional<int64_t> RoomRelay::NextDeadline() const {
    if (_phase != Phase::Running || _recipients.empty()) {
        return std::nullopt;
    }
    const Row& row = RowOf(_next);
    if (!row.FirstArrival) {
        return std::nullopt;
    }
    return GraceEnd(row);
}

// The row must have a first arrival. With a grace of 250,000, a first input at 1,000,000 and the
// tick becoming the oldest at 1,100,000, the wait ends at 1,350,000.
int64_t RoomRelay::GraceEnd(const Row& row) const {
    return std::max(*row.FirstArrival, _openedAt) + _settings.GraceMicroseconds;
}

void RoomRelay::TryClose(int64_t now) {
    // One call may close several ticks, since inputs sent ahead may already complete the next
    // ones. Once nobody is left to receive, ticks stop closing.
    while (!_recipients.empty()) {
        const Row& row = RowOf(_next);
        if (!row.FirstArrival) {
            return;
        }
        if (Waiting()) {
            if (now < GraceEnd(row)) {
                return;
            }
            // The late members are not waited for until an input of theirs is in time again.
            for (int32_t slot = 0; slot < _slots; ++slot) {
                const int32_t index = _slotMember[static_cast<size_t>(slot)];
                if (index >= 0 && !row.Arrived[static_cast<size_t>(slot)]) {
                    _members[static_cast<size_t>(index)].WaitedFrom = NotWaited;
                }
            }
        }
        Close(now);
    }
}

void RoomRelay::Close(int64_t now) {
    Row& row = RowOf(_next);
    _set.Tick = _next;
    _arrivals.clear();
    for (int32_t slot = 0; slot < _slots; ++slot) {
        const auto index = static_cast<size_t>(slot);
        const int32_t member = _slotMember[index];
        Lockstep::PlayerInput& out = _set.Inputs[index];
        // The set is reused, so the previous tick's player data must go before this tick's is
        // filled in.
        out.Payload.reset();
        if (member < 0 || !_members[static_cast<size_t>(member)].Present) {
            out.Bytes.clear();
            out.Flags = Lockstep::InputFlags::PlayerNotPresent;
        } else if (row.Arrived[index]) {
            Member& holder = _members[static_cast<size_t>(member)];
            const size_t bytes = InputBytes(row.Inputs[index]);
            holder.Held -= bytes;
            _held -= bytes;
            // Hands the input over without a copy and leaves the row the buffer of the slot's
            // previous set.
            std::swap(out.Bytes, row.Inputs[index].Bytes);
            out.Flags = row.Inputs[index].Flags;
            out.Payload = std::move(row.Inputs[index].Payload);
            _arrivals.push_back(row.Arrivals[index]);
        } else {
            out.Bytes.clear();
            out.Flags = Lockstep::InputFlags::None;
        }
        if (row.Arrived[index] && (member < 0 || !_members[static_cast<size_t>(member)].Present)) {
            // The input of a member that left before its tick closed.
            const size_t bytes = InputBytes(row.Inputs[index]);
            _held -= bytes;
            if (member >= 0) {
                _members[static_cast<size_t>(member)].Held -= bytes;
            }
        }
        // The row must be left empty, because it next serves the tick one full window later.
        row.Arrived[index] = false;
        row.Inputs[index].Payload.reset();
        if (row.Inputs[index].Bytes.capacity() > KeptInputCapacity) {
            std::vector<uint8_t>().swap(row.Inputs[index].Bytes);
        }
    }
    row.FirstArrival.reset();
    ++_next;
    _openedAt = now;
    // Called after _next has moved on, so NextTick already answers the following tick. The set and
    // both lists are overwritten later, so an Output that needs them beyond this call must copy
    // them.
    _output.TickClosed(_recipients, _set, _arrivals);
}

}  // namespace Rooms
