/*
 * Runs the server from its arguments to the exit code: it settles the data folder, copies the
 * options, registers the routes, starts listening, then blocks until a stop signal. A step that
 * fails writes its reason to `err` and returns before the next. Routes are added before Start, and
 * the file-backed functions before the general ones, because the earlier registration answers.
 */
#include "apps/backend/BackendProgram.h"

#include <csignal>

#include "apps/backend/BackendOptions.h"
#include "apps/backend/BackendRoutes.h"
#include "apps/common/DataFolder.h"
#include "apps/match/MatchData.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/FunctionFileRoutes.h"
#include "platform/base/StopSignals.h"

namespace BackendApp {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const std::filesystem::path& programPath) {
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
    // A given --data is used as it stands; the search above the program runs only without it.
    const std::optional<std::filesystem::path> data =
        options.data.empty() ? AppCommon::FindDataFolder(programPath, MatchApp::MatchData::MapFile) : std::optional<std::filesystem::path>(options.data);
    if (!data) {
        err << "cellblock-backend: no data folder found above " << programPath.string() << "; give --data DIR\n";
        return 1;
    }
    // Declared before the server, so it is destroyed after it.
    Base::StopSignals signals;
    Backend::ServerOptions serverOptions;
    serverOptions.httpsPort = options.port;
    // The port alone cannot say whether plain http is wanted, since 0 is a valid request for a
    // free one.
    serverOptions.plainHttp = options.httpPort.has_value();
    serverOptions.httpPort = options.httpPort.value_or(0);
    serverOptions.certificateFile = options.certOut;
    serverOptions.requestDeadline = std::chrono::seconds(options.requestDeadlineSeconds);
    serverOptions.readTimeout = std::chrono::seconds(options.readTimeoutSeconds);
    Backend::BackendServer server(serverOptions);
    // A first look from a browser or curl finds the server.
    server.Route("GET", "/", [](const Backend::Call&) { return Backend::Reply::Text("cellblock-backend\n"); },
                 Backend::RouteOptions{false, false});
    // Before the identity routes: their cloud functions by name would answer these paths.
    std::string fileError;
    if (!Backend::AddFunctionFileRoutes(server, Backend::DataFolderFunctions(*data), fileError)) {
        err << "cellblock-backend: " << fileError << "\n";
        return 1;
    }
    AddRoutes(server);
    if (!server.Start()) {
        err << "cellblock-backend: " << server.lastError() << "\n";
        return 1;
    }
    // Printed after Start, when a port given as 0 has become a real one.
    out << "https: " << server.HttpsUrl() << "\n";
    if (options.httpPort) out << "http: " << server.HttpUrl() << "\n";
    out << "certificate: " << server.certificateFile() << "\n" << server.certificatePem();
    // The flush lets a program reading a pipe see the addresses before Wait blocks.
    out << "Serving until SIGINT or SIGTERM.\n" << std::flush;
    const int signal = signals.Wait();
    out << "Stopping (" << (signal == SIGINT ? "SIGINT" : "SIGTERM") << ").\n" << std::flush;
    server.Stop();
    return 0;
}

}  // namespace BackendApp
