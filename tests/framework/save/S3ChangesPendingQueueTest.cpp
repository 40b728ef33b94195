/*
 * Checks a queue of pending changes that holds at most one entry per storage. The tests enqueue
 * changes with chosen frame times, drain the queue and compare the storage and text of what comes
 * out, so both the surviving change and its position are seen. Dequeue and Clear forget a
 * storage's entry, after which its next change counts as a first one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/save/S3ChangesPendingQueue.h"
#include "platform/base/Exception.h"
#include "tests/framework/save/MemoryStorage.h"

namespace {

using namespace Framework;
using namespace Framework::Save;
using SaveTests::MemoryStorage;

// The frame time decides which change of a storage survives; the text only serves to recognise it
// afterwards.
struct Change {
    LocalStorage* storage;
    std::string data;
    float frameTime;
};

// What the queue gives back, dequeued to the end.
std::vector<std::pair<LocalStorage*, std::string>> DrainAll(S3ChangesPendingQueue& queue) {
    std::vector<std::pair<LocalStorage*, std::string>> out;
    while (queue.Count() > 0) {
        SaveChangesInfo change = queue.Dequeue();
        out.emplace_back(change.Storage(), change.Data().As<std::string>());
    }
    return out;
}

class S3ChangesPendingQueueTest : public ::testing::Test {
protected:
    MemoryStorage a{"A"};
    MemoryStorage b{"B"};
};

TEST_F(S3ChangesPendingQueueTest, EachStorageKeepsItsNewestChangeAtTheFirstPlaceItWasQueued) {
    struct Case {
        const char* name;
        std::vector<Change> changes;
        std::vector<std::pair<LocalStorage*, std::string>> dequeued;
    };
    // In the first case 1.0 is queued, 3.0 replaces it and 2.0 is older than 3.0, so one entry is
    // left. Replacing needs a strictly greater frame time, as the last case shows with two changes
    // at 1.0.
    const std::vector<Case> cases = {
        {"newest wins, an older one is dropped",
         {{&a, "1.0", 1.0f}, {&a, "3.0", 3.0f}, {&a, "2.0", 2.0f}},
         {{&a, "3.0"}}},
        {"a newer change of A stays before B",
         {{&a, "old", 1.0f}, {&b, "b", 2.0f}, {&a, "new", 3.0f}},
         {{&a, "new"}, {&b, "b"}}},
        {"an equally old change is dropped", {{&a, "first", 1.0f}, {&a, "second", 1.0f}}, {{&a, "first"}}},
    };
    for (const Case& c : cases) {
        // A new queue per case keeps the entries of one case from competing with those of the
        // next.
        S3ChangesPendingQueue queue;
        for (const Change& change : c.changes)
            queue.Enqueue(change.storage, Any(change.data), change.frameTime, SaveOperationType::ItemUpdated);
        EXPECT_EQ(DrainAll(queue), c.dequeued) << c.name;
    }
}

TEST_F(S3ChangesPendingQueueTest, DequeuingFreesTheEntrySoTheNextChangeQueuesAgainAtTheEnd) {
    S3ChangesPendingQueue queue;
    queue.Enqueue(SaveChangesInfo(&a, Any(std::string("a1")), 1.0f, SaveOperationType::ItemAdded));
    queue.Enqueue(SaveChangesInfo(&b, Any(std::string("b1")), 1.0f, SaveOperationType::ItemAdded));
    // The first entry comes out with its operation and frame time unchanged, while the other
    // storage's entry stays pending.
    const SaveChangesInfo first = queue.Dequeue();
    EXPECT_EQ(first.Storage(), &a);
    EXPECT_EQ(first.Operation(), SaveOperationType::ItemAdded);
    EXPECT_FLOAT_EQ(first.FrameTime(), 1.0f);
    EXPECT_EQ(queue.Count(), 1);

    // An older frame time than the one dequeued still counts: A has no pending entry now.
    queue.Enqueue(SaveChangesInfo(&a, Any(std::string("a0")), 0.5f, SaveOperationType::ItemDeleted));
    EXPECT_EQ(DrainAll(queue), (std::vector<std::pair<LocalStorage*, std::string>>{{&b, "b1"}, {&a, "a0"}}));

    // More storages than the pool's eight entries are all kept.
    std::vector<std::unique_ptr<MemoryStorage>> many;
    for (int i = 0; i < 10; ++i) {
        many.push_back(std::make_unique<MemoryStorage>("S" + std::to_string(i)));
        queue.Enqueue(many.back().get(), Any(std::to_string(i)), 1.0f, SaveOperationType::ItemUpdated);
    }
    EXPECT_EQ(queue.Count(), 10);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    // Frame time 0.0 is older than the 1.0 this storage had before Clear; it is accepted only
    // because Clear forgot that entry.
    queue.Enqueue(many[0].get(), Any(std::string("again")), 0.0f, SaveOperationType::ItemUpdated);
    EXPECT_EQ(DrainAll(queue), (std::vector<std::pair<LocalStorage*, std::string>>{{many[0].get(), "again"}}));
}

TEST_F(S3ChangesPendingQueueTest, DequeuingAnEmptyQueueFails) {
    S3ChangesPendingQueue queue;
    try {
        queue.Dequeue();
        FAIL() << "no error";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Failed to dequeue an empty queue");
    }
    queue.Enqueue(&a, Any(std::string("x")), 1.0f, SaveOperationType::ItemUpdated);
    queue.Dequeue();
    // A queue that has been emptied fails in the same way as one that was never filled.
    EXPECT_THROW(queue.Dequeue(), Base::InvalidOperationException);
}

}  // namespace
