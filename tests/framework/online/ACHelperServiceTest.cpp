// The gift check against the stand-in backend's gifter route, logged in as "p1".

#include "framework/online/ACHelperService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/GifterRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using Texts = std::vector<std::string>;

// The gifter routes join a server that the base has already started, and the login comes last
// because it needs the core made there. Both tests then send as p1 with the token the base has
// issued.
class ACHelperServiceTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddGifterRoutes(backend);
        checker = online->AddComponent<ACHelperService>();
        core->Login("p1", "token1");
    }

    ACHelperService* checker = nullptr;
};

TEST_F(ACHelperServiceTest, TheCheckGoesOutInTheFrameAfterTheCallAndGivesTheList) {
    struct Case {
        Texts kept;
    };
    // Two rounds: two kept gifts, then none. The empty list must still arrive as data, so HasData
    // holds and the vector is empty.
    for (const Case& c : {Case{{"gift-1", "gift-2"}}, Case{{}}}) {
        SCOPED_TRACE(c.kept.size());
        Backend::SetGifts(backend.store(), "p1", c.kept);
        backend.ClearRequests();
        // Only the difference is checked, because the counter is not reset between the rounds,
        // while the server's request log is.
        const std::int64_t sent = core->RequestsCount;
        OperationResult<Texts> result;
        int finished = 0;
        result.Callback = [&](OperationResult<Texts>&) { ++finished; };
        checker->GetList(&result);
        // GetList itself sends nothing; the request is counted once the next frame has run.
        EXPECT_EQ(core->RequestsCount, sent);
        Frame();
        EXPECT_EQ(core->RequestsCount, sent + 1);
        RunFramesWhile([&] { return finished == 0; });
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(result.Code, 200);
        ASSERT_TRUE(result.HasData());
        EXPECT_EQ(*result.Data, c.kept);
        ASSERT_EQ(backend.Requests().size(), 1u);
        EXPECT_EQ(backend.Requests()[0].method, "POST");
        EXPECT_EQ(backend.Requests()[0].path, "/api/gifter/check");
        EXPECT_TRUE(backend.Requests()[0].body.empty());
        EXPECT_EQ(backend.Requests()[0].Header("X-VK-ProfileId"), "p1");
    }
}

TEST_F(ACHelperServiceTest, WithoutAResultTheCheckStillGoesOutAndAFailedOrUnreadableAnswerFinishesWithoutData) {
    // A null result is allowed. With no callback to wait for, the loop below watches the server's
    // request log instead.
    checker->GetList(nullptr);
    Frame();
    RunFramesWhile([&] { return backend.Requests().empty(); });
    EXPECT_EQ(backend.CountOf("POST", "/api/gifter/check"), 1u);

    // A failed answer, and one that does not decode, finish with their code and no data.
    backend.Script("POST", "/api/gifter/check", {{500, "down"}, {200, "\xc1"}});
    // The codes follow the order of the scripted answers, one for each call.
    for (const std::int64_t code : {500, 200}) {
        SCOPED_TRACE(code);
        OperationResult<Texts> result;
        int finished = 0;
        result.Callback = [&](OperationResult<Texts>&) { ++finished; };
        // IGetList is the routine itself, so Run can wait for its end, which GetList gives no
        // handle for.
        Run(checker->IGetList(&result));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(result.Code, code);
        EXPECT_FALSE(result.HasData());
    }
}

}  // namespace
