#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/MessagePackException.h"
#include "core/util/PackableLruCache.h"
#include "platform/base/Clock.h"
#include "platform/base/Exception.h"
#include "tests/core/util/TestBytes.h"

namespace {

using CellblockTest::FromHex;
using Varnok::Cache::PackableLruCache;
using Varnok::Serialization::MessagePackException;
using Varnok::Serialization::MessagePackReader;
using Varnok::Serialization::MessagePackWriter;
using Varnok::Serialization::PackingOptions;

// A value that packs as one integer.
struct Score {
    std::int64_t points = 0;
    void PackToMessage(MessagePackWriter& w, const PackingOptions&) const { w.PackInt64(points); }
    void UnpackFromMessage(MessagePackReader& r) { points = r.ReadInt64(); }
};

using Cache = PackableLruCache<Score>;

// The clock stands still at 2024-01-01 00:00:00 UTC unless a test moves it.
class PackableLruCacheTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1704067200000;
    void SetUp() override {
        Base::Clock::SetSource([this] { return nowMs; });
    }
    void TearDown() override { Base::Clock::ResetSource(); }

    static std::vector<std::string> Keys(Cache& cache, const std::vector<std::string>& candidates) {
        std::vector<std::string> present;
        Score s;
        for (const auto& k : candidates)
            if (cache.TryGetValue(k, s)) present.push_back(k);
        return present;
    }
    static std::int64_t Points(Cache& cache, const std::string& key) {
        Score s;
        EXPECT_TRUE(cache.TryGetValue(key, s)) << key;
        return s.points;
    }
    static std::vector<std::uint8_t> Pack(const Cache& cache) {
        MessagePackWriter w;
        cache.PackToMessage(w, PackingOptions{});
        return w.TakeBytes();
    }

    std::int64_t nowMs = kStart;
};

TEST_F(PackableLruCacheTest, CapacityBelowOneIsRefused) {
    try {
        Cache cache(0);
        FAIL();
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "capacity");
        EXPECT_STREQ(e.what(), "Capacity should be greater than zero");
    }
}

TEST_F(PackableLruCacheTest, TheLeastRecentlyUsedEntryIsEvicted) {
    Cache cache(2);
    cache.Set("a", {1});
    cache.Set("b", {2});
    EXPECT_EQ(Points(cache, "a"), 1);
    cache.Set("c", {3});
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(Keys(cache, {"a", "b", "c"}), (std::vector<std::string>{"a", "c"}));
}

TEST_F(PackableLruCacheTest, CapacityOneKeepsOnlyTheLastKey) {
    Cache cache(1);
    cache.Set("a", {1});
    cache.Set("b", {2});
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(Keys(cache, {"a", "b"}), (std::vector<std::string>{"b"}));
}

TEST_F(PackableLruCacheTest, LifetimesInMillisecondsWithFiveMinutesByDefault) {
    Cache cache;
    cache.Set("default", {1});
    cache.Set("zero", {2}, 0);
    cache.Set("negative", {3}, -5);
    cache.Set("second", {4}, 1000);
    nowMs += 1000;  // expiry equal to now: still alive
    EXPECT_EQ(Keys(cache, {"default", "zero", "negative", "second"}),
              (std::vector<std::string>{"default", "zero", "negative", "second"}));
    nowMs += 1;
    EXPECT_EQ(Keys(cache, {"second"}), std::vector<std::string>{});
    nowMs = kStart + 5 * 60 * 1000 + 1;
    EXPECT_EQ(Keys(cache, {"default", "zero", "negative"}), std::vector<std::string>{});
    EXPECT_EQ(cache.Count(), 0);
}

TEST_F(PackableLruCacheTest, AnExpiredLookupRemovesTheEntryAndASetMakesItFresh) {
    Cache cache;
    cache.Set("a", {1}, 10);
    cache.Set("b", {2}, 100000);
    nowMs += 11;
    Score s{99};
    EXPECT_FALSE(cache.TryGetValue("a", s));
    EXPECT_EQ(s.points, 0);
    EXPECT_EQ(cache.Count(), 1);
    cache.Set("a", {5}, 10);
    nowMs += 10;
    EXPECT_EQ(Points(cache, "a"), 5);
}

TEST_F(PackableLruCacheTest, SettingAPresentKeyReplacesTheValueAndRenewsTheLifetime) {
    Cache cache;
    cache.Set("a", {1}, 100);
    nowMs += 90;
    cache.Set("a", {2}, 100);
    nowMs += 90;  // past the first lifetime, within the second
    EXPECT_EQ(Points(cache, "a"), 2);
    EXPECT_EQ(cache.Count(), 1);
}

TEST_F(PackableLruCacheTest, PacksAHeaderOfEntriesThenKeyValueExpiryLeastRecentFirst) {
    Cache cache;
    cache.Set("a", {1}, 1000);
    cache.Set("b", {2}, 2000);
    cache.Set("c", {3}, 3000);
    EXPECT_EQ(Points(cache, "a"), 1);  // recency now: a, c, b
    const auto bytes = Pack(cache);
    ASSERT_EQ(bytes[0], 0x93);

    MessagePackReader r(bytes);
    EXPECT_EQ(r.ReadArrayLength(), 3u);
    struct Expected {
        const char* key;
        std::int64_t points;
        std::int64_t expiry;
    };
    for (const Expected& e : {Expected{"b", 2, kStart + 2000}, Expected{"c", 3, kStart + 3000},
                              Expected{"a", 1, kStart + 1000}}) {
        EXPECT_EQ(r.ReadString(), e.key);
        EXPECT_EQ(r.ReadInt64(), e.points);
        EXPECT_EQ(r.ReadInt64(), e.expiry);
    }
    EXPECT_TRUE(r.AtEnd());  // 9 items after the header, nothing else
}

TEST_F(PackableLruCacheTest, AnEmptyCachePacksAsAnEmptyArray) {
    Cache cache;
    EXPECT_EQ(Pack(cache), FromHex("90"));
}

TEST_F(PackableLruCacheTest, UnpackRestoresRecencyAndDropsWhatExpires) {
    Cache source(5);
    source.Set("old", {1}, 1000);
    source.Set("gone", {2}, 10);
    source.Set("edge", {3}, 20);
    source.Set("new", {4}, 1000);
    const auto bytes = Pack(source);

    nowMs += 19;  // "gone" has passed, "edge" lies 1 ms ahead
    Cache restored(5);
    MessagePackReader r(bytes);
    restored.UnpackFromMessage(r);
    EXPECT_EQ(restored.Count(), 3);
    EXPECT_EQ(Points(restored, "edge"), 3);

    nowMs += 1;  // "edge" now lies 0 ms ahead: dropped on unpack
    Cache later(1);
    MessagePackReader again(bytes);
    later.UnpackFromMessage(again);
    // "old" and "new" are live; least recent first, so with capacity 1 the most recent survives.
    EXPECT_EQ(Keys(later, {"old", "gone", "edge", "new"}), (std::vector<std::string>{"new"}));
    EXPECT_EQ(later.Count(), 1);
}

TEST_F(PackableLruCacheTest, UnpackJoinsTheEntriesAlreadyPresentAndEvictsTheLeastRecent) {
    Cache source;
    source.Set("x", {1});
    source.Set("y", {2});
    const auto bytes = Pack(source);
    Cache cache(2);
    cache.Set("mine", {7});
    MessagePackReader r(bytes);
    cache.UnpackFromMessage(r);
    EXPECT_EQ(Keys(cache, {"mine", "x", "y"}), (std::vector<std::string>{"x", "y"}));
}

TEST_F(PackableLruCacheTest, MalformedBlobsAreRefusedAndLeaveTheCacheAsItWas) {
    Cache source;
    source.Set("a", {1});
    source.Set("b", {2});
    const auto whole = Pack(source);
    std::vector<std::vector<std::uint8_t>> blobs;
    for (std::size_t cut = 1; cut < whole.size(); ++cut) blobs.emplace_back(whole.begin(), whole.begin() + cut);
    blobs.push_back(FromHex("dd7fffffff" "a161" "01" "01"));  // announces far more entries than there are bytes
    blobs.push_back(FromHex("92" "a161" "01" "01" "a162" "02"));  // 2 entries but only 5 items
    blobs.push_back(FromHex("91" "c0" "01" "01"));                // a nil key
    blobs.push_back(FromHex("91" "a161" "a178" "01"));            // a value of the wrong kind
    for (const auto& blob : blobs) {
        Cache cache;
        cache.Set("mine", {7});
        MessagePackReader r(blob);
        EXPECT_THROW(cache.UnpackFromMessage(r), MessagePackException) << blob.size();
        EXPECT_EQ(cache.Count(), 1);
        EXPECT_EQ(Points(cache, "mine"), 7);
    }
}

}  // namespace
