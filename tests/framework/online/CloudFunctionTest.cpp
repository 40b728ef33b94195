// Cloud-function calls against the stand-in backend's functions by name (on 127.0.0.1,
// started and stopped by the test): bodies and answers by content type, the caller's
// identity, a missing service.

#include "framework/online/CloudFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/online/CloudFunctionService.h"
#include "platform/backend/IdentityRoutes.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace OnlineTests {

// An argument type whose keys differ from its member names, so the tests can tell which of the two
// was sent.
struct Query {
    std::int32_t level = 0;
    std::string name;
    // The pairs of key and member that the serializer uses: level travels as "lvl" and name as
    // "nm". JSON calls take their keys from here as well.
    static auto MessagePackKeys() {
        using Framework::Online::Key;
        return Framework::Online::MessagePackObject(Key("lvl", &Query::level), Key("nm", &Query::name));
    }
};

// Can be read from both formats, through the keys below for MessagePack and through from_json for
// JSON.
struct Answer {
    std::string text;
    std::int32_t count = 0;
    static auto MessagePackKeys() {
        using Framework::Online::Key;
        return Framework::Online::MessagePackObject(Key("text", &Answer::text), Key("count", &Answer::count));
    }
};
// Found by argument-dependent lookup, so it must stay in the namespace of Answer. A missing key or
// a wrong type throws, which is how {"text":1} becomes an answer that does not decode.
void from_json(const Framework::Json& json, Answer& answer) {
    answer.text = json.at("text").get<std::string>();
    answer.count = json.at("count").get<std::int32_t>();
}

}  // namespace OnlineTests

namespace {

using namespace Framework::Online;
using OnlineTests::Answer;
using OnlineTests::Query;

// The service is not added in the setup but by each test that needs it, so that one test can run
// without it.
class CloudFunctionTest : public OnlineTests::StandInServiceTest {
protected:
    CloudFunctionService* AddService() { return online->AddComponent<CloudFunctionService>(); }
    // Uses the core's own serializer, so the prepared answer has the very format the client will
    // read.
    std::string AnswerBytes(const Answer& answer) const {
        const auto bytes = core->MessagePack().Serialize(answer);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(CloudFunctionTest, ANamedCallPostsMessagePackUnderTheEnvironmentPrefix) {
    AddService();
    // The answer is stored under the full name that the call must arrive at: "remote-config"
    // passed to CallNamed becomes "prod-zrt-remote-config". A CloudFunction made directly, as in
    // the next test, gets "prod-" alone.
    Backend::SetFunctionAnswer(backend.store(), "prod-zrt-remote-config", AnswerBytes({"ok", 3}));
    // CallNamed gives its result only to the callback, so the callback keeps a copy for the checks
    // after the wait.
    std::vector<OperationResult<Answer>> ended;
    CloudFunctionService::CallNamed<Query, Answer>("remote-config", Query{7, "a"},
                                                   [&](OperationResult<Answer>& r) { ended.push_back(r); });
    RunUntil([&] { return !ended.empty(); });
    ASSERT_EQ(ended.size(), 1u);
    ASSERT_TRUE(ended[0].Data);
    EXPECT_EQ(ended[0].Data->text, "ok");
    EXPECT_EQ(ended[0].Data->count, 3);
    const auto request = backend.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/prod-zrt-remote-config");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-msgpack");
    const auto query = core->MessagePack().Serialize(Query{7, "a"});
    EXPECT_EQ(request.body, std::string(query.begin(), query.end()));
}

TEST_F(CloudFunctionTest, AJsonFunctionSendsMessagePackKeysAndReadsJson) {
    AddService();
    Backend::SetFunctionAnswer(backend.store(), "prod-words", R"({"text":"hi","count":2})", "application/json");
    // The content type decides both how the query is written and how the answer is read.
    const CloudFunction function("words", "POST", "application/json");
    OperationResult<Answer> result;
    Run(function.Call<Query, Answer>(Query{7, "a"}, &result));
    ASSERT_TRUE(result.Data);
    EXPECT_EQ(result.Data->text, "hi");
    const auto request = backend.Requests().at(0);
    // Parsed before comparing, so the spacing of the body does not matter.
    EXPECT_EQ(Framework::Json::parse(request.body), Framework::Json({{"lvl", 7}, {"nm", "a"}}));
    EXPECT_EQ(request.Header("Content-Type"), "application/json");

    // A 200 that does not decode: the code stays, no data, finished once.
    int callbacks = 0;
    Backend::SetFunctionAnswer(backend.store(), "prod-words", R"({"text":1})", "application/json");
    OperationResult<Answer> broken([&](OperationResult<Answer>&) { ++callbacks; });
    Run(function.Call<Query, Answer>(Query{}, &broken));
    EXPECT_EQ(broken.Code, 200);
    EXPECT_FALSE(broken.Data);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CloudFunctionTest, CallWithAuthSendsOnlyTheGivenIdentity) {
    AddService();
    // The logged-in player differs from the given identity, so anything taken from the core would
    // show up below.
    core->Login("p-logged", "token-logged");
    Backend::SetFunctionAnswer(backend.store(), "prod-save-metadata", AnswerBytes({"m", 1}));
    OperationResult<Answer> result;
    Run(CloudFunction("save-metadata").CallWithAuth<Query, Answer>(Query{}, AuthInfo{"p-given", "token-given", {}}, &result));
    EXPECT_TRUE(result.Data);
    const auto request = backend.Requests().at(0);
    // Collects every identity header instead of looking one up by name, as a second one with the
    // same name could go unnoticed that way. Sorting makes the order in which they were sent
    // irrelevant.
    std::vector<std::string> identity;
    for (const auto& [name, value] : request.headers)
        if (name == "Authorization" || name == "X-VK-ProfileId") identity.push_back(name + ": " + value);
    std::sort(identity.begin(), identity.end());
    EXPECT_EQ(identity, (std::vector<std::string>{"Authorization: kez token-given", "X-VK-ProfileId: p-given"}));
}

// The online object has a core here but no CloudFunctionService. Each way of calling must then end
// without a request.
TEST_F(CloudFunctionTest, WithoutTheServiceNothingIsSentAndNoCallbackComes) {
    int callbacks = 0;
    const auto count = [&](OperationResult<Answer>&) { ++callbacks; };
    OperationResult<Answer> withQuery(count), withoutQuery(count), withAuth(count);
    Run(CloudFunction("f").Call<Query, Answer>(Query{}, &withQuery));
    Run(CloudFunction("f").Call<Answer>(&withoutQuery));
    Run(CloudFunction("f").CallWithAuth<Query, Answer>(Query{}, AuthInfo{}, &withAuth));
    CloudFunctionService::CallCore<Query, Answer>("f", Query{}, count);
    // CallCore hands back neither a routine nor a result, so a few frames give it the chance to do
    // something wrong.
    Frames(4);
    // The code depends on the way of calling: a query without explicit identity gives 421, the
    // other two give 400. As the callback does not run, the code is the only sign a caller gets.
    EXPECT_EQ(withQuery.Code, 421);
    EXPECT_EQ(withoutQuery.Code, 400);
    EXPECT_EQ(withAuth.Code, 400);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(CloudFunctionTest, AnUnknownContentTypeSendsNothing) {
    AddService();
    int callbacks = 0;
    OperationResult<Answer> result([&](OperationResult<Answer>&) { ++callbacks; });
    Run(CloudFunction("f", "POST", "text/plain").Call<Query, Answer>(Query{}, &result));
    // The service is present this time, so the code stays at 0 instead of the 421 that the same
    // kind of call gives without it.
    EXPECT_EQ(result.Code, 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(backend.Requests().empty());
}

}  // namespace
