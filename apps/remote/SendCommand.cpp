#include "apps/remote/SendCommand.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "apps/remote/SentParameters.h"
#include "apps/remote/TokenFile.h"
#include "framework/diagnostics/remote/CommunicationChannel.h"
#include "framework/diagnostics/remote/DeveloperEndpoint.h"
#include "framework/diagnostics/remote/ParameterForm.h"

namespace RemoteApp {

using namespace Framework::Diagnostics::Remote;

namespace {

constexpr auto kAnswerLimit = std::chrono::seconds(5);

}  // namespace

int Send(const RemoteOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<std::string> token = ReadTokenFile(options.TokenFile, error);
    if (!token) {
        err << "cellblock-remote: " << error << "\n";
        return 1;
    }
    auto client = std::make_unique<Base::TcpClient>();
    if (!client->Connect(options.Host, options.Port)) {
        err << "cellblock-remote: " << client->LastError() << "\n";
        return 1;
    }
    CommunicationChannel channel(std::move(client));
    std::mutex lock;
    std::condition_variable settled;
    std::optional<std::string> answer;
    bool refused = false;
    bool lost = false;
    channel.CommandReceived().Add([&](void*, const Commands::CommandEventArgs& e) {
        const std::vector<std::string> parameters = SentParameters(ParameterForm::Split(*e.Payload()));
        std::string line = e.Command();
        for (const std::string& p : parameters) line += " " + p;
        if (e.Command() == kErrorAnswer && parameters.size() == 2 && parameters[0] == kUnknownCommand)
            line = "the endpoint does not know the command " + parameters[1];
        std::lock_guard guard(lock);
        if (!answer) {
            answer = line;
            refused = e.Command() == kErrorAnswer;
        }
        settled.notify_all();
    });
    channel.ConnectionLost().Add([&](void*, const Framework::EventArgs&) {
        std::lock_guard guard(lock);
        lost = true;
        settled.notify_all();
    });
    channel.Connect();
    const std::vector<std::uint8_t> tokenBytes(token->begin(), token->end());
    channel.Send(DeveloperEndpoint::kTokenCommand, &tokenBytes);
    channel.Send(options.Command, options.Parameters);

    std::unique_lock guard(lock);
    settled.wait_for(guard, kAnswerLimit, [&] { return answer || lost; });
    const std::optional<std::string> got = answer;
    const bool closed = lost;
    const bool answeredWithAnError = refused;
    guard.unlock();
    channel.Dispose();
    if (got && answeredWithAnError) {
        err << "cellblock-remote: " << *got << "\n";
        return 1;
    }
    if (got) {
        out << *got << "\n";
        return 0;
    }
    err << "cellblock-remote: "
        << (closed ? "the connection was closed without an answer (refused: check the token)"
                   : "no answer within 5 s")
        << "\n";
    return 1;
}

}  // namespace RemoteApp
