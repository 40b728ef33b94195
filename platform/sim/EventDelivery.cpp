/*
 * Raises a frame's events in the order they happened, filtering repeats by hash. Deliver finds or
 * creates the tick's record, reverses the event list through the shared stack, then decides event
 * by event whether to call Raise. A verified frame also settles the record: its hashes go out
 * through the notifications, and the emptied tables return to the pool, where TakeRecord finds
 * them with their capacity kept.
 */
#include "platform/sim/EventDelivery.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/sim/EventBase.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/Log.h"

namespace Lockstep {

namespace {

// Room made ahead in a tick's record for this many events of each type, and in the
// delivery's stack for this many events of a tick, so that delivering allocates nothing in
// play.
constexpr size_t ReservedEventsPerType = 32;
constexpr size_t ReservedEventsPerTick = 1024;

}  // namespace

// A negative count becomes 0, which leaves no tables, so each event then waits for a verified
// frame.
EventDelivery::EventDelivery(int32_t eventTypeCount) : _eventTypeCount(std::max(eventTypeCount, 0)) {
    _stack.reserve(ReservedEventsPerTick);
}

EventDelivery::~EventDelivery() = default;

std::unique_ptr<EventDelivery::Record> EventDelivery::TakeRecord() {
    if (!_recordPool.empty()) {
        std::unique_ptr<Record> record = std::move(_recordPool.back());
        _recordPool.pop_back();
        return record;
    }
    auto record = std::make_unique<Record>();
    record->Tables.resize(static_cast<size_t>(_eventTypeCount));
    for (auto& table : record->Tables) {
        table.reserve(ReservedEventsPerType);
    }
    return record;
}

EventDelivery::RecordList::const_iterator EventDelivery::FindRecord(int32_t tick) const {
    const auto found = std::lower_bound(_records.begin(), _records.end(), tick,
                                        [](const auto& entry, int32_t t) { return entry.first < t; });
    // The search stops at the first tick not below the one sought: with records for 5 and 8,
    // asking for 6 lands on 8, so equality must be checked.
    return found != _records.end() && found->first == tick ? found : _records.end();
}

// An unset callback is skipped, and one that throws a std::exception is logged so that the
// remaining hashes are still reported.
void EventDelivery::Notify(const Notification& notification, int32_t tick, int32_t id, int32_t hash) {
    if (!notification) {
        return;
    }
    try {
        notification(tick, id, hash);
    } catch (const std::exception& error) {
        Log::Error(std::string("an event notification failed: ") + error.what());
    }
}

void EventDelivery::Deliver(FrameBase& frame, GameBase& game) {
    const int32_t tick = frame.Number();
    const bool verified = frame.IsVerified();

    auto found = std::lower_bound(_records.begin(), _records.end(), tick,
                                  [](const auto& entry, int32_t t) { return entry.first < t; });
    if (found == _records.end() || found->first != tick) {
        // Inserting at the lower bound keeps the list ascending, which both binary searches depend
        // on.
        found = _records.emplace(found, tick, TakeRecord());
    }
    Record& record = *found->second;

    // The list runs newest first; the stack turns it round.
    _stack.clear();
    for (EventBase* event = frame.EventsHead(); event != nullptr; event = event->Tail()) {
        event->Tick = tick;
        _stack.push_back(event);
    }

    while (!_stack.empty()) {
        EventBase* event = _stack.back();
        _stack.pop_back();
        bool raise = false;
        const int32_t id = event->Id();
        if (event->Synced() || id < 0 || id >= _eventTypeCount) {
            raise = verified;
        } else {
            auto& table = record.Tables[static_cast<size_t>(id)];
            const int32_t hash = event->GetHashCode();
            auto at = std::lower_bound(table.begin(), table.end(), hash,
                                       [](const std::pair<int32_t, bool>& entry, int32_t h) { return entry.first < h; });
            if (at == table.end() || at->first != hash) {
                // Stored before Raise runs, so an event whose subscriber throws is not raised
                // again by a later simulation. Example: a prediction raises hash 7 and stores it
                // as false; if the verified frame produces 7 too, nothing is raised but the flag
                // turns true, otherwise 7 ends as cancelled.
                at = table.insert(at, {hash, false});
                raise = true;
            }
            if (verified) {
                at->second = true;
            }
        }
        if (!raise) {
            continue;
        }
        try {
            event->Raise(game);
        } catch (const std::exception& error) {
            Log::Error(std::string("an event subscriber failed: ") + error.what());
        }
    }

    if (!verified) {
        return;
    }
    // Found again: a subscriber may have delivered another frame meanwhile.
    const auto at = FindRecord(tick);
    if (at == _records.cend()) {
        return;
    }
    const auto again = _records.begin() + (at - _records.cbegin());
    // Taken out of the list before the callbacks run, so HasRecord is already false for this tick
    // while they execute.
    std::unique_ptr<Record> done = std::move(again->second);
    _records.erase(again);
    for (int32_t id = 0; id < _eventTypeCount; ++id) {
        auto& table = done->Tables[static_cast<size_t>(id)];
        for (const auto& [hash, confirmed] : table) {
            Notify(confirmed ? EventConfirmed : EventCancelled, tick, id, hash);
        }
        table.clear();
    }
    _recordPool.push_back(std::move(done));
}

}  // namespace Lockstep
