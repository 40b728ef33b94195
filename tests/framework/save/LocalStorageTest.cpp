/*
 * Exercises the change-recording side of local saving: a storage that notes pushes and removals,
 * the manager that holds such notes back while local saving is off, the two queue classes
 * underneath and the dispatcher that hands records to listeners. The storage tests use an
 * in-memory storage and Drain() to look at the records themselves, and reset the shared manager
 * around each test. The queue and dispatcher tests need no fixture, since they work on objects of
 * their own.
 */
#include <gtest/gtest.h>
#include <deque>

#include <memory>
#include <string>
#include <vector>

#include "framework/save/SaveChangesDispatcher.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/framework/save/MemoryStorage.h"

using namespace SaveTests;

namespace {

// SetCount goes through SetProperty, which is how a changed property reaches the storage the
// object is assigned to.
class Thing : public SaveObject {
public:
    void SetCount(int v) { SetProperty("Count", v); }
    static void Reflect(TypeBuilder<Thing>& t) { t.Name("SaveTests", "Thing").Base<SaveObject>().Constructor<>(); }
};

class StorageListener : public IStorage {
public:
    // Only the numeric value of the operation is kept, so the expected lists below are plain
    // integers.
    void NotifyChanges(const SaveChangesInfo& change) override { seen.push_back(static_cast<int>(change.Operation())); }
    std::vector<int> seen;
};

// Frames of 0.25 s, so change stamps differ from frame to frame.
class LocalStorageTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        RegisterSaveModule();
        SaveManager::Instance().Reset();
        // Made after the reset, since it is registered with the manager. The manager owns it and
        // the fixture only borrows the pointer.
        storage = NewStorage();
    }
    void TearDown() override {
        SaveManager::Instance().Reset();
        UpdateLoopTest::TearDown();
    }
    MemoryStorage* storage = nullptr;
};

}  // namespace

TEST_F(LocalStorageTest, ADisabledStorageDropsChanges) {
    storage->Disable();
    storage->Push(Any(1));
    EXPECT_FALSE(storage->IsDirty());
    EXPECT_TRUE(storage->Drain().empty());
    EXPECT_EQ(storage->GetData().size(), 1u);  // the object itself is still kept
}

TEST_F(LocalStorageTest, ChangesWaitWhileLocalSavingIsNotAllowedAndKeepTheirStamp) {
    auto thing = std::make_shared<Thing>();
    thing->SetStorage(storage->Name());
    storage->Save(false);  // a pass clears the dirty flag
    ASSERT_FALSE(storage->IsDirty());
    SaveManager::Instance().SetCanSaveLocally(false);
    Frame();
    // The stamp of the frame in which the first change happens. It is compared two frames later,
    // to show that releasing a record does not stamp it again.
    const float firstStamp = Engine::Time::time();
    thing->SetCount(1);
    Frame();
    thing->SetCount(2);
    // Held-back changes stay with the manager: the storage neither turns dirty nor queues a record
    // until saving is allowed again.
    EXPECT_FALSE(storage->IsDirty());
    EXPECT_TRUE(storage->Drain().empty());
    ASSERT_EQ(SaveManager::Instance().PendingChanges().size(), 2u);
    Frame();
    // Allowing local saves releases the held changes at once and in the order they were made,
    // without waiting for a frame.
    SaveManager::Instance().SetCanSaveLocally(true);
    EXPECT_TRUE(storage->IsDirty());
    EXPECT_TRUE(SaveManager::Instance().PendingChanges().empty());
    const std::vector<SaveChangesInfo> records = storage->Drain();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].FrameTime(), firstStamp);
    EXPECT_GT(records[1].FrameTime(), records[0].FrameTime());
    EXPECT_EQ(records[0].Storage(), storage);
    // Detaches the object from the storage before TearDown resets the manager that owns it.
    thing->SetStorage(std::nullopt);
}

TEST_F(LocalStorageTest, PushRemoveAndClear) {
    const Any value(std::string("v"));
    storage->Push(value);
    storage->Push(value);  // kept once, recorded twice
    EXPECT_EQ(storage->GetData().size(), 1u);
    EXPECT_EQ(storage->Drain().size(), 2u);
    // An unknown object makes Remove fail, and even with true as the second argument no record is
    // left behind. A known one removed with false leaves none either, so the Drain below is empty
    // for both.
    EXPECT_FALSE(storage->Remove(Any(std::string("other")), true));
    EXPECT_TRUE(storage->Remove(value, false));
    EXPECT_TRUE(storage->Drain().empty());
    storage->Push(value);
    // Takes out the record of the push, so that an empty queue after Clear shows that Clear adds
    // none.
    storage->Drain();
    storage->Clear();
    EXPECT_TRUE(storage->GetData().empty());
    EXPECT_TRUE(storage->Drain().empty());
}

TEST_F(LocalStorageTest, NamesAndTextForm) {
    EXPECT_EQ(MemoryStorage("").ToString(), "Unknown");
    EXPECT_EQ(storage->ToString(), storage->Name());
    EXPECT_EQ(SaveManager::Instance().GetStorage(storage->Name()), storage);
    EXPECT_EQ(SaveManager::Instance().GetStorage(std::string()), nullptr);
    EXPECT_EQ(SaveManager::Instance().GetStorage(std::nullopt), nullptr);
    EXPECT_EQ(LocalStorage::SaveFolder(), "game_save");
}

TEST(SaveChangesBufferTest, RotatesItsSlotsAndEmptiesTheNewCurrentQueue) {
    try {
        SaveChangesBuffer<BasicQueue<int>, int> bad(0);
        FAIL();
    } catch (const Base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Capacity cannot be inferior or equal to zero");
        EXPECT_EQ(e.ParamName(), "capacity");
    }
    // With the default capacity the current slot goes 0, 1, 0, 1 over the three switches below. No
    // previous queue exists until the first switch.
    SaveChangesBuffer<BasicQueue<int>, int> buffer;
    EXPECT_EQ(buffer.PreviousQueue(), nullptr);
    buffer.Enqueue(1);
    buffer.SwitchQueue();  // current 1, previous 0 holding 1
    buffer.Enqueue(2);
    buffer.EnqueueOnPrevious(3);
    EXPECT_EQ(buffer.PreviousQueue()->Count(), 2);
    buffer.SwitchQueue();  // current 0 (emptied), previous 1 holding 2
    // Switching back to slot 0 throws away 1 and 3, which nobody had dequeued, so a reader has to
    // empty the previous queue before its slot comes round again.
    EXPECT_EQ(buffer.CurrentQueue().Count(), 0);
    EXPECT_EQ(buffer.PreviousQueue()->Dequeue(), 2);
    buffer.SwitchQueue();
    EXPECT_EQ(buffer.CurrentSlot(), 1);
    EXPECT_EQ(buffer.PreviousSlot(), 0);
    EXPECT_THROW(buffer.CurrentQueue().Dequeue(), Base::InvalidOperationException);
}

TEST(BasicQueueTest, KeepsFirstInFirstOutAcrossWrapsAndGrowthAndReleasesWhatItemsHeld) {
    // Against a plain model, with the ring wrapping before it grows and growing while wrapped.
    BasicQueue<std::shared_ptr<int>> queue;
    std::deque<int> model;
    int next = 0;
    const auto held = std::make_shared<int>(-1);
    // Each burst adds its number of items and then removes half of it plus 3: 10 in and 8 out
    // leaves 2, 12 in and 9 out leaves 5, and the last burst leaves 34.
    for (const int burst : {10, 12, 30, 5, 40}) {
        for (int i = 0; i < burst; ++i) {
            queue.Enqueue(std::make_shared<int>(next));
            model.push_back(next++);
        }
        for (int i = 0; i < burst / 2 + 3 && !model.empty(); ++i) {
            EXPECT_EQ(*queue.Dequeue(), model.front());
            model.pop_front();
        }
        EXPECT_EQ(queue.Count(), static_cast<std::int32_t>(model.size()));
    }
    queue.Enqueue(held);
    // One reference is the local, the other the queue's copy. The count must fall back to 1 after
    // Clear and after Dequeue, or an unused slot would keep its object alive.
    EXPECT_EQ(held.use_count(), 2);
    queue.Clear();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THROW(queue.Dequeue(), Base::InvalidOperationException);
    queue.Enqueue(held);
    EXPECT_EQ(queue.Dequeue(), held);
    EXPECT_EQ(held.use_count(), 1);
}

TEST(SaveChangesDispatcherTest, ListenersByKind) {
    SaveChangesDispatcher dispatcher;
    StorageListener both, updates;
    EXPECT_THROW(dispatcher.AddListener(nullptr, SaveOperationType::ItemAdded), Base::ArgumentNullException);
    // The operation kinds combine as bits: 3 takes the kinds valued 1 and 2, while ItemUpdated is
    // 4 and goes only to the second listener.
    dispatcher.AddListener(&both, static_cast<SaveOperationType>(3));
    dispatcher.AddListener(&updates, SaveOperationType::ItemUpdated);
    // Registering for None brings no further notices: updates still hears of the single update
    // only.
    dispatcher.AddListener(&updates, SaveOperationType::None);
    BasicQueue<SaveChangesInfo> queue;
    for (SaveOperationType op : {SaveOperationType::ItemAdded, SaveOperationType::ItemUpdated,
                                 SaveOperationType::ItemDeleted, SaveOperationType::StorageUpdated})
        queue.Enqueue(SaveChangesInfo(op, nullptr, Any(), false));
    dispatcher.DispatchChanges(queue);
    // The queue is emptied completely, including the record of the one kind that no listener asked
    // for.
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(both.seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(updates.seen, (std::vector<int>{4}));
    EXPECT_TRUE(dispatcher.RemoveListener(&both));
    EXPECT_FALSE(dispatcher.RemoveListener(nullptr));
    dispatcher.DispatchChanges(SaveChangesInfo(SaveOperationType::ItemAdded, nullptr, Any(), false));
    EXPECT_EQ(both.seen.size(), 2u);
}
