// The JSON answer envelope and the decoding of answers.

#include "framework/online/ServiceResponseJson.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/online/DummyResult.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/ServiceComponent.h"
#include "platform/engine/GameObject.h"
#include "tests/core/UpdateLoopFixture.h"

namespace {

using namespace Framework::Online;
using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Adds nothing to the component base, so whatever the tests call on it is the base's own
// behaviour.
class Probe : public ServiceComponent<Probe> {};

class ServiceResponseJsonTest : public UpdateLoopTests::UpdateLoopTest {};

TEST_F(ServiceResponseJsonTest, KeysMatchWithoutRegardToCase) {
    struct Case {
        const char* json;
        std::optional<int> status;  // none: does not decode
        std::vector<std::string> data;
    };
    // Key case is ignored ("STATUS", "Data") and a key the envelope lacks, such as "other", is
    // skipped. A missing status reads as 0 and a null data as an empty list. An array at the top,
    // a text as status and an unclosed object each give no envelope at all.
    const Case cases[] = {
        {R"({"status":200,"data":["a"]})", 200, {"a"}},
        {R"({"STATUS":201,"Data":["b","c"],"other":{"x":1}})", 201, {"b", "c"}},
        {R"({"data":["d"]})", 0, {"d"}},
        {R"({"status":5,"data":null})", 5, {}},
        {R"([1,2])", std::nullopt, {}},
        {R"({"status":"many"})", std::nullopt, {}},
        {R"({"status":2)", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const auto decoded = ServiceComponentBase::DecodeJson<ServiceResponse<std::vector<std::string>>>(BytesOf(c.json));
        // Both optionals must agree before the loop goes on, since the checks below dereference
        // the decoded envelope and the expected status alike.
        ASSERT_EQ(decoded.has_value(), c.status.has_value()) << c.json;
        if (!decoded) continue;
        EXPECT_EQ(decoded->Status, *c.status) << c.json;
        EXPECT_EQ(decoded->Data, c.data) << c.json;
    }
}

TEST_F(ServiceResponseJsonTest, AMalformedMessagePackAnswerGivesNoDataAndALoggedError) {
    Engine::GameObject* online = Engine::GameObject::Create("Online");
    OnlineCore* core = online->AddComponent<OnlineCore>();
    Probe* probe = online->AddComponent<Probe>();
    EXPECT_EQ(probe->Core(), core);

    ServiceResponse<DummyResult> good;
    good.Status = 200;
    good.Data.DummyText = "fine";
    // The envelope is serialized inside an optional, and DecodeResponse hands back just its Data.
    // Decoding these bytes first shows they are good, so the failure of the shortened copy comes
    // from the cut alone.
    const Bytes encoded =
        probe->MessagePack().Serialize(std::optional<ServiceResponse<DummyResult>>(good));
    EXPECT_EQ(probe->DecodeResponse<DummyResult>(encoded)->DummyText, "fine");

    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes cut = encoded;
    cut.resize(cut.size() - 2);
    const Case cases[] = {
        {"cut short", cut},
        {"a map counting more entries than the bytes hold", {0x83, 0xA6, 's', 't', 'a', 't', 'u', 's', 0x01}},
        {"not a map", {0xA3, 'a', 'b', 'c'}},
        {"JSON text", BytesOf(R"({"status":200})")},
    };
    for (const Case& c : cases) {
        // The log keeps the lines of earlier cases, so each case compares with the count just
        // before it: one failed decode adds exactly one error.
        const int before = LoggedWith("From type");
        EXPECT_FALSE(probe->DecodeResponse<DummyResult>(c.bytes).has_value()) << c.name;
        EXPECT_EQ(LoggedWith("From type"), before + 1) << c.name;
    }
}

}  // namespace
