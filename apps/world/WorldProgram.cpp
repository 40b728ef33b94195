/*
 * Runs the program from arguments to exit code: parse, find the map file, open a session, play the
 * frames, print the record. Each early failure writes one message to err and returns before the
 * play starts. Event lines and the record go to out, the log to standard error.
 */
#include "apps/world/WorldProgram.h"

#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "apps/common/DataFolder.h"
#include "apps/match/MatchData.h"
#include "apps/world/WorldOptions.h"
#include "apps/world/WorldSession.h"
#include "platform/base/StopRequest.h"
#include "platform/engine/ConsoleOutput.h"

namespace WorldApp {
namespace {

constexpr const char* Program = "cellblock-world";

// Peeking one byte makes an empty file count as unreadable, as well as one that does not open.
bool ReadableFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return file.good() && file.peek() != std::ifstream::traits_type::eof();
}

}  // namespace

int RunWorldProgram(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& programPath) {
    const auto parsed = ParseWorldOptions(arguments);
    if (const auto* error = std::get_if<WorldOptionsError>(&parsed)) {
        err << Program << ": " << error->Message << "\nTry '" << Program << " --help'.\n";
        return WorldUsageErrorExitCode;
    }
    const WorldOptions& options = std::get<WorldOptions>(parsed);
    // Answered before the data folder is looked for, so help works without a map file.
    if (options.Help) {
        out << WorldHelpText();
        return 0;
    }
    // A folder named by the user is taken as it stands; the search runs only when none was given.
    const std::optional<std::filesystem::path> found =
        options.Data.empty() ? AppCommon::FindDataFolder(programPath, MatchApp::MatchData::MapFile)
                             : std::optional<std::filesystem::path>(options.Data);
    // When the search finds nothing, the relative "data" gives the check below a path to test and
    // the error message a path to name.
    const std::filesystem::path data = found.value_or(std::filesystem::path("data"));
    const std::filesystem::path mapFile = data / MatchApp::MatchData::MapFile;
    if (!ReadableFile(mapFile)) {
        err << Program << ": cannot read the map file " << mapFile.string() << '\n';
        return 1;
    }

    Engine::ConsoleOutput::SetLogToStandardError(true);
    Engine::ConsoleOutput::SetVerbose(options.Verbose);
    // From here SIGINT and SIGTERM stop the play at the next frame; the record of the part
    // played follows as at the end.
    const Base::StopRequest stop;
    // Declared after stop, so it is destroyed first and its teardown still runs with the stop
    // request in place.
    WorldSession session;
    WorldSession::Settings settings;
    settings.data = data;
    settings.seed = options.Seed;
    settings.fire = options.Fire;
    settings.events = &out;
    std::string error;
    if (!session.Open(settings, error)) {
        err << Program << ": " << error << '\n';
        return 1;
    }
    int frames = 0;
    // The request is tested before each frame, so a frame once begun is completed and frames holds
    // the number played. The default 30 seconds make 1800 frames.
    for (; frames < options.Seconds * 60 && !Base::StopRequest::Requested(); ++frames) session.Frame();
    const int signal = Base::StopRequest::Signal();
    if (signal != 0) out << "stopped by " << Base::StopRequest::SignalName(signal) << " at frame " << frames << '\n';
    session.PrintRecord();
    out.flush();
    return Base::StopRequest::ExitCode();
}

}  // namespace WorldApp
