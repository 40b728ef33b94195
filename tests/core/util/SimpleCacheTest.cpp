#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/CacheManager.h"
#include "core/util/SimpleCache.h"
#include "platform/base/Clock.h"

namespace {

using Varnok::Cache::CacheManager;
using Varnok::Cache::CacheRegistry;
using Varnok::Cache::ICache;
using Varnok::Cache::SimpleCache;
using Varnok::Cache::TransientValue;

// The clock stands still unless a test moves it.
class SimpleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Base::Clock::SetSource([this] { return nowMs; });
    }
    void TearDown() override { Base::Clock::ResetSource(); }
    void Seconds(std::int64_t s) { nowMs += s * 1000; }
    static bool Has(ICache<std::string, int>& cache, const std::string& key) {
        int v = 0;
        return cache.TryGet(key, v);
    }

    std::int64_t nowMs = 1704067200000;  // 2024-01-01 UTC
};

TEST_F(SimpleCacheTest, AnEntryLivesUntilItsExpiryInstantInclusive) {
    TransientValue<int> v(1, 10);
    Seconds(10);
    EXPECT_FALSE(v.HasExpired());
    nowMs += 1;
    EXPECT_TRUE(v.HasExpired());
    TransientValue<int> negative(1, -1);
    EXPECT_TRUE(negative.HasExpired());
}

TEST_F(SimpleCacheTest, LookupsAnswerLiveEntriesAndDropExpiredOnes) {
    SimpleCache<std::string, int> cache(4, 100, 60);
    cache.Put("default", 1);
    cache.Put("short", 2, 5);
    int v = -1;
    EXPECT_TRUE(cache.TryGet("short", v));
    EXPECT_EQ(v, 2);
    Seconds(6);
    EXPECT_FALSE(cache.TryGet("short", v));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(cache.Get("default").Value(), 1);
    EXPECT_FALSE(cache.Get("short").HasValue());
    Seconds(60);
    EXPECT_FALSE(cache.Get("default").HasValue());
}

TEST_F(SimpleCacheTest, PutOnAPresentKeyRenewsItsLifetime) {
    SimpleCache<std::string, int> cache(4, 100, 60);
    cache.Put("a", 1, 10);
    Seconds(8);
    cache.Put("a", 2, 10);
    Seconds(8);
    EXPECT_EQ(cache.Get("a").Value(), 2);
}

TEST_F(SimpleCacheTest, ANullValueIsFoundByTryGetButNotByGetOrGetAll) {
    SimpleCache<std::string, std::shared_ptr<int>> cache(4, 100, 60);
    cache.Put("null", nullptr);
    cache.Put("one", std::make_shared<int>(1));
    std::shared_ptr<int> v = std::make_shared<int>(9);
    EXPECT_TRUE(cache.TryGet("null", v));
    EXPECT_EQ(v, nullptr);
    EXPECT_FALSE(cache.Get("null").HasValue());
    Framework::Dictionary<std::string, std::shared_ptr<int>> out;
    out.Add("one", nullptr);
    cache.GetAll({"null", "one", "missing"}, out);
    EXPECT_EQ(out.Count(), 1u);
    EXPECT_EQ(*out.At("one"), 1);
}

TEST_F(SimpleCacheTest, TheSizeLimitOnlyTriggersASweepOfExpiredEntries) {
    SimpleCache<std::string, int> cache(4, 2, 3600);
    for (const char* k : {"a", "b", "c", "d", "e"}) cache.Put(k, 1);
    for (const char* k : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(Has(cache, k)) << k;

    cache.Put("old", 1, 1);
    Seconds(2);
    cache.Put("new", 1);  // above the limit: every expired entry goes
    Seconds(-2);          // "old" would be alive again had it not been removed
    EXPECT_FALSE(Has(cache, "old"));
}

TEST_F(SimpleCacheTest, PutAllUsesTheDefaultLifetime) {
    SimpleCache<std::string, int> cache(4, 100, 30);
    cache.PutAll(Framework::Dictionary<std::string, int>{{"a", 1}, {"b", 2}});
    Seconds(30);
    EXPECT_TRUE(Has(cache, "a"));
    Seconds(1);
    EXPECT_FALSE(Has(cache, "b"));
}

TEST(CacheRegistry, ThePairsFirstCallerChoosesTheCache) {
    CacheRegistry registry(4);
    auto first = registry.Get<std::string, int>(4, 100, 60);
    auto again = registry.Get<std::string, int>(1, 1, 1);
    auto other = registry.Get<std::string, double>(4, 100, 60);
    EXPECT_EQ(first, again);
    EXPECT_NE(static_cast<void*>(first.get()), static_cast<void*>(other.get()));

    registry.Set<std::string, int>(nullptr);
    EXPECT_EQ((registry.Get<std::string, int>(4, 100, 60)), nullptr);
    auto mine = std::make_shared<SimpleCache<std::string, int>>(1, 1, 1);
    registry.Set<std::string, int>(mine);
    EXPECT_EQ((registry.Get<std::string, int>(4, 100, 60)), mine);
}

TEST(CacheManager, HoldsOneRegistryForTheProcess) {
    EXPECT_EQ(&CacheManager::Instance(), &CacheManager::Instance());
}

}  // namespace
