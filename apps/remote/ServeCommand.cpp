#include "apps/remote/ServeCommand.h"

#include <csignal>
#include <mutex>

#include "apps/remote/EchoService.h"
#include "apps/remote/SentParameters.h"
#include "apps/remote/TokenFile.h"
#include "core/Log.h"
#include "framework/diagnostics/DeveloperSettings.h"
#include "framework/diagnostics/RemoteEndpointSettings.h"
#include "framework/diagnostics/remote/DeveloperEndpoint.h"
#include "platform/base/StopSignals.h"

namespace RemoteApp {

using namespace Framework::Diagnostics;
using namespace Framework::Diagnostics::Remote;

int Serve(const RemoteOptions& options, std::ostream& out, std::ostream& err) {
    Base::StopSignals signals;  // before any thread starts
    std::string error;
    const std::optional<std::string> token = ReadTokenFile(options.TokenFile, error);
    if (!token) {
        err << "cellblock-remote: " << error << "\n";
        return 1;
    }
    if (!DeveloperSettings::SetRemoteChannel(true)) {
        err << "cellblock-remote: the remote channel cannot be turned on in a shipping build\n";
        return 1;
    }
    RemoteEndpointSettings::SetPort(options.Port);
    RemoteEndpointSettings::SetAccessToken(*token);

    std::mutex printing;  // peers come and go on their own threads
    // The endpoint's warnings and errors (a refused peer, a broken connection) on stderr.
    const auto logId = Framework::Log::RegisterLogCallback(
        [&](const std::string& message, const std::string*, Framework::LogSeverity level) {
            if (level == Framework::LogSeverity::Log) return;
            std::lock_guard guard(printing);
            err << "cellblock-remote: " << message << "\n" << std::flush;
        });
    struct LogScope {
        Framework::Log::LogCallbackId id;
        ~LogScope() { Framework::Log::UnregisterLogCallback(id); }
    } logScope{logId};
    DeveloperEndpoint endpoint;
    endpoint.Connected().Add([&](void*, const EndpointEventArgs& e) {
        std::lock_guard guard(printing);
        out << "peer " << e.RemoteEndpoint() << " connected\n" << std::flush;
    });
    endpoint.Disconnected().Add([&](void*, const EndpointEventArgs& e) {
        std::lock_guard guard(printing);
        out << "peer " << e.RemoteEndpoint() << " left (" << e.Message() << ")\n" << std::flush;
    });
    EchoService service(endpoint);
    service.Commands()->InvalidCommandReceived().Add([&](void*, const Commands::CommandEventArgs& e) {
        {
            std::lock_guard guard(printing);
            out << "unknown command " << e.Command() << "\n" << std::flush;
        }
        // Raised while the command is dispatched: the answer goes to its sender, at once.
        endpoint.Send(kErrorAnswer, std::vector<std::string>{kUnknownCommand, e.Command()});
    });
    if (!endpoint.Start()) {
        err << "cellblock-remote: cannot listen on 127.0.0.1:" << options.Port << "\n";
        return 1;
    }
    {
        std::lock_guard guard(printing);
        out << "listening on " << endpoint.LocalAddress().ToString() << ":" << endpoint.LocalPort() << "\n" << std::flush;
    }
    const int signal = signals.Wait();
    service.Dispose();
    endpoint.Dispose();
    out << "stopping (" << (signal == SIGINT ? "SIGINT" : "SIGTERM") << ")\n" << std::flush;
    return 0;
}

}  // namespace RemoteApp
