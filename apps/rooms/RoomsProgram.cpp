#include "apps/rooms/RoomsProgram.h"

#include <mutex>
#include <string_view>

#include "apps/rooms/RoomsOptions.h"
#include "platform/base/StopSignals.h"
#include "platform/rooms/RoomServer.h"

namespace RoomsApp {

namespace {

// The program's two streams, written from the server's thread as well as the main one.
class ProgramLines {
public:
    ProgramLines(std::ostream& out, std::ostream& err, bool quiet) : _out(out), _err(err), _quiet(quiet) {}

    void Out(std::string_view line) {
        std::lock_guard lock(_lock);
        _out << line << '\n' << std::flush;
    }
    // A line of the server's log: what it does on standard output (unless quiet), its
    // warnings and errors on standard error.
    void Server(Rooms::LogLevel level, std::string_view line) {
        constexpr std::string_view Source = "RoomServer: ";
        if (line.substr(0, Source.size()) == Source) {
            line.remove_prefix(Source.size());
        }
        std::lock_guard lock(_lock);
        if (level != Rooms::LogLevel::Info) {
            _err << "cellblock-rooms: " << line << '\n' << std::flush;
        } else if (!_quiet) {
            _out << line << '\n' << std::flush;
        }
    }

private:
    std::mutex _lock;
    std::ostream& _out;
    std::ostream& _err;
    bool _quiet;
};

}  // namespace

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
    ProgramLines lines(out, err, options.Quiet);
    Rooms::RoomServerSettings settings;
    settings.Threads = options.Threads > 0 ? options.Threads : DefaultThreads();
    settings.IncomingLoss.Percent = options.DropPercent;
    settings.IncomingLoss.DelayMs = options.DelayMs;
    settings.Log = [&lines](Rooms::LogLevel level, std::string_view line) { lines.Server(level, line); };
    Rooms::RoomServer server(settings);
    if (!server.Start(options.Host, options.Port)) {
        err << "cellblock-rooms: " << server.LastError() << "\n";
        return 1;
    }
    lines.Out("listening on " + server.Host() + ":" + std::to_string(server.Port()));
    if (settings.IncomingLoss.Active()) {
        lines.Out("dropping " + std::to_string(options.DropPercent) + " % of the datagrams received, holding each for " +
                  std::to_string(options.DelayMs) + " ms");
    }
    const int signal = signals.Wait();
    lines.Out(std::string("stopping (") + (signal == SIGINT ? "SIGINT" : "SIGTERM") + ")");
    server.Stop();
    return 0;
}

}  // namespace RoomsApp
