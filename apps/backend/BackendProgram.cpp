#include "apps/backend/BackendProgram.h"

#include <csignal>

#include "apps/backend/BackendOptions.h"
#include "apps/backend/BackendRoutes.h"
#include "platform/backend/BackendServer.h"
#include "platform/base/StopSignals.h"

namespace BackendApp {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = ParseOptions(arguments);
    if (!parsed.options) {
        err << "cellblock-backend: " << parsed.error << "\n" << Usage();
        return 2;
    }
    const BackendOptions& options = *parsed.options;
    if (options.help) {
        out << Usage();
        return 0;
    }
    Base::StopSignals signals;
    Backend::ServerOptions serverOptions;
    serverOptions.httpsPort = options.port;
    serverOptions.plainHttp = options.httpPort.has_value();
    serverOptions.httpPort = options.httpPort.value_or(0);
    serverOptions.certificateFile = options.certOut;
    serverOptions.requestDeadline = std::chrono::seconds(options.requestDeadlineSeconds);
    serverOptions.readTimeout = std::chrono::seconds(options.readTimeoutSeconds);
    Backend::BackendServer server(serverOptions);
    // A first look from a browser or curl finds the server.
    server.Route("GET", "/", [](const Backend::Call&) { return Backend::Reply::Text("cellblock-backend\n"); },
                 Backend::RouteOptions{false, false});
    AddRoutes(server);
    if (!server.Start()) {
        err << "cellblock-backend: " << server.lastError() << "\n";
        return 1;
    }
    out << "https: " << server.HttpsUrl() << "\n";
    if (options.httpPort) out << "http: " << server.HttpUrl() << "\n";
    out << "certificate: " << server.certificateFile() << "\n" << server.certificatePem();
    out << "Serving until SIGINT or SIGTERM.\n" << std::flush;
    const int signal = signals.Wait();
    out << "Stopping (" << (signal == SIGINT ? "SIGINT" : "SIGTERM") << ").\n" << std::flush;
    server.Stop();
    return 0;
}

}  // namespace BackendApp
