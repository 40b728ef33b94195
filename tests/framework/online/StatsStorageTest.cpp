// The stats storage against the stand-in backend's storage routes (on 127.0.0.1, started
// and stopped by the test), logged in as "p1".

#include "framework/online/StatsStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/online/StatsEntry.h"
#include "platform/backend/StorageRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;

// Works logged in as "p1", because a push is stored below the logged-in player's name while a
// download reads a path shared by all players.
class StatsStorageTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddStorageRoutes(backend);
        online->AddComponent<BlobStorage>();
        stats = online->AddComponent<StatsStorage>();
        core->Login("p1", "token1");
    }
    StatsStorage* stats = nullptr;
};

TEST_F(StatsStorageTest, StatsGoOutAsOneJsonLinePerEntryEachEndingWithALineFeed) {
    struct Case {
        std::vector<StatsEntry> entries;
        std::string text;
    };
    // The entries keep their order, and the last line ends with a line feed too. An empty list is
    // still sent, as a request with an empty body, and stored as an empty blob.
    const std::vector<Case> cases = {
        {{{"kills", 3, 12}, {"escapes", 1, -4}},
         "{\"name\":\"kills\",\"count\":3,\"average\":12}\n{\"name\":\"escapes\",\"count\":1,\"average\":-4}\n"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.size());
        OperationResult<DummyObject> result;
        int finished = 0;
        // Counts the calls instead of setting a flag, so a callback that ran twice would fail the
        // test.
        result.Callback = [&](OperationResult<DummyObject>&) { ++finished; };
        Run(stats->PushStats<StatsEntry>("week", c.entries, &result));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(result.Code, 200);
        const auto request = backend.Requests().back();
        EXPECT_EQ(request.path, "/api/file-storage/raw/p1/stats/week");
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        EXPECT_EQ(request.body, c.text);
        // The store key is the request path without its "/api" and "raw" parts: storage
        // "file-storage", blob "p1/stats/week".
        EXPECT_EQ(backend.store().Get(Backend::BlobKey("file-storage", "p1/stats/week")), c.text);
    }
}

TEST_F(StatsStorageTest, StatsAreReadFromTheSharedPathLineByLine) {
    // The second line has its keys in another order and no count, which must read as 0.
    backend.store().Put(Backend::BlobKey("file-storage", "stats/week"),
                        "{\"name\":\"kills\",\"count\":30,\"average\":5}\n{\"average\":2,\"name\":\"escapes\"}\n");
    // A decoy under the path that a push by "p1" would use: if the download read the player's own
    // blob, "mine" would turn up in the result.
    backend.store().Put(Backend::BlobKey("file-storage", "p1/stats/week"), "{\"name\":\"mine\",\"count\":1,\"average\":1}\n");

    BatchOperationResult<StatsEntry> result;
    std::vector<std::string> yielded;
    // The item callback gets the entries one by one in line order; the callback below it runs once
    // for the whole list.
    result.ItemCallback = [&](const StatsEntry& entry) { yielded.push_back(entry.Name); };
    int finished = 0;
    result.Callback = [&](OperationResult<std::vector<StatsEntry>>&) { ++finished; };
    Run(stats->DownloadStats("week", &result));
    EXPECT_EQ(backend.Requests().back().path, "/api/file-storage/raw/stats/week");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(result.Code, 200);
    ASSERT_TRUE(result.HasData());
    ASSERT_EQ(result.Data->size(), 2u);
    EXPECT_EQ((*result.Data)[0].Name, "kills");
    EXPECT_EQ((*result.Data)[0].Count, 30);
    EXPECT_EQ((*result.Data)[0].Average, 5);
    EXPECT_EQ((*result.Data)[1].Name, "escapes");
    EXPECT_EQ((*result.Data)[1].Count, 0);
    EXPECT_EQ(yielded, (std::vector<std::string>{"kills", "escapes"}));

    // Nothing was stored as "month", so the code is the backend's 404 and no list is set, not even
    // an empty one. Neither callback is set here, so the download also has to work without them.
    BatchOperationResult<StatsEntry> missing;
    Run(stats->DownloadStats<StatsEntry>("month", &missing));
    EXPECT_EQ(missing.Code, 404);
    EXPECT_FALSE(missing.HasData());
}

}  // namespace
