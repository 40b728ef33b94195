/*
 * Runs the whole client as one straight sequence and turns its course into an exit code. Options
 * and folders are checked first, then the framework is started, the settings are put in place and
 * the first scene is loaded. From there MatchRun takes the game to the menu and through each
 * match, while this code keeps the result, the quit state and whether the server was reached. The
 * last part writes the summary and takes the game down in order: quit, entry object, runners,
 * connection, log files.
 */
#include "apps/client/ClientProgram.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <variant>

#include <nlohmann/json.hpp>

#include "apps/client/ClientOptions.h"
#include "apps/client/ClientStartup.h"
#include "apps/client/MatchRun.h"
#include "apps/client/ProfileFolder.h"
#include "apps/common/DataFolder.h"
#include "apps/match/MatchData.h"
#include "core/EngineLogger.h"
#include "core/FileLogger.h"
#include "core/Log.h"
#include "framework/app/AppVersion.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/MainBase.h"
#include "framework/app/startup/StartupModule.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "game/flow/ConnectionStates.h"
#include "game/flow/GameScenes.h"
#include "game/flow/GameWindowFiles.h"
#include "game/flow/LockstepData.h"
#include "game/flow/LockstepManager.h"
#include "game/flow/assets/SimulationAssets.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/ClientData.h"
#include "game/common/Options.h"
#include "game/menus/MenusModule.h"
#include "game/progression/ProgressionModule.h"
#include "game/views/FXList.h"
#include "platform/sim_engine/EntityViews.h"
#include "platform/base/File.h"
#include "platform/base/StopRequest.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/ConsoleOutput.h"
#include "platform/engine/Scene.h"
#include "platform/sim/Runner.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/RunnerStatics.h"
#include "sim/state/Frame.h"
#include "sim/state/MatchSimulation.h"

namespace ClientApp {
namespace {

using Game::CONNECTION_STATE;
using Game::LockstepManager;

}  // namespace

// The early returns all come before the first scene is loaded. After that no path returns early,
// so a failed, stopped or finished run alike goes through the shutdown at the end.
int RunClientProgram(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                     const ClientSurroundings& surroundings) {
    const auto parsed = ParseClientOptions(arguments);
    if (const auto* error = std::get_if<ClientOptionsError>(&parsed)) {
        err << "cellblock-client: " << error->Message << "\nTry 'cellblock-client --help'.\n";
        return ClientUsageErrorExitCode;
    }
    const ClientOptions& options = std::get<ClientOptions>(parsed);
    if (options.Help) {
        out << ClientHelpText();
        return 0;
    }
    const std::optional<std::filesystem::path> data =
        options.Data.empty() ? AppCommon::FindDataFolder(surroundings.ProgramPath, MatchApp::MatchData::MapFile)
                             : std::optional<std::filesystem::path>(options.Data);
    // A given folder and a found one must both hold a `client` subfolder: with --data /x,
    // /x/client has to be a directory. The null test comes first because the search may find
    // nothing.
    if (!data || !std::filesystem::is_directory(*data / "client")) {
        err << "cellblock-client: no data folder"
            << (data ? " at " + data->string()
                     : " found " + AppCommon::DataFolderSearch(AppCommon::DataFolderPlaces::Of(surroundings.ProgramPath)))
            << '\n';
        return 1;
    }
    // Log output goes to standard error so that standard output carries the run's own lines or,
    // with --json, an object that can be parsed. For the same reason MatchRun gets no output
    // stream with --json.
    Engine::ConsoleOutput::SetLogToStandardError(true);
    Engine::ConsoleOutput::SetVerbose(options.Verbose);
    // From here SIGINT and SIGTERM stop the run between two frames, as a quit does.
    Base::StopRequest stop;

    // The folders of the run: the persistent folder asked for (else the engine's own), and a
    // streaming folder of the run's own.
    Base::TemporaryFolder streaming("cellblock-client-streaming-");
    if (!options.Profile.empty()) Engine::Application::SetPersistentDataPath(options.Profile);
    const std::string profile = Engine::Application::persistentDataPath();
    if (std::string unusable; !CheckProfileFolder(profile, unusable)) {
        err << "cellblock-client: " << unusable << '\n';
        return 1;
    }
    Engine::Application::SetStreamingAssetsPath(streaming.Path());
    Framework::AppVersion::SetEnvironment(options.Environment);

    std::string error;
    if (!StartGameFramework(*data, profile, streaming.Path(), error)) {
        err << "cellblock-client: " << error << '\n';
        return 1;
    }
    if (!options.Offline) {
        LockstepManager::settings.serverHost = options.RoomsHost;
        LockstepManager::settings.serverPort = options.RoomsPort;
    }
    Game::Options::Instance()->simulationCheats = options.Cheats;
    Game::TimersDataAsset::useFastTimers = options.Cheats.useFastTimers;

    // The window manager the windows are registered with, at the layout size of the phone.
    Framework::QuorWin::QRWWindowManager::Instantiate()->SetLayoutSize({1920, 1080});
    Game::GameScenes::Register();
    // Once the lobby has been entered this stays true for the whole run, so a later match that
    // fails to start is reported as not started, not as an unreached server.
    bool reachedServer = false;
    // Added before the first scene loads, so that state changes during the start-up are heard too.
    // The handler holds references to locals of this function and has to be removed before it
    // returns.
    auto heard = LockstepManager::onConnectionStateChanged().Add([&](CONNECTION_STATE state, Game::CONNECTION_STATE_INFO) {
        err << Game::ToString(state) << std::endl;
        if (state == CONNECTION_STATE::CONNECTED_TO_LOBBY) reachedServer = true;
    });
    // The framework's errors reach standard error.
    Framework::Log::AddLogger(std::make_shared<Framework::EngineLogger>());
    Engine::SceneManager::LoadScene(Game::GameScenes::First);

    MatchRun run(options, options.Json ? nullptr : &out, err);
    int result = run.ToMenu() ? 0 : 1;
    // A ToMenu that fails because of a quit is no error, so the result goes back to 0. QuitAtMenu
    // counts only if the menu was reached.
    const bool quit = run.Quitting() || (result == 0 && options.QuitAtMenu);
    if (quit) result = 0;
    LockstepManager* lockstep = LockstepManager::Instance();
    if (result == 0) {
        if (options.RoomSize)
            for (auto& config : lockstep->gameConfigs) config->simulationConfig.maxRealPlayers = static_cast<uint8_t>(*options.RoomSize);
        // The flags say where to play, whatever the player's A/B test group says.
        Game::Options::Instance()->useOfflineFlow = options.Offline;
        // A developer switch: a production run keeps its countdown.
        Game::Options::Instance()->useManualGameLaunch =
            options.FullRoom && Framework::AppVersion::Environment() != Framework::AppVersion::ProductionEnvironment;
    }
    // The first match that fails sets the result to 1 and so ends the loop: with Matches at 3 and
    // a failure in the second, the third is not played. A stop or quit breaks out with the result
    // untouched, as its exit code is chosen after the loop.
    for (int32_t match = 0; !quit && result == 0 && match < options.Matches; ++match) {
        const MatchRun::Outcome outcome = run.Play();
        if (outcome == MatchRun::Outcome::Stopped || run.Quitting()) break;
        if (outcome == MatchRun::Outcome::ServerClosed) err << "cellblock-client: the room server closed\n";
        if (outcome == MatchRun::Outcome::NoStart) {
            if (!options.Offline && !reachedServer)
                err << "cellblock-client: the room server at " << options.RoomsHost << ':' << options.RoomsPort
                    << " was not reached within " << options.Timeout << " s\n";
            else
                err << "cellblock-client: the match did not start within " << options.Timeout << " s\n";
        }
        if (outcome != MatchRun::Outcome::Done) result = 1;
    }
    const int stopSignal = Base::StopRequest::Signal();
    const bool stopped = quit || run.Quitting();
    // A stop replaces the result so far: SIGINT gives 130, a quit without a signal gives 0.
    if (stopped) result = stopSignal != 0 ? Base::StopRequest::ExitCode() : 0;
    // Skipped with --ticks, where a match ends at the given tick instead of being played to its
    // game over.
    if (!stopped && result == 0 && !options.Ticks && !run.Saved(profile)) {
        err << "cellblock-client: the results were not saved in " << profile << '\n';
        result = 1;
    }
    // A finished run ends with its last match's tick and checksum; a run stopped by a signal
    // ends so too, for the part it played, marked as stopped.
    const bool summary = (!stopped && result == 0) || (stopSignal != 0 && !run.Records().empty());
    if (stopSignal != 0) {
        const std::string name = Base::StopRequest::SignalName(stopSignal);
        err << "cellblock-client: the run was stopped by " << name << '\n';
        if (!options.Json) out << "stopped: " << name << '\n';
    }
    if (summary) {
        const MatchRecord& last = run.Records().back();
        if (options.Json) {
            nlohmann::json matches = nlohmann::json::array();
            for (const MatchRecord& record : run.Records()) matches.push_back(record.ToJson());
            // The tick, checksum and banners are the last match's, while `matches` holds every
            // record. As a string the checksum survives JSON readers that keep numbers as doubles,
            // which are exact only up to 2^53.
            nlohmann::json whole{{"tick", last.lastTick},
                                 {"checksum", std::to_string(last.lastChecksum)},
                                 {"views", Lockstep::EntityViews::Count()},
                                 {"banners", last.banners},
                                 {"matches", matches}};
            if (stopSignal != 0) whole["stopped"] = Base::StopRequest::SignalName(stopSignal);
            out << whole.dump() << '\n';
        } else {
            out << "tick " << last.lastTick << " checksum " << last.lastChecksum << '\n';
        }
    }
    // Flushed before the shutdown, so the results are out even if a later step takes long or
    // fails.
    out.flush();

    // The end of the run: the quit reaches every behaviour and system, the entry object goes,
    // the match and the connection are closed and the log is flushed.
    Engine::Runtime::SendQuit();
    if (Engine::Behaviour* entry = Framework::SystemCore::config().MainComponent.Get()) {
        Engine::Object::Destroy(entry->gameObject());
        Engine::Runtime::RunFrame();
    }
    // Removed before the disconnect, so state changes it brings are not printed, and before the
    // locals the handler refers to are gone.
    LockstepManager::onConnectionStateChanged().Remove(heard);
    Lockstep::Runner::ShutdownAll();
    if (lockstep != nullptr) {
        lockstep->Network().Disconnect();
        // Frames go on so that the disconnect can complete, but for at most 100 rounds: a
        // connection that never reaches Disconnected cannot keep this loop going for good.
        for (int i = 0; i < 100 && lockstep->Network().State() != Rooms::ClientState::Disconnected; ++i) {
            Engine::Runtime::RunFrame();
            lockstep->Network().WaitForTraffic(10);
        }
    }
    // Done last, so that messages logged during the shutdown are written too. The cast passes over
    // loggers of other kinds.
    for (const auto& logger : Framework::Log::Loggers())
        if (auto* file = dynamic_cast<Framework::FileLogger*>(logger.get())) file->FlushWriter();
    return result;
}

}  // namespace ClientApp
