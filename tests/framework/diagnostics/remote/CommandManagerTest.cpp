// The command registry and the service base over an endpoint of the test's own: dispatch by
// lower-cased name, duplicate names, exact unregistering, the three kinds' decoding, unknown
// names, attaching and detaching, and disposal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/diagnostics/remote/CalderService.h"
#include "framework/diagnostics/remote/CommandManager.h"
#include "platform/base/Exception.h"
#include "tests/framework/diagnostics/remote/TestEndpoint.h"

namespace {

using namespace Framework::Diagnostics::Remote;
using namespace Framework::Diagnostics::Remote::Commands;
using RemoteTests::TestEndpoint;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

class TestService final : public Services::CalderService {
public:
    using CalderService::OnConnect;
};

TEST(CommandManagerTest, RunsACommandForItsNameInAnyCaseAndRefusesASecondOne) {
    TestEndpoint endpoint;
    CommandManager manager;
    int runs = 0;
    manager.RegisterCommand("Ping", StringCommandHandler([&](const std::string&) { ++runs; }));
    manager.SetEndpoint(&endpoint);
    for (const char* name : {"Ping", "PING", "ping"}) endpoint.Receive(name, Bytes{});
    EXPECT_EQ(runs, 3);

    try {
        manager.RegisterCommand("pinG", RawCommandHandler([](const Bytes&) {}));
        ADD_FAILURE() << "a second registration went through";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Command ping already registered");
    }
    EXPECT_THROW(manager.RegisterCommand("other", StringCommandHandler()), Base::ArgumentNullException);
    try {
        manager.RegisterCommand("other", RawCommandHandler());
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "handler");
    }
    endpoint.Receive("other", Bytes{});  // nothing was registered under it
    endpoint.Receive("ping", Bytes{});
    EXPECT_EQ(runs, 4);  // the first registration stays

    EXPECT_FALSE(manager.UnregisterCommand("Ping"));  // exact comparison
    EXPECT_TRUE(manager.UnregisterCommand("ping"));
    EXPECT_FALSE(manager.UnregisterCommand("ping"));
}

struct DecodeCase {
    const char* what;
    std::optional<Bytes> payload;
    std::string text;
    Strings parameters;
};

TEST(CommandManagerTest, EachKindDecodesThePayloadItsWay) {
    const DecodeCase cases[] = {
        {"empty", Bytes{}, "", {""}},
        {"parameter form", Bytes{'a', ' ', 'b', 'c', ' '}, "a bc ", {"a", "bc", ""}},
        {"one tab", Bytes{'a', '\t', 'b'}, "a\tb", {"a", "b"}},
        {"two spaces in a row", Bytes{'a', ' ', ' ', 'b'}, "a  b", {"a", "", "b"}},
        {"no-break space and line break", Bytes{'a', 0xC2, 0xA0, 'b', '\n', 'c'}, "a\xC2\xA0" "b\nc", {"a", "b", "c"}},
        {"invalid UTF-8", Bytes{0xFF, 'x'}, "\xEF\xBF\xBDx", {"\xEF\xBF\xBDx"}},
        {"missing", std::nullopt, "", {}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Bytes> raw;
        std::optional<std::string> text;
        std::optional<Strings> parameters;
        CommandManager manager;
        manager.RegisterCommand("raw", RawCommandHandler([&](const Bytes& d) { raw = d; }));
        manager.RegisterCommand("text", StringCommandHandler([&](const std::string& t) { text = t; }));
        manager.RegisterCommand("params", ParameterizedCommandHandler([&](const Strings& p) { parameters = p; }));
        const Bytes* data = c.payload ? &*c.payload : nullptr;
        manager.InvokeCommand("raw", data);
        manager.InvokeCommand("text", data);
        manager.InvokeCommand("params", data);
        EXPECT_EQ(raw, c.payload.value_or(Bytes{}));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(parameters, c.parameters);
    }
}

TEST(CommandManagerTest, AnUnknownNameRaisesInvalidCommandReceivedOnce) {
    TestEndpoint endpoint;
    CommandManager manager;
    int runs = 0;
    manager.RegisterCommand("known", StringCommandHandler([&](const std::string&) { ++runs; }));
    std::vector<std::pair<std::string, bool>> invalid;
    manager.InvalidCommandReceived().Add([&](void* sender, const CommandEventArgs& e) {
        EXPECT_EQ(sender, &manager);
        invalid.emplace_back(e.Command(), e.Payload().has_value());
    });
    manager.SetEndpoint(&endpoint);
    endpoint.Receive("UnKnown", Bytes{1});
    EXPECT_EQ(invalid, (std::vector<std::pair<std::string, bool>>{{"unknown", false}}));
    EXPECT_EQ(runs, 0);
}

TEST(CommandManagerTest, AnEndpointIsAttachedOnceAndDetachedOnReplacement) {
    TestEndpoint first, second;
    CommandManager manager;
    int runs = 0;
    manager.RegisterCommand("go", StringCommandHandler([&](const std::string&) { ++runs; }));
    manager.SetEndpoint(&first);
    manager.SetEndpoint(&first);
    first.Receive("go", Bytes{});
    EXPECT_EQ(runs, 1);
    manager.SetEndpoint(&second);
    first.Receive("go", Bytes{});
    second.Receive("go", Bytes{});
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(manager.Endpoint(), &second);
    manager.Dispose();
    second.Receive("go", Bytes{});
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(manager.Endpoint(), nullptr);
}

TEST(CalderServiceTest, ADisposedServiceLeavesItsEndpointOpenAndDetached) {
    TestEndpoint endpoint;
    TestService service;
    EXPECT_THROW(service.IsConnected(), Base::InvalidOperationException);
    int runs = 0;
    service.Commands()->RegisterCommand("go", StringCommandHandler([&](const std::string&) { ++runs; }));
    service.SetEndpoint(&endpoint);
    endpoint.SetIsConnected(true);
    EXPECT_TRUE(service.IsConnected());
    EXPECT_EQ(service.LocalAddress(), "127.0.0.1");
    EXPECT_EQ(service.LocalPort(), 4711);
    int connected = 0;
    service.Connected().Add([&](void* sender, const EndpointEventArgs& e) {
        EXPECT_EQ(sender, &service);
        EXPECT_EQ(e.RemoteEndpoint(), "10.1.2.3");
        ++connected;
    });
    service.OnConnect(EndpointEventArgs("10.1.2.3"));
    endpoint.OnConnect(EndpointEventArgs("10.1.2.3"));  // the endpoint's own event is not tied to the service's
    EXPECT_EQ(connected, 1);
    endpoint.Receive("go", Bytes{});
    EXPECT_EQ(runs, 1);

    service.Dispose();
    service.Dispose();
    endpoint.Receive("go", Bytes{});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(endpoint.closes, 0);
    EXPECT_EQ(service.Commands(), nullptr);
    EXPECT_EQ(service.Endpoint(), nullptr);
}

TEST(LocalEndpointTest, DisposeClosesOnceAndForwardsCommandsAsItsOwn) {
    TestEndpoint endpoint;
    std::vector<void*> senders;
    endpoint.CommandReceived().Add([&](void* sender, const CommandEventArgs&) { senders.push_back(sender); });
    endpoint.Receive("x", Bytes{});
    EXPECT_EQ(senders, std::vector<void*>{&endpoint});
    EXPECT_FALSE(endpoint.Hostname().empty());
    endpoint.Dispose();
    endpoint.Dispose();
    EXPECT_EQ(endpoint.closes, 1);

    TestEndpoint failing;
    failing.throwOnClose = true;
    EXPECT_THROW(failing.Dispose(), std::runtime_error);
    failing.Dispose();
    EXPECT_EQ(failing.closes, 1);
}

}  // namespace
