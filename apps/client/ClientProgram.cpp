#include "apps/client/ClientProgram.h"

#include <stdlib.h>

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
#include "apps/match/MatchData.h"
#include "core/EngineLogger.h"
#include "core/Log.h"
#include "framework/app/AppVersion.h"
#include "framework/app/startup/StartupModule.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "game/flow/ConnectionStates.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameScenes.h"
#include "game/flow/GameWindowFiles.h"
#include "game/flow/LockstepData.h"
#include "game/flow/LockstepManager.h"
#include "game/flow/assets/SimulationAssets.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/flow/common/ClientData.h"
#include "game/flow/common/Options.h"
#include "game/flow/hud/HUDManager.h"
#include "game/flow/input/LocalInput.h"
#include "game/flow/input/VirtualAxis.h"
#include "game/progression/ProgressionModule.h"
#include "game/views/FXList.h"
#include "platform/sim_engine/EntityViews.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/ConsoleOutput.h"
#include "platform/engine/VirtualInput.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/sim/Runner.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/RunnerStatics.h"
#include "sim/scripted/ScriptedHumans.h"
#include "sim/state/Frame.h"
#include "sim/state/MatchSimulation.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace ClientApp {
namespace {

using Clock = std::chrono::steady_clock;
using Game::CONNECTION_STATE;
using Game::GAMESTATES;
using Game::LockstepManager;

// A frame every 16 ms of real time, but in a fast match.
constexpr auto FramePause = std::chrono::milliseconds(16);
// The most the game's start-up to its menu may take.
constexpr auto StartupBound = std::chrono::seconds(300);

// A folder of this run's own, removed with everything in it at the end.
class RunFolder {
public:
    explicit RunFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
    }
    ~RunFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// The scripted player at the controls: each frame, the scripted input of the local slot in the
// frame the runner presents goes onto the registry's stick and look axes and its fire button,
// as the on-screen pads would set them; the level's input sampling (LocalInput) reads them.
class ScriptedControls {
public:
    explicit ScriptedControls(const Lockstep::NavMesh* mesh) : _humans(mesh) {
        for (Game::VirtualAxis* axis : {&_horizontal, &_vertical, &_look}) Engine::VirtualInput::RegisterVirtualAxis(*axis);
    }
    ~ScriptedControls() {
        for (Game::VirtualAxis* axis : {&_horizontal, &_vertical, &_look}) axis->Remove();
        Engine::VirtualInput::SetButtonUp("Fire");
    }
    ScriptedControls(const ScriptedControls&) = delete;
    ScriptedControls& operator=(const ScriptedControls&) = delete;

    void Feed() {
        const Lockstep::Runner* runner = Lockstep::Runner::Default();
        if (runner == nullptr || runner->LocalPlayers().empty()) return;
        _humans.SetFrame(runner->CurrentFrame());
        const Match::Input input = _humans.PollInput(runner->LocalPlayers().front()).first;
        const bool fire = input.fire.IsDown();
        _horizontal.Update(Float(input.movement.X));
        _vertical.Update(Float(input.movement.Y));
        if (fire)
            Engine::VirtualInput::SetButtonDown("Fire");
        else
            Engine::VirtualInput::SetButtonUp("Fire");
        // The sampling turns by the look axis times its sensitivity, the other way round.
        const Game::LocalInput* sampling = Engine::FindObjectOfType<Game::LocalInput>();
        const float sensitivity = sampling == nullptr ? 2.0f : fire ? sampling->sensitivityWhileShooting : sampling->sensitivity;
        _look.Update(-Float(input.rotation) / sensitivity);
    }

private:
    static float Float(Lockstep::FP value) { return static_cast<float>(value.RawValue) / 65536.0f; }

    Match::ScriptedHumans _humans;
    Game::VirtualAxis _horizontal{"Horizontal"};
    Game::VirtualAxis _vertical{"Vertical"};
    Game::VirtualAxis _look{"Mouse X"};
};

// The streaming folder: the game's window files and game-data files.
bool FillStreaming(const std::filesystem::path& streaming, const std::filesystem::path& data, std::string& error) {
    for (const auto& file : Game::GameWindowFiles::Files()) {
        const auto bytes = Game::GameWindowFiles::Layout(file);
        const std::filesystem::path path = streaming / (file.path + Framework::UI::UIManager::UIExtension);
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        if (!bytes || !Base::File::WriteAllBytes(path.string(), *bytes)) {
            error = "cannot write the window file " + path.string();
            return false;
        }
    }
    std::error_code copyError;
    std::filesystem::copy(data / "Data", streaming / "Data", std::filesystem::copy_options::recursive, copyError);
    if (copyError) {
        error = "cannot copy the game-data files of " + (data / "Data").string() + ": " + copyError.message();
        return false;
    }
    return true;
}

const Lockstep::NavMesh* MapNavMesh() {
    const auto database = Lockstep::EngineAssetDatabase::Simulation();
    const auto* map = database != nullptr ? dynamic_cast<const Match::ZudiduMapData*>(database->Find(MatchApp::MatchData::MapPath))
                                          : nullptr;
    return map != nullptr ? map->BotNavMesh() : nullptr;
}

void Pause() { std::this_thread::sleep_for(FramePause); }

// The banners the in-match panel shows, in order.
class BannerLog {
public:
    ~BannerLog() {
        if (Game::HUDManager::Exists()) Game::HUDManager::Instance()->gameplay.bigInfoShown.Remove(_heard);
    }
    void Listen() {
        if (!_heard) _heard = Game::HUDManager::Instance()->gameplay.bigInfoShown.Add([this](const std::string& text) { _texts.push_back(text); });
    }
    const std::vector<std::string>& Texts() const { return _texts; }

private:
    Framework::Handler<const std::string&> _heard;
    std::vector<std::string> _texts;
};

}  // namespace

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
        options.Data.empty() ? MatchApp::FindDataFolder(surroundings.ProgramPath) : std::optional<std::filesystem::path>(options.Data);
    if (!data || !std::filesystem::is_directory(*data / "client")) {
        err << "cellblock-client: no data folder" << (data ? " at " + data->string() : std::string()) << '\n';
        return 1;
    }
    Engine::ConsoleOutput::SetLogToStandardError(true);

    // The folders of the run.
    RunFolder ownProfile("cellblock-client-profile-");
    RunFolder streaming("cellblock-client-streaming-");
    const std::string profile = options.Profile.empty() ? ownProfile.Path() : options.Profile;
    Engine::Application::SetPersistentDataPath(profile);
    Engine::Application::SetStreamingAssetsPath(streaming.Path());
    Framework::AppVersion::SetEnvironment(options.Environment);

    // What the game registers before its first scene.
    Framework::RegisterStartupModule();
    Game::RegisterProgressionModule();
    Framework::QuorWin::DefaultElementTemplates::Register();
    Game::RegisterLockstepDataReaders();
    // The match presentation: the level shows the views of every entity the runner runs.
    Game::RegisterViewsModule();
    Game::ClientData::RegisterFolder((*data / "client").string());
    std::string error;
    std::error_code ignored;
    std::filesystem::create_directories(profile, ignored);
    if (profile.empty() || streaming.Path().empty() || !FillStreaming(streaming.Path(), *data, error)) {
        err << "cellblock-client: " << (error.empty() ? "cannot make the run's folders" : error) << '\n';
        return 1;
    }
    const std::filesystem::path dataFolder = *data;
    Lockstep::RunnerStatics::SetDatabaseStart([dataFolder] { return Game::StartSimulationAssets(dataFolder).Ok(); });
    // Started before the first scene (the game's START finds it started): the timing table
    // the start-up reads is one of its assets.
    if (!Lockstep::RunnerStatics::InitStatics()) {
        err << "cellblock-client: the simulation's data in " << dataFolder.string() << " does not load\n";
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
    bool reachedServer = false;
    auto heard = LockstepManager::onConnectionStateChanged().Add([&](CONNECTION_STATE state, Game::CONNECTION_STATE_INFO) {
        err << Game::ToString(state) << std::endl;
        if (state == CONNECTION_STATE::CONNECTED_TO_LOBBY) reachedServer = true;
    });
    const int32_t target = options.Ticks.value_or(DefaultTicks);
    std::optional<uint64_t> checksum;
    auto ticks = LockstepManager::onTickSimulated.Add([&](const Lockstep::FrameBase& frame) {
        if (frame.IsVerified() && frame.Number() == target && !checksum) checksum = frame.CalculateChecksum();
    });
    // The framework's errors reach standard error.
    Framework::Log::AddLogger(std::make_shared<Framework::EngineLogger>());
    Engine::SceneManager::LoadScene(Game::GameScenes::First);

    const auto timeout = std::chrono::milliseconds(static_cast<int64_t>(options.Timeout * 1000));
    // The start-up has a bound of its own: the time-out is the player's wait for a match.
    auto deadline = Clock::now() + StartupBound;
    auto timedOut = [&] { return Clock::now() > deadline; };
    // Up to the menu, then Play as the menu presses it.
    while (Game::GameManager::GameState() != GAMESTATES::MENU && !timedOut()) {
        Engine::Runtime::RunFrame();
        Pause();
    }
    LockstepManager* lockstep = LockstepManager::Exists() ? LockstepManager::Instance() : nullptr;
    int result = 0;
    if (lockstep == nullptr || Game::GameManager::GameState() != GAMESTATES::MENU) {
        err << "cellblock-client: the game did not reach its menu within "
            << std::chrono::duration_cast<std::chrono::seconds>(StartupBound).count() << " s\n";
        result = 1;
    }
    std::unique_ptr<ScriptedControls> scripted;
    BannerLog banners;
    if (result == 0) {
        if (options.RoomSize)
            for (auto& config : lockstep->gameConfigs) config->simulationConfig.maxRealPlayers = static_cast<uint8_t>(*options.RoomSize);
        // The flags say where to play, whatever the player's A/B test group says.
        Game::Options::Instance()->useOfflineFlow = options.Offline;
        if (options.Input == InputMode::Scripted) scripted = std::make_unique<ScriptedControls>(MapNavMesh());
        banners.Listen();
        Game::HUDManager::Instance()->StartGame();
        // The time-out counts from Play.
        deadline = Clock::now() + timeout;
        while (lockstep->connectionState != CONNECTION_STATE::GAMEPLAY && !timedOut()) {
            Engine::Runtime::RunFrame();
            lockstep->Network().WaitForTraffic(static_cast<int>(FramePause.count()));
        }
        if (lockstep->connectionState != CONNECTION_STATE::GAMEPLAY) {
            if (!options.Offline && !reachedServer)
                err << "cellblock-client: the room server at " << options.RoomsHost << ':' << options.RoomsPort
                    << " was not reached within " << options.Timeout << " s\n";
            else
                err << "cellblock-client: the match did not start within " << options.Timeout << " s\n";
            result = 1;
        }
    }
    if (result == 0) {
        lockstep->stepEveryFrame = options.Fast;
        while (!checksum && lockstep->connectionState == CONNECTION_STATE::GAMEPLAY) {
            if (scripted != nullptr) scripted->Feed();
            Engine::Runtime::RunFrame();
            if (!options.Fast)
                Pause();
            else if (lockstep->RunnerWaited())
                lockstep->Network().WaitForTraffic(2);
        }
        if (!checksum) {
            err << "cellblock-client: the match ended before tick " << target << '\n';
            result = 1;
        } else if (options.Json) {
            out << nlohmann::json{{"tick", target},
                                  {"checksum", std::to_string(*checksum)},
                                  {"views", Lockstep::EntityViews::Count()},
                                  {"banners", banners.Texts()}}
                       .dump()
                << '\n';
        } else {
            out << "tick " << target << " checksum " << *checksum << '\n';
        }
    }

    // The end of the run: the match and the connection closed.
    LockstepManager::onTickSimulated.Remove(ticks);
    LockstepManager::onConnectionStateChanged().Remove(heard);
    Lockstep::Runner::ShutdownAll();
    if (lockstep != nullptr) {
        lockstep->Network().Disconnect();
        for (int i = 0; i < 100 && lockstep->Network().State() != Rooms::ClientState::Disconnected; ++i) {
            Engine::Runtime::RunFrame();
            lockstep->Network().WaitForTraffic(10);
        }
    }
    return result;
}

}  // namespace ClientApp
