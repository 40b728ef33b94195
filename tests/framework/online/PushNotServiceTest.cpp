// Push notifications through the stand-in backend's "pushnot" function, logged in as "p1";
// and the message channel's records.

#include "framework/online/PushNotService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/online/Message.h"
#include "framework/online/MessageService.h"
#include "framework/online/OnlineSettings.h"
#include "platform/backend/PushRoutes.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using namespace Framework::Online;
using nlohmann::json;

// The tests send pushes through PushNotService and compare what the backend recorded with what its
// store kept. The service is added and the login made after the base SetUp, which supplies online
// and core; without the login, the identity headers checked below would have no profile or token
// to carry.
class PushNotServiceTest : public OnlineTests::StandInServiceTest {
protected:
    void AddFirstRoutes() override { Backend::AddPushRoutes(backend); }
    void SetUp() override {
        StandInServiceTest::SetUp();
        push = online->AddComponent<PushNotService>();
        core->Login("p1", "token1");
    }
    void TearDown() override {
        // ApplicationId is static and one test assigns it, so the value it had when the fixture
        // was constructed is put back for the tests that follow.
        OnlineSettings::ApplicationId = savedApplicationId;
        StandInServiceTest::TearDown();
    }

    std::optional<std::string> savedApplicationId = OnlineSettings::ApplicationId;
    PushNotService* push = nullptr;
};

TEST_F(PushNotServiceTest, APostCarriesTheTextUnderEnAndTheApplicationIdOrNull) {
    struct Case {
        std::optional<std::string> applicationId;
        // The value expected in the body: an absent application id must arrive as JSON null under
        // the key appId, not as a missing key.
        json appId;
    };
    std::size_t pushes = 0;
    for (const Case& c : {Case{std::nullopt, nullptr}, Case{"cellblock-android", "cellblock-android"}}) {
        SCOPED_TRACE(c.appId.dump());
        OnlineSettings::ApplicationId = c.applicationId;
        // The recorded requests start afresh for each case, so the count to wait for is 1 both
        // times. The pushes kept in the store are not cleared and grow from 1 to 2, which is why
        // pushes is counted up across the cases.
        backend.ClearRequests();
        push->PushMessage("p2", "gift", "You got \"a\" gift");
        // Nothing reports back: wait for both things checked, the request and the push kept.
        ++pushes;
        RunUntil([&] {
            return backend.CountOf("POST", "/prod-pushnot") == 1 && Backend::PushesFor(backend.store(), "p2").size() == pushes;
        });
        const Backend::RecordedRequest request = backend.Requests().back();
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        EXPECT_EQ(request.Header("X-VK-ProfileId"), "p1");
        EXPECT_EQ(request.Header("Authorization"), "kez token1");
        // Parsed objects are compared, so the order of the keys doesn't matter. The quotation
        // marks inside the text show that it is escaped on the way out and comes back unchanged.
        EXPECT_EQ(json::parse(request.body), (json{{"appId", c.appId},
                                                   {"tag", "gift"},
                                                   {"contents", {{"en", "You got \"a\" gift"}}},
                                                   {"profileId", "p2"}}));
    }
    EXPECT_EQ(Backend::PushesFor(backend.store(), "p2").size(), 2u);
}

TEST_F(PushNotServiceTest, TheResultFinishesWithTheAnswersCodeAndAnEmptyProfileSendsNothing) {
    struct Case {
        std::string profileId;
        std::int64_t code;
        int finishes;
    };
    // With an empty profile id the routine ends without touching the result: the code stays 0 and
    // the callback isn't called. With "p2" the callback runs once with the answer's 200.
    for (const Case& c : {Case{"p2", 200, 1}, Case{"", 0, 0}}) {
        SCOPED_TRACE(c.profileId);
        OperationResult<DummyObject> result;
        int finished = 0;
        result.Callback = [&](OperationResult<DummyObject>&) { ++finished; };
        Run(push->RunPushNotification(c.profileId, "tag", "text", &result));
        EXPECT_EQ(result.Code, c.code);
        EXPECT_EQ(finished, c.finishes);
    }
    // PushMessage gives nothing to wait on, so a few frames pass before the counts are read. Both
    // totals of 1 belong to the "p2" case above, which shows that neither empty profile led to a
    // request.
    push->PushMessage("", "tag", "text");
    Frames(3);
    EXPECT_EQ(core->RequestsCount, 1);
    EXPECT_EQ(backend.CountOf("POST", "/prod-pushnot"), 1u);
}

TEST_F(PushNotServiceTest, AMessageIsKindedByItsDataTypeAndItsServiceRegisters) {
    const Message<PushPost> message(PushPost{std::nullopt, "tag", {}, "p2"});
    // Kind is the bare name of the data type: no namespace for PushPost, and no template arguments
    // for the vector below.
    EXPECT_EQ(message.Kind, "PushPost");
    EXPECT_EQ(message.Data.ProfileId, "p2");
    EXPECT_EQ(Message<std::vector<int>>().Kind, "vector");
    // 0x80 is an empty map in MessagePack, so neither Kind nor Data goes into the serialized form
    // although both are set.
    EXPECT_EQ(core->MessagePack().Serialize(message), (std::vector<std::uint8_t>{0x80}));
    // Instance is null until the component has been added, so a caller that may run earlier has to
    // allow for that.
    EXPECT_EQ(MessageService::Instance(), nullptr);
    MessageService* service = online->AddComponent<MessageService>();
    EXPECT_EQ(MessageService::Instance(), service);
}

}  // namespace
