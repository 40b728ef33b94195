/*
 * Checks a cache whose entries expire, the registry that finds caches by name, and the JSON backup
 * that carries entries over to another cache. Expired entries go when the cache is fetched by
 * name, so the expiry tests fetch again before they count. Once a backup path is set, a Put has
 * the file written in the next frame, and setting the path on another cache reads the entries
 * back. Both clocks are set by hand, which makes every expiry moment exact.
 */
#include "framework/util/TempCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "UtilTestSupport.h"
#include "framework/util/CacheHelper.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"

namespace {

using Framework::CacheHelper;
using Framework::Json;
using Framework::TempCache;
using StringCache = TempCache<std::string, int>;

// Copies the keys in the cache's own order, so comparing with a vector checks the order as well as
// the content.
std::vector<std::string> KeysOf(const StringCache& cache) {
    std::vector<std::string> keys;
    for (const std::string& k : cache.Keys()) keys.push_back(k);
    return keys;
}

// Real time since start is the manual clock's reading (set at 0 when the test began); the
// device clock is pinned so that backups hold known Unix seconds.
class TempCacheTest : public FrameworkUtilTests::FrameTest {
protected:
    // The clock source reads a member of this fixture, so TearDown has to take it out before the
    // fixture is destroyed.
    void SetUp() override {
        FrameTest::SetUp();
        Base::Clock::SetSource([this] { return unixMs; });
        Engine::Application::SetPersistentDataPath(tmp.Path());
    }
    void TearDown() override {
        Base::Clock::ResetSource();
        FrameTest::TearDown();
    }
    // A name no other test uses: the registry lives for the whole run.
    std::string Name(const std::string& base) const {
        // A test that needs two caches must also pass two different base names, since the test's
        // name is the same for both.
        return base + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    // Sets the reading itself rather than adding to it: RealTime(10) means ten seconds since the
    // start.
    void RealTime(double seconds) { clock->Set(seconds); }

    std::int64_t unixMs = 1'000'000;
    FrameworkUtilTests::TempFolder tmp;
};

TEST_F(TempCacheTest, ANameGivesTheSameCacheAndItsFirstLifetime) {
    StringCache& a = CacheHelper::Get<std::string, int>(Name("c"), 60);
    // The lifetime of 5 is ignored because the name already exists, and both ways of fetching
    // reach the same registry.
    StringCache& b = StringCache::Get(Name("c"), 5);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.DefaultExpiration(), 60);
    EXPECT_NE(&a, &StringCache::Get(Name("other"), 60));
}

TEST_F(TempCacheTest, TheExpiryIsTheLifetimePlusTheWholeSecondsElapsedWhenStored) {
    struct Case {
        double storedAt;
        int lifetime;
        double lastAlive;  // the entry is still there at this real time, gone just after
    };
    // In order of time: the real-time clock only goes forwards.
    for (const Case c : {Case{0.4, 5, 5.0}, Case{7.99, 1, 8.0}, Case{12.9, 60, 72.0}, Case{80.0, 1, 81.0}}) {
        // Each case needs a cache of its own, or entries and lifetimes would carry over from the
        // case before.
        const std::string name = Name("c") + std::to_string(c.storedAt);
        RealTime(c.storedAt);
        StringCache::Get(name, 60).Put("k", 1, c.lifetime);
        RealTime(c.lastAlive);
        EXPECT_EQ(StringCache::Get(name, 60).GetCachedCount(), 1) << c.storedAt;
        RealTime(c.lastAlive + 0.01);
        EXPECT_EQ(StringCache::Get(name, 60).GetCachedCount(), 0) << c.storedAt;
    }
}

TEST_F(TempCacheTest, ReadsReturnExpiredEntriesUntilTheNextFetchByName) {
    RealTime(5.4);
    StringCache& cache = StringCache::Get(Name("c"), 60);
    // Stored at 5.4 with lifetime 0, the entry's expiry is 5 + 0 = 5, so it has already expired
    // when it is put in.
    cache.Put("k", 7, 0);
    RealTime(5.9);
    int value = 0;
    EXPECT_TRUE(cache.TryGet("k", value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(cache.Get("k"), 7);
    StringCache::Get(Name("c"), 60);
    EXPECT_FALSE(cache.TryGet("k", value));
    // A failed TryGet overwrites the variable with the default, so the earlier 7 does not remain.
    EXPECT_EQ(value, 0);
}

TEST_F(TempCacheTest, PutOfAnExistingKeyReplacesItInPlace) {
    StringCache cache(60);
    cache.Put("a", 1);
    cache.Put("b", 2);
    RealTime(10);
    cache.Put("a", 3, 5);
    EXPECT_EQ(KeysOf(cache), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(cache.Get("a"), 3);
    // This searches by value: the key of the first entry that holds 2.
    EXPECT_EQ(cache.GetFirstKey(2), "b");
    EXPECT_EQ(cache.GetFirstKey(9), "");
    // A missing key gives the default value, which Get alone cannot tell from a stored 0; TryGet
    // can.
    EXPECT_EQ(cache.Get("missing"), 0);
}

TEST_F(TempCacheTest, BulkReads) {
    StringCache cache(60);
    cache.PutAll(std::map<std::string, int>{{"a", 1}, {"b", 2}});
    const std::vector<std::string> asked{"b", "z", "a"};

    std::vector<int> values;
    std::vector<std::string> notFound;
    cache.GetAll(asked, values, notFound);
    // This form follows the order of the request and leaves no gap for "z", so positions in the
    // result need not match positions in the request.
    EXPECT_EQ(values, (std::vector<int>{2, 1}));
    EXPECT_EQ(notFound, (std::vector<std::string>{"z"}));

    std::vector<int> inCacheOrder;
    cache.GetAll(std::vector<std::string>{"b", "a", "b"}, inCacheOrder);
    // Without a list for missing keys, the values come in cache order: "a" once, then "b" twice
    // because it was asked for twice.
    EXPECT_EQ(inCacheOrder, (std::vector<int>{1, 2, 2}));

    std::map<std::string, int> byKey;
    // Emptied so that the "z" expected below can only come from this call.
    notFound.clear();
    cache.GetAll(asked, byKey, notFound);
    EXPECT_EQ(byKey, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(notFound, (std::vector<std::string>{"z"}));
}

TEST_F(TempCacheTest, BackupPathsLieInThePersistentFolder) {
    StringCache bare(60);
    bare.SetBackupPath("caches\\scores.json");
    EXPECT_EQ(bare.BackupPath(), tmp.Path() + "/caches/scores.json");
    // The folder exists as soon as the path is set, before anything has been written.
    EXPECT_TRUE(std::filesystem::is_directory(tmp.In("caches")));
    StringCache inside(60);
    inside.SetBackupPath(tmp.In("kept.json"));
    // A path that already lies in the persistent folder is not put behind that folder a second
    // time.
    EXPECT_EQ(inside.BackupPath(), tmp.In("kept.json"));
}

TEST_F(TempCacheTest, TwoPutsInOneFrameWriteOneBackupInTheNext) {
    RealTime(10);
    StringCache cache(60);
    cache.SetBackupPath("one.json");
    cache.Put("a", 1);
    cache.Put("b", 0);
    // The second Put joins the write already waiting instead of adding another.
    EXPECT_EQ(updater->PendingFrameActionCount(), 1);
    EXPECT_FALSE(Base::File::Exists(tmp.In("one.json")));
    FrameOf(0.5);
    // Expiry moments as Unix seconds: 1000 s on the device clock at real time 10.5 s, so an
    // entry put at 10 s for 60 s expires at Unix 1059.5. A value of 0 is a default: not written.
    EXPECT_EQ(Json::parse(Base::File::ReadAllText(tmp.In("one.json")).value_or("null")),
              Json::parse(R"({"a":{"expirationSeconds":1059.5,"value":1},"b":{"expirationSeconds":1059.5}})"));
    EXPECT_EQ(updater->PendingFrameActionCount(), 0);
    // Reading alone does not rewrite it.
    FrameOf(0.5);
    EXPECT_EQ(updater->PendingFrameActionCount(), 0);
}

TEST_F(TempCacheTest, ALaterRunRestoresExpiryOnItsOwnClock) {
    Base::File::WriteAllText(tmp.In("run.json"),
                             R"({"alive":{"expirationSeconds":1030,"value":5},"dead":{"expirationSeconds":990,"value":6},)"
                             R"("old-format":{"expirationSeconds":72,"value":7},"zero":{"expirationSeconds":1100}})");
    RealTime(2);  // this run started 2 s ago; the device clock reads Unix 1000
    StringCache& cache = StringCache::Get(Name("c"), 60);
    cache.SetBackupPath("run.json");
    // Expiry is compared with the device clock at Unix 1000, so the entries with 990 and 72 are
    // dropped on reading. "zero" has no value in the file and comes back as 0.
    EXPECT_EQ(KeysOf(cache),
              (std::vector<std::string>{"alive", "zero"}));
    EXPECT_EQ(cache.Get("alive"), 5);
    EXPECT_EQ(cache.Get("zero"), 0);
    // "alive" expires at Unix 1030: real time 32 s of this run.
    RealTime(31.9);
    EXPECT_EQ(StringCache::Get(Name("c"), 60).GetCachedCount(), 2);
    RealTime(32.1);
    // "zero" is the one left: Unix 1100 is 100 s after the reading at 2 s, so it lasts until 102
    // s.
    EXPECT_EQ(StringCache::Get(Name("c"), 60).GetCachedCount(), 1);
}

TEST_F(TempCacheTest, AnUnreadableBackupLeavesTheCacheAsItWas) {
    // Valid JSON whose value has the wrong type, next to a file that is not JSON at all.
    Base::File::WriteAllText(tmp.In("bad.json"), R"({"a":{"expirationSeconds":2000,"value":"not a number"}})");
    Base::File::WriteAllText(tmp.In("broken.json"), "{");
    StringCache cache(60);
    cache.Put("kept", 1);
    cache.SetBackupPath("bad.json");
    cache.SetBackupPath("broken.json");
    cache.SetBackupPath("missing.json");
    // Each of the three paths fails in its own way, and none of them may clear the entry put in
    // before.
    EXPECT_EQ(cache.GetCachedCount(), 1);
    EXPECT_TRUE(logger->exceptions.empty());
}

TEST_F(TempCacheTest, IntegerKeysTravelAsPropertyNames) {
    TempCache<std::int64_t, int> cache(60);
    cache.SetBackupPath("ids.json");
    cache.Put(42, 3);
    // The file is written in this frame. It has to exist before the second cache gets the path,
    // because that is when the backup is read.
    FrameOf(0.1);
    TempCache<std::int64_t, int> reread(60);
    reread.SetBackupPath("ids.json");
    // JSON property names are strings, so 42 has to become text when written and a number again
    // when read.
    EXPECT_EQ(reread.Get(42), 3);
}

}  // namespace
