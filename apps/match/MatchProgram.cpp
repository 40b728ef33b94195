/*
 * Turns one run of the program into an exit code through a chain of steps, each of which ends the
 * run early with its own message on `err`. Parsed options decide where LoadData looks, the loaded
 * data must give a match length above zero, and only then does PlayMatch run. The signal handling
 * and the log counters are locals of RunProgram set up before loading, so they cover everything
 * from there to the last message. The result goes to `out` before any closing remark goes to
 * `err`, and the exit code is chosen last.
 */
#include "apps/match/MatchProgram.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "apps/common/DataFolder.h"
#include "apps/match/MatchData.h"
#include "apps/match/MatchOptions.h"
#include "apps/match/MatchPlay.h"
#include "apps/match/ProgressOutput.h"
#include "apps/match/ResultJson.h"
#include "apps/match/ResultTable.h"
#include "apps/match/SimulationLog.h"
#include "platform/base/StopRequest.h"
#include "platform/sim/FP.h"

namespace MatchApp {
namespace {

constexpr const char* ProgramName = "cellblock-match";
constexpr int FailureExitCode = 1;

// A folder given in the options is taken as it stands; only an empty one starts the search, which
// looks for the map file. On failure the reason is already on `err` when null comes back, so the
// caller only has to return.
std::unique_ptr<MatchData> LoadData(const MatchOptions& options, const ProgramSurroundings& surroundings,
                                    std::ostream& err) {
    std::filesystem::path folder = options.Data;
    if (folder.empty()) {
        const AppCommon::DataFolderPlaces places = AppCommon::DataFolderPlaces::Of(surroundings.ProgramPath);
        const std::optional<std::filesystem::path> found = AppCommon::FindDataFolder(places, MatchData::MapFile);
        if (!found) {
            err << ProgramName << ": no data folder found " << AppCommon::DataFolderSearch(places)
                << "; name one with --data PATH\n";
            return nullptr;
        }
        folder = *found;
    }
    std::string error;
    std::unique_ptr<MatchData> data = MatchData::Load(folder, error);
    if (data == nullptr) {
        err << ProgramName << ": " << error << '\n';
    }
    return data;
}

// Does nothing without a sync test or without a mismatch, so it can follow any match. The dumps go
// to `err` to keep a JSON object on `out` parseable.
void ReportSyncTest(const MatchResult& result, std::ostream& err) {
    if (!result.SyncTest || result.SyncTest->Outcome.Mismatches == 0) {
        return;
    }
    const SyncTestReport& report = *result.SyncTest;
    err << ProgramName << ": the sync test found a mismatch at tick " << report.Outcome.FirstMismatchTick << " (first run "
        << report.Outcome.FirstChecksum << ", re-simulated " << report.Outcome.ResimulatedChecksum << ")\n"
        << "--- frame of the first run ---\n"
        << report.Outcome.FirstDump << "\n--- re-simulated frame ---\n"
        << report.Outcome.ResimulatedDump << '\n';
}

}  // namespace

int RunProgram(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
               const ProgramSurroundings& surroundings) {
    const std::variant<MatchOptions, OptionsError> parsed = ParseOptions(arguments);
    if (const auto* error = std::get_if<OptionsError>(&parsed)) {
        err << ProgramName << ": " << error->Message << " (see --help)\n";
        return UsageErrorExitCode;
    }
    // A reference into `parsed`, which therefore has to stay alive and unchanged for the rest of
    // the run.
    const MatchOptions& options = std::get<MatchOptions>(parsed);
    // Answered before any data is looked for, so the help text is available without a data folder.
    if (options.Help) {
        out << HelpText();
        return 0;
    }

    // From here SIGINT and SIGTERM stop the match at the next tick; the result of the part
    // played is printed as at any end.
    const Base::StopRequest stop;
    // Built before the data loads, so that anything logged during loading is counted or shown too.
    SimulationLog log(err, options.Verbose);
    const std::unique_ptr<MatchData> data = LoadData(options, surroundings, err);
    if (data == nullptr) {
        return FailureExitCode;
    }
    // The rules cannot follow a match of no length (the cop waves and the revive rules
    // divide by it): refused before it starts.
    if (const Lockstep::FP length = MatchLength(*data, options.Mode); length <= Lockstep::FP::Zero) {
        err << ProgramName << ": the data in " << data->Folder().string() << " cannot be played: the match length of the "
            << EscapeModeName(options.Mode) << " mode is " << length.ToString() << " s; it must be above 0\n";
        return FailureExitCode;
    }

    ProgressOutput progress(out, surroundings.OutIsTerminal ? ProgressOutput::Style::Bar : ProgressOutput::Style::Lines);
    ProgressCallback show;
    // With --json the callback stays empty and `out` receives nothing but the object. The lambda
    // holds `progress` by reference, which outlives the PlayMatch call.
    if (!options.Json) {
        show = [&progress](const MatchProgress& p) { progress.Show(p); };
    }
    MatchResult result;
    try {
        result = PlayMatch(*data, options, show);
    } catch (const std::exception& error) {
        // The bar leaves the cursor on its own line; ending that line first keeps the error
        // message from being appended to it.
        progress.Finish();
        err << ProgramName << ": the match stopped: " << error.what() << '\n';
        return FailureExitCode;
    }
    progress.Finish();

    if (options.Json) {
        // An indent of -1 gives one compact line. The replace handler puts U+FFFD in place of
        // invalid UTF-8, for instance in a nickname; the default handler would throw, and this
        // call is outside the try block.
        out << ResultJson(result).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    } else {
        out << ResultTable(result);
    }
    // Buffered output may fail only when it is flushed, for instance on a full disk, so the stream
    // is tested after the flush. Otherwise a lost result could still exit with 0.
    out.flush();
    if (!out) {
        err << ProgramName << ": the result could not be written to standard output\n";
        return FailureExitCode;
    }
    ReportSyncTest(result, err);
    if (!options.Verbose && (log.Errors() > 0 || log.Warnings() > 0)) {
        err << ProgramName << ": the simulation logged " << log.Errors() << " errors and " << log.Warnings()
            << " warnings (--verbose shows them)\n";
    }
    // Tested before the mismatch, so a stopped run returns its signal's code even when the sync
    // test also has a finding.
    if (result.End == MatchEnd::Stopped) {
        err << ProgramName << ": stopped by " << Base::StopRequest::SignalName(result.StopSignal) << " at tick " << result.Ticks
            << '\n';
        return 128 + result.StopSignal;
    }
    const bool mismatch = result.SyncTest && result.SyncTest->Outcome.Mismatches > 0;
    return mismatch ? FailureExitCode : 0;
}

}  // namespace MatchApp
