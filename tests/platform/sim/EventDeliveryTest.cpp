/*
 * Checks how events raised by a predicted frame are reconciled once the same tick is verified. A
 * frame exposes its events as a linked list, and Deliver raises the ones not yet delivered for
 * that tick. Unsynced events go out with the prediction, synced ones only with the verified frame.
 * The verified frame then settles each hash remembered from the prediction as confirmed or
 * cancelled, and the tick is no longer pending.
 */
#include "platform/sim/EventDelivery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/EventBase.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/GameBase.h"

namespace Lockstep {
namespace {

// An event whose id, synced flag and hash the test chooses.
class Note : public PooledEvent<Note> {
public:
    int32_t Id() const override { return NoteId; }
    bool Synced() const override { return IsSynced; }
    int32_t GetHashCode() const override { return Hash; }
    // Writes "id:hash@tick", such as "1:10@6". Delivered is used without a null check, so it has
    // to be set before the event is raised.
    void Raise(GameBase& game) override {
        EventBase::Raise(game);
        Delivered->push_back(std::to_string(NoteId) + ":" + std::to_string(Hash) + "@" + std::to_string(Tick));
    }
    int32_t NoteId = 0;
    bool IsSynced = false;
    int32_t Hash = 0;
    std::vector<std::string>* Delivered = nullptr;
};

class NoteFrame : public FrameBase {
public:
    NoteFrame() : FrameBase(nullptr) {}
    ~NoteFrame() override { Reset(); }
    EventBase* EventsHead() const override { return _head; }
    void Reset() override {
        for (EventBase* e = _head; e != nullptr;) {
            // The link is read before Release, because a released event belongs to the pool again
            // and may be reused.
            EventBase* next = e->Tail();
            e->Release();
            e = next;
        }
        _head = nullptr;
    }
    void Add(int32_t id, bool synced, int32_t hash, std::vector<std::string>* delivered) {
        // A pooled note may still hold values of an earlier use, so all four fields are set here.
        Note* note = Note::Take();
        note->NoteId = id;
        note->IsSynced = synced;
        note->Hash = hash;
        note->Delivered = delivered;
        // Adding at the head leaves the list in reverse, 3, 2, 1 for the prediction below, yet
        // delivery is expected in the order of the Add calls.
        note->SetTail(_head);
        _head = note;
    }
    uint64_t CalculateChecksum() const override { return 0; }
    std::vector<uint8_t> Serialize() const override { return {}; }
    bool Deserialize(std::span<const uint8_t>) override { return false; }
    std::string DumpFrame() const override { return {}; }

private:
    EventBase* _head = nullptr;
};

TEST(EventDelivery, VerifiedTicksReportEachRememberedHashAsConfirmedOrCancelled) {
    EventDelivery delivery(4);
    std::vector<std::string> delivered, reports;
    delivery.EventConfirmed = [&](int32_t tick, int32_t id, int32_t hash) {
        reports.push_back("confirmed " + std::to_string(tick) + " " + std::to_string(id) + " " + std::to_string(hash));
    };
    delivery.EventCancelled = [&](int32_t tick, int32_t id, int32_t hash) {
        reports.push_back("cancelled " + std::to_string(tick) + " " + std::to_string(id) + " " + std::to_string(hash));
    };
    GameBase game;
    NoteFrame frame;
    frame.SetNumber(6);

    frame.SetVerified(false);
    frame.Add(1, false, 10, &delivered);  // only the prediction raises this one
    frame.Add(2, false, 20, &delivered);
    frame.Add(3, true, 30, &delivered);  // synced: waits for the verified frame
    delivery.Deliver(frame, game);
    frame.Reset();
    EXPECT_EQ(delivered, (std::vector<std::string>{"1:10@6", "2:20@6"}));
    EXPECT_TRUE(reports.empty());

    frame.SetVerified(true);
    frame.Add(2, false, 20, &delivered);
    frame.Add(3, true, 30, &delivered);
    delivery.Deliver(frame, game);
    frame.Reset();
    // Event 2 is not raised a second time, since its hash was remembered from the prediction.
    EXPECT_EQ(delivered, (std::vector<std::string>{"1:10@6", "2:20@6", "3:30@6"}));
    // Event 1 is missing from the verified frame and is cancelled. Event 3 was held back during
    // prediction, so there is no remembered hash to report on.
    EXPECT_EQ(reports, (std::vector<std::string>{"cancelled 6 1 10", "confirmed 6 2 20"}));
    EXPECT_EQ(delivery.PendingTicks(), 0u);

    // The recycled record starts empty: the same hash on a later tick is new again.
    frame.SetNumber(7);
    frame.Add(2, false, 20, &delivered);
    delivery.Deliver(frame, game);
    frame.Reset();
    EXPECT_EQ(delivered.back(), "2:20@7");
}

}  // namespace
}  // namespace Lockstep
