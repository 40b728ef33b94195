#pragma once
// An endpoint of the test's own: it records Close and Send, and raises CommandReceived for
// a message the test hands it, as a derived endpoint does for its channels.

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/diagnostics/remote/LocalEndpoint.h"

namespace RemoteTests {

class TestEndpoint final : public Framework::Diagnostics::Remote::LocalEndpoint {
public:
    TestEndpoint() : LocalEndpoint(Base::IPAddress::Loopback(), 4711) {}
    ~TestEndpoint() override {
        try {
            Dispose();
        } catch (...) {
        }
    }

    void Close() override {
        ++closes;
        if (throwOnClose) throw std::runtime_error("close failed");
    }
    bool Send(const std::string& command, const std::vector<std::string>&) override {
        sent.push_back(command);
        return true;
    }
    bool Send(const std::string& command, const std::vector<std::uint8_t>*) override {
        sent.push_back(command);
        return true;
    }
    void Receive(const std::string& command, std::optional<std::vector<std::uint8_t>> payload) {
        CommandForwarder()(this, Framework::Diagnostics::Remote::Commands::CommandEventArgs(command, std::move(payload)));
    }
    using LocalEndpoint::OnConnect;
    using LocalEndpoint::SetIsConnected;

    int closes = 0;
    bool throwOnClose = false;
    std::vector<std::string> sent;
};

}  // namespace RemoteTests
