#pragma once
// RoomRelay: the relay of one room on the server, between the members' lockstep runners
// (see platform/sim/RelayTransport.h for what the members see). Plain logic on the
// server's thread: the server hands it what members send and the time, and it answers
// through its Output.
//
// Start. Begin (called when the room's update holds "START") fixes the members, in join
// order, and the number of slots (the room's maximum). Each member then sends a start
// request with its runtime and deterministic configurations. Once every member still
// present has asked, the relay takes the master's (the present member with the lowest
// actor number) configurations, refuses each member whose deterministic configuration
// differs ("ConfigMismatch": it gets no slot), gives the others slots in join order, and
// sends each of them the master's configurations, the slot map and its own slot. A request
// before Begin is refused ("NotStarted"), one after the start or a second one
// ("AlreadyStarted"), one from somebody else ("NotAMember").
//
// Ticks. Each slotted member sends its slot's input of each tick, from tick 1 on. The relay
// closes the oldest open tick once every member it waits for has sent its input, and sends
// the whole set to every slotted member still present: per slot the member's input, the
// empty input (flags 0) for a member it did not wait for that sent none, PlayerNotPresent
// for a slot nobody holds or whose member has left. A member whose input is more than the
// grace time late is not waited for: the tick closes without it, and so do the next ones
// until an input of its own arrives for a tick that is still open: it is waited for again
// from that tick on. The grace time counts from the tick's first input, or from when the
// tick became the oldest open one if that is later: a member that sends ahead of the
// others does not shorten the time they have. A tick closes only once some input for it
// has arrived.
//
// The window: inputs are taken for the ticks from the oldest open one to the window's end,
// as many ticks as a runner of the start's deterministic configuration sends ahead (its
// prediction window and input delay; MaxTicksAhead when the configuration does not read as
// one, and never more). Inputs for closed ticks are dropped (a member that was late sends
// them). Inputs past the window ("TooFarAhead"), for another member's slot
// ("NotYourSlot"), from somebody without a slot ("NotAMember"), over the size bounds
// ("InputTooLarge"), a second input for the same tick ("AlreadySent") and inputs the room
// may not hold any more of ("TooMuchHeld": Output::MayHold said no) are refused: the
// relay tells its Output, holds nothing of them and moves no tick. What it holds of a
// member's inputs for open ticks is HeldBytes (the bytes and player data of each).
//
// Checksum reports of a slotted member go to every other slotted member present.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/PlayerInputTable.h"
#include "platform/sim/RelayTransport.h"

namespace Rooms {

class RoomRelay {
public:
    struct Settings {
        int64_t GraceMicroseconds = 250'000;
        // The widest window (see above).
        int32_t MaxTicksAhead = 256;
        size_t MaxInputBytes = 1024;
        // A player record of at most 8192 bytes and its 4-byte actor number.
        size_t MaxPlayerDataBytes = 8196;
    };

    class Output {
    public:
        virtual ~Output() = default;
        virtual void Started(int32_t actor, const Lockstep::RelayStart& start) = 0;
        virtual void Refused(int32_t actor, std::string_view reason) = 0;
        // A closed tick for the recipients, with the arrival time of each input it carries
        // from a member (none for the inputs the relay filled in).
        virtual void TickClosed(std::span<const int32_t> recipients, const Lockstep::TickSet& set,
                                std::span<const int64_t> arrivals) = 0;
        virtual void ChecksumReported(std::span<const int32_t> recipients, int32_t actor, int32_t tick,
                                      uint64_t checksum) = 0;
        // An input of the member refused by a rule above (the rule's name).
        virtual void InputRefused(int32_t actor, std::string_view reason) = 0;
        // Whether the room may hold `bytes` more of the member's inputs beside what it holds.
        virtual bool MayHold(int32_t actor, size_t bytes) {
            (void)actor;
            (void)bytes;
            return true;
        }
    };

    RoomRelay(Settings settings, Output& output);

    bool Begun() const { return _phase != Phase::Waiting; }
    bool Running() const { return _phase == Phase::Running; }
    // The oldest tick not closed yet.
    int32_t NextTick() const { return _next; }
    // How many ticks the window holds (0 before the start).
    int32_t Window() const { return static_cast<int32_t>(_rows.size()); }
    // The bytes and player data of the member's inputs for open ticks; of everybody's.
    size_t HeldBytes(int32_t actor) const;
    size_t HeldBytes() const { return _held; }

    void Begin(std::vector<int32_t> membersInJoinOrder, int32_t slots);
    void StartRequest(int32_t actor, std::vector<uint8_t> runtimeConfig, std::vector<uint8_t> deterministicConfig);
    void Input(int32_t actor, int32_t slot, int32_t tick, Lockstep::PlayerInput input, int64_t now);
    void Checksum(int32_t actor, int32_t tick, uint64_t checksum);
    void MemberLeft(int32_t actor, int64_t now);
    // Closes what the passing of time closes.
    void Update(int64_t now);
    // When Update next has something to close, if ever.
    std::optional<int64_t> NextDeadline() const;

private:
    enum class Phase { Waiting, Starting, Running };

    struct Member {
        int32_t Actor = 0;
        bool Present = true;
        bool Requested = false;
        std::vector<uint8_t> RuntimeConfig;
        std::vector<uint8_t> DeterministicConfig;
        int32_t Slot = -1;
        // The member is waited for in the ticks from this one on; after it was late, from
        // the first tick still open that an input of its own arrives for.
        int32_t WaitedFrom = 1;
        size_t Held = 0;
    };
    // One open tick: the inputs that arrived, by slot.
    struct Row {
        std::vector<Lockstep::PlayerInput> Inputs;
        std::vector<int64_t> Arrivals;
        std::vector<bool> Arrived;
        std::optional<int64_t> FirstArrival;
    };

    Member* Find(int32_t actor);
    const Member* Find(int32_t actor) const;
    void TryStart();
    // The rule the input breaks, or empty.
    std::string_view Refusal(const Member* member, int32_t slot, int32_t tick, const Lockstep::PlayerInput& input);
    void TryClose(int64_t now);
    void Close(int64_t now);
    // When the oldest open tick stops waiting for late members (it has an input).
    int64_t GraceEnd(const Row& row) const;
    Row& RowOf(int32_t tick) { return _rows[static_cast<size_t>(tick) % _rows.size()]; }
    const Row& RowOf(int32_t tick) const { return _rows[static_cast<size_t>(tick) % _rows.size()]; }
    // Whether the oldest open tick still waits for some member's input.
    bool Waiting() const;
    void RefreshRecipients();

    Settings _settings;
    Output& _output;
    Phase _phase = Phase::Waiting;
    std::vector<Member> _members;
    // The member index holding each slot (-1: nobody).
    std::vector<int32_t> _slotMember;
    int32_t _slots = 0;
    int32_t _next = 1;
    // When the oldest open tick became the oldest (its predecessor closed).
    int64_t _openedAt = 0;
    size_t _held = 0;
    std::vector<Row> _rows;
    // Reused for every closed tick.
    Lockstep::TickSet _set;
    std::vector<int64_t> _arrivals;
    std::vector<int32_t> _recipients;
    std::vector<int32_t> _others;
};

}  // namespace Rooms
