#pragma once
// EventDelivery: hands the events a simulated frame raised to the presentation, by the rules
// that keep prediction invisible:
//   - synced events are raised only from a verified frame (every input of its tick
//     confirmed), once per raise; those of predicted frames are never raised;
//   - other events are raised at the first simulation of their tick that raises them
//     (predicted or verified); a later simulation of the same tick that raises an event of
//     the same Id and hash does not raise it again.
// A delivery record per tick remembers the hashes of the non-synced events raised so far
// (one table per event Id) and whether the verified frame raised them too. When the tick's
// verified frame has been delivered, every remembered hash is reported as confirmed (the
// verified frame raised it) or cancelled (only a prediction did), and the record is
// recycled.
//
// Events of one frame are raised oldest first, each with Tick set to the frame's number. A
// failing event (its subscribers throw) is logged and the frame's other events are still
// delivered. One delivery serves all the frames of one simulation (the runner's frames
// share it); it is used by one thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Lockstep {

class EventBase;
class FrameBase;
class GameBase;

class EventDelivery {
public:
    using Notification = std::function<void(int32_t tick, int32_t id, int32_t hash)>;

    // Events have Ids 0..eventTypeCount-1; an event with an Id outside is delivered like a
    // synced one (it cannot be remembered).
    explicit EventDelivery(int32_t eventTypeCount);
    ~EventDelivery();
    EventDelivery(const EventDelivery&) = delete;
    EventDelivery& operator=(const EventDelivery&) = delete;

    int32_t EventTypeCount() const { return _eventTypeCount; }

    // Delivers the frame's events (FrameBase::EventsHead) by the rules above; the frame's
    // IsVerified says whether it is verified or predicted.
    void Deliver(FrameBase& frame, GameBase& game);

    // Ticks delivered but not yet verified, that is, with a delivery record.
    size_t PendingTicks() const { return _records.size(); }
    bool HasRecord(int32_t tick) const { return FindRecord(tick) != _records.end(); }

    // Told for every remembered hash when the tick's verified frame has been delivered.
    Notification EventConfirmed;
    Notification EventCancelled;

private:
    // One table per event Id: the hashes raised so far, sorted, each with its confirmed flag.
    struct Record {
        std::vector<std::vector<std::pair<int32_t, bool>>> Tables;
    };

    std::unique_ptr<Record> TakeRecord();
    void Notify(const Notification& notification, int32_t tick, int32_t id, int32_t hash);

    int32_t _eventTypeCount;
    // The records by tick, ascending (a few ticks at a time: a sorted list that keeps its
    // room allocates nothing once warm).
    using RecordList = std::vector<std::pair<int32_t, std::unique_ptr<Record>>>;
    RecordList::const_iterator FindRecord(int32_t tick) const;

    RecordList _records;
    std::vector<std::unique_ptr<Record>> _recordPool;
    std::vector<EventBase*> _stack;
};

}  // namespace Lockstep
