/*
 * Exercises the pool through its public calls with two kinds of item: a plain numbered struct, and
 * a class that counts what the pool does to it. A pool keeps a set of items it owns and a queue of
 * free ones, so the tests compare Items().Count() with FreeItemsCount() as items go out and come
 * back. The two modes differ once the free items run out: an automatic pool makes another, a
 * manual one gives null. The fixture's counters are shared between the test body and the pool's
 * callbacks, which tells how often items were made or handed back.
 */
#include "core/util/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/TypeHelper.h"
#include "platform/base/Exception.h"

namespace PoolTest {

using Framework::IPoolable;
using Framework::Pool;
using Framework::PoolMode;

// An item numbered in the order the pool's creation function made it.
struct Item {
    // Stays 0 for an item made outside Numbered(), whose numbers start at 1.
    int id = 0;
};

// A poolable item that counts what the pool does to it.
class Poolable : public IPoolable {
public:
    void Dispose() override { ++disposed; }
    void Reset() override { ++resets; }
    bool IsPooled() const override { return pooled; }
    void SetIsPooled(bool value) override { pooled = value; }

    int disposed = 0;
    int resets = 0;
    // Written by the pool through SetIsPooled. It marks an item as owned, not as free: it still
    // reads true while the item is out.
    bool pooled = false;
};

// A pool whose items are numbered 1, 2, ... and whose hand-back hook counts its calls.
class PoolFixture : public ::testing::Test {
protected:
    // Both callbacks capture the fixture, so a pool that uses them must not outlive it. The tests
    // keep their pools as locals, which are gone before the fixture is destroyed.
    Pool<Item>::CreateItemAction Numbered() {
        return [this] {
            auto item = std::make_shared<Item>();
            item->id = ++made;
            return item;
        };
    }
    // The hook is assigned after the pool is built, so items made up front are not part of the
    // count.
    void CountHandBacks(Pool<Item>& pool) {
        pool.onItemDispose = [this](const std::shared_ptr<Item>&) { ++handBacks; };
    }
    int made = 0;
    int handBacks = 0;
};

TEST_F(PoolFixture, AutomaticPoolServesAFourthGetByMakingAnItem) {
    Pool<Item> pool(Numbered(), 3);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.Items().Count(), 3);
    EXPECT_EQ(pool.FreeItemsCount(), 3);

    std::vector<int> ids;
    // The returned pointer is dropped at once, yet the item does not become free again: an item
    // comes back through Dispose or Reset, not by losing its holder. That is why the fourth call
    // makes item 4 instead of reusing 1.
    for (int i = 0; i < 4; ++i) ids.push_back(pool.Get()->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(pool.FreeItemsCount(), 0);
    EXPECT_EQ(pool.Items().Count(), 4);
}

TEST_F(PoolFixture, ManualPoolGivesNothingOnceItsItemsAreOut) {
    Pool<Item> pool(Numbered(), 2, PoolMode::Manual);
    EXPECT_EQ(pool.FreeItemsCount(), 2);
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_NE(pool.Get(), nullptr);
    // The queue is empty and manual mode makes nothing, so the caller gets null and made stays at
    // the 2 items of the capacity.
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(made, 2);
}

TEST_F(PoolFixture, FreeItemsAreHandedOutFirstInFirstOut) {
    Pool<Item> pool(Numbered(), 0);
    auto a = pool.Get();
    auto b = pool.Get();
    // Item 1 goes back before item 2, so it must come out first; a stack would give b here. made
    // staying at 2 shows that both later calls reused items.
    pool.Dispose(a);
    pool.Dispose(b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(made, 2);
}

// One valid hand-back is followed by three that are refused. A refused call must neither run the
// hook nor add to the queue; were an item queued twice, two callers could later hold it at once.
TEST_F(PoolFixture, RefusedHandBacksChangeNothing) {
    Pool<Item> pool(Numbered(), 0);
    CountHandBacks(pool);
    auto item = pool.Get();
    pool.Dispose(item);
    pool.Dispose(item);  // already free
    pool.Dispose(nullptr);
    pool.Dispose(std::make_shared<Item>());  // never owned (automatic mode)
    EXPECT_EQ(handBacks, 1);
    EXPECT_EQ(pool.FreeItemsCount(), 1);
    EXPECT_EQ(pool.Items().Count(), 1);
}

TEST_F(PoolFixture, ResetHandsEveryOwnedItemBackThroughTheHook) {
    Pool<Item> pool(Numbered(), 3);
    CountHandBacks(pool);
    // Two items go out and one stays free. Reset still runs the hook three times, so it covers the
    // free item as well as those that are out.
    pool.Get();
    pool.Get();
    pool.Reset();
    EXPECT_EQ(handBacks, 3);
    EXPECT_EQ(pool.FreeItemsCount(), 3);
    // In the owned set's order.
    EXPECT_EQ(pool.Get()->id, 1);
}

TEST_F(PoolFixture, GetHookRunsOnEveryItemHandedOut) {
    Pool<Item> pool(Numbered(), 1);
    std::vector<int> seen;
    pool.onItemGet = [&](const std::shared_ptr<Item>& item) { seen.push_back(item->id); };
    pool.Get();
    // The first item was made up front and this one is made on demand; the hook has to see both.
    pool.Get();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(PoolPoolable, TheHandBackHookReplacesTheItemsOwnReset) {
    Pool<Poolable> withHook(1);
    int hooks = 0;
    withHook.onItemDispose = [&](const std::shared_ptr<Poolable>&) { ++hooks; };
    auto a = withHook.Get();
    // The item is out at this point, and the flag is still set because the pool owns it.
    EXPECT_TRUE(a->IsPooled());
    withHook.Dispose(a);
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(a->resets, 0);

    // Without a hook the pool falls back to the item's own Reset, so exactly one of the two runs
    // for a hand-back.
    Pool<Poolable> plain(1);
    auto b = plain.Get();
    plain.Dispose(b);
    EXPECT_EQ(b->resets, 1);
}

TEST(PoolPoolable, ClearDisposesPoolableItemsWithoutTheHook) {
    Pool<Poolable> pool(2);
    int hooks = 0;
    pool.onItemDispose = [&](const std::shared_ptr<Poolable>&) { ++hooks; };
    auto out = pool.Get();
    // Clear empties the owned set, so the pointers are copied first. They also keep the items
    // alive for the checks below.
    std::vector<std::shared_ptr<Poolable>> items(pool.Items().begin(), pool.Items().end());
    pool.Clear();
    for (const auto& item : items) {
        // One of the two items was out and the other free when Clear ran. Both lose the flag and
        // are disposed once, so a caller may be left holding a disposed item.
        EXPECT_FALSE(item->IsPooled());
        EXPECT_EQ(item->disposed, 1);
    }
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(pool.Items().Count(), 0);
    EXPECT_EQ(pool.FreeItemsCount(), 0);
    // An automatic pool makes new items on demand afterwards.
    auto fresh = pool.Get();
    // out is still held here, so its address can't have been reused and the comparison does prove
    // a new item.
    EXPECT_NE(fresh, out);
    EXPECT_TRUE(fresh->IsPooled());
}

TEST(PoolPut, OnlyAManualPoolTakesNewItems) {
    Pool<Poolable> automatic(0);
    automatic.Put(std::make_shared<Poolable>());
    EXPECT_EQ(automatic.Items().Count(), 0);

    Pool<Poolable> manual(0, PoolMode::Manual);
    int hooks = 0;
    manual.onItemDispose = [&](const std::shared_ptr<Poolable>&) { ++hooks; };
    auto item = std::make_shared<Poolable>();
    manual.Put(item);
    // A second Put of the same item and a Put of null are both ignored, which leaves one owned and
    // one free item. Put doesn't count as a hand-back, so the hook stays silent.
    manual.Put(item);
    manual.Put(nullptr);
    EXPECT_TRUE(item->IsPooled());
    EXPECT_EQ(manual.Items().Count(), 1);
    EXPECT_EQ(manual.FreeItemsCount(), 1);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(manual.Get(), item);
}

TEST(PoolPut, AManualPoolHandsOutAForeignItemWithoutOwningIt) {
    Pool<Poolable> manual(0, PoolMode::Manual);
    auto foreign = std::make_shared<Poolable>();
    // A manual pool queues an item it doesn't own, but adds it neither to the owned set nor flags
    // it. The second call finds it already free and changes nothing.
    manual.Dispose(foreign);
    manual.Dispose(foreign);
    EXPECT_EQ(manual.FreeItemsCount(), 1);
    EXPECT_EQ(manual.Items().Count(), 0);
    EXPECT_FALSE(foreign->IsPooled());
    EXPECT_EQ(manual.Get(), foreign);
    manual.Dispose(foreign);
    // Reset drops it from the free items without resetting it again.
    manual.Reset();
    EXPECT_EQ(manual.FreeItemsCount(), 0);
    // The two accepted hand-backs reset the item once each, before and after the Get. The refused
    // duplicate and the pool's Reset add nothing, so the count is 2.
    EXPECT_EQ(foreign->resets, 2);
}

// No parameterless constructor: the default creation fails when an item is first made.
struct NeedsArgument {
    explicit NeedsArgument(int) {}
};

TEST(PoolCreation, ATypeWithoutParameterlessConstructorFailsWhenAnItemIsMade) {
    // With no capacity given, the pool makes nothing here, so construction succeeds and the error
    // waits for the first Get.
    Pool<NeedsArgument> pool;
    EXPECT_EQ(pool.Items().Count(), 0);
    try {
        pool.Get();
        FAIL() << "expected InvalidOperationException";
    } catch (const Base::InvalidOperationException& e) {
        // rfind with start position 0 can match at the front alone, so this is a prefix check that
        // leaves the type's name in the message open.
        EXPECT_EQ(e.Message().rfind("No parameterless constructor defined for type '", 0), 0u) << e.Message();
    }
}

TEST(PoolCreation, ANegativeCapacityMakesNothingUpFront) {
    Pool<Item> pool(-4);
    EXPECT_EQ(pool.Items().Count(), 0);
    EXPECT_NE(pool.Get(), nullptr);
}

TEST(PoolRegistry, IsDescribedAsAGenericPool) {
    const Framework::TypeInfo* type = Framework::TypeOf<Pool<std::string>>();
    // The figure after the backtick is the number of type parameters. The friendly name drops it
    // and writes the arguments in angle brackets.
    EXPECT_EQ(type->GetGenericTypeDefinition()->FullName(), "Framework.Pool`1");
    EXPECT_EQ(Framework::TypeHelper::GetFriendlyName(type), "Framework.Pool<string>");
    EXPECT_TRUE(Framework::TypeOf<Framework::IPool>()->IsAssignableFrom(type));
}

}  // namespace PoolTest
