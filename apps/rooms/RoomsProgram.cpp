#include "apps/rooms/RoomsProgram.h"

#include "apps/rooms/RoomsOptions.h"
#include "platform/base/StopSignals.h"
#include "platform/rooms/RoomServer.h"

namespace RoomsApp {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = ParseOptions(arguments);
    if (!parsed.Options) {
        err << "cellblock-rooms: " << parsed.Error << "\n" << Usage();
        return 2;
    }
    const RoomsOptions& options = *parsed.Options;
    if (options.Help) {
        out << Usage();
        return 0;
    }
    Base::StopSignals signals;
    Rooms::RoomServerSettings settings;
    settings.IncomingLoss.Percent = options.DropPercent;
    settings.IncomingLoss.DelayMs = options.DelayMs;
    Rooms::RoomServer server(settings);
    if (!server.Start(options.Host, options.Port)) {
        err << "cellblock-rooms: " << server.LastError() << "\n";
        return 1;
    }
    out << "listening on " << server.Host() << ":" << server.Port() << "\n" << std::flush;
    if (settings.IncomingLoss.Active()) {
        out << "dropping " << options.DropPercent << " % of the datagrams received, holding each for "
            << options.DelayMs << " ms\n"
            << std::flush;
    }
    const int signal = signals.Wait();
    out << "stopping (" << (signal == SIGINT ? "SIGINT" : "SIGTERM") << ")\n" << std::flush;
    server.Stop();
    return 0;
}

}  // namespace RoomsApp
