/*
 * Takes a match from matchmaking to its end as a state machine. SetConnectionState stores a state,
 * tells the listeners and runs the state's entry action, which often starts the work that leads to
 * the next state; room callbacks, delayed calls, coroutines and game state changes feed it. Online
 * play goes through lobby, room, the shared START property and the relay's start, while local play
 * counts down and starts a runner itself. Both meet in StartRunner and OnGameStarted. Update has
 * to run each frame, since it services the network, frees a runner that was shut down and advances
 * the live one.
 */
#include "game/flow/LockstepManager.h"

#include <cstdio>
#include <utility>

#include "core/Log.h"
#include "core/util/Guid.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ReadOnlyAttribute.h"
#include "framework/app/AppVersion.h"
#include "framework/app/TrackingManager.h"
#include "framework/diagnostics/profiling/StatMonitor.h"
#include "framework/script/ScriptUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/LockstepVersion.h"
#include "game/flow/Main.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/NetworkHooks.h"
#include "game/common/Options.h"
#include "game/common/Utils.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"
#include "platform/base/Utf16.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/sim/InputProvider.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/RunnerStatics.h"
#include "sim/state/MatchSimulation.h"
#include "sim/state/RuntimePlayer.h"
#include "sim/systems/SystemSetup.h"

namespace Game {
namespace {

using QuorScript::ScriptUtils;

// The manager while one lives; never searches (for delayed calls that may outlive it).
LockstepManager* Live() { return LockstepManager::Exists() ? LockstepManager::Instance() : nullptr; }

TimersDataAsset* Timers() { return TimersDataAsset::Instance(); }

float SafeSwitchTime() {
    const TimersDataAsset* timers = Timers();
    return timers != nullptr ? timers->safeSwitchTime() : 0.8f;
}

// The timer is named by a member pointer, so one function serves several timers, each with its own
// fallback: introDuration with 5.5 gives 5.5 when there is no timers asset.
float TimerOr(float TimersDataAsset::*field, float fallback) {
    const TimersDataAsset* timers = Timers();
    return timers != nullptr ? timers->*field : fallback;
}

// Pads with zeros to at least four characters and keeps one decimal: 7.5 gives "07.5" and 12 gives
// "12.0".
std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%04.1f", static_cast<double>(value));
    return text;
}

// Drops trailing zeros and keeps at most six significant digits: 12.0 gives "12" and 0.5 gives
// "0.5".
std::string DecimalText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Null both when the key is missing and when its value has another type, so a number stored as an
// integer reads as absent when a float is asked for. The pointer goes into the given map and is
// valid only as long as that entry is.
template <class T>
const T* PropertyOf(const Rooms::Properties& properties, const char* key) {
    const auto it = properties.find(key);
    return it != properties.end() ? std::get_if<T>(&it->second) : nullptr;
}

bool IsFTUE() { return UserData::isFTUE(); }

bool OfflineFlow() { return Options::Instance()->useOfflineFlow; }

}  // namespace

// The list is created at first use and belongs to no manager, so handlers can be added before one
// lives and stay when it is replaced.
Framework::HandlerList<CONNECTION_STATE, CONNECTION_STATE_INFO>& LockstepManager::ConnectionStateChangedList() {
    static Framework::HandlerList<CONNECTION_STATE, CONNECTION_STATE_INFO> list;
    return list;
}

// cdRetryConnection starts as InvalidCall because SetConnectionState cancels it at each change,
// also when no retry was ever scheduled.
LockstepManager::LockstepManager()
    : cdRetryConnection(ScriptUtils::InvalidCall), _network(std::make_unique<Rooms::RoomClient>()) {
    _network->AddCallbacks(this);
}

// The client stops calling into this object before its members go, and the runner, which holds
// this object as its callbacks, is shut down as well.
LockstepManager::~LockstepManager() {
    _network->RemoveCallbacks(this);
    if (_runner != nullptr) _runner->Shutdown();
}

CONNECTION_STATE LockstepManager::ConnectionState() {
    const LockstepManager* manager = Instance();
    return manager != nullptr ? manager->connectionState : CONNECTION_STATE::NONE;
}

// Asking for the current state does nothing: no event and no entry action. A real change first
// cancels a pending retry, so a player who cancels during the wait is not pulled back into
// connecting when the delay ends.
void LockstepManager::SetConnectionState(CONNECTION_STATE state, CONNECTION_STATE_INFO info) {
    LockstepManager* self = Instance();
    if (self == nullptr || state == self->connectionState) return;
    ScriptUtils::CancelDelayedAction(self->cdRetryConnection);
    const CONNECTION_STATE previous = self->connectionState;
    self->connectionState = state;
    Framework::Log::TraceCategory(LogId, "Connection State changed to {0}", ToString(state));
    // Listeners hear of the state before its entry action runs. An entry action may call
    // SetConnectionState itself, as CONNECTED_TO_LOBBY does, and that inner change completes
    // inside this call, so a caller must not assume that the state it asked for still holds
    // afterwards.
    ConnectionStateChangedList().Raise(state, info);
    self->RunEntryAction(state, info, previous);
}

// --- Configuration -------------------------------------------------------------------------

const GameConfigs& LockstepManager::ActiveGameConfigs() const { return OfflineFlow() ? offlineGameConfigs : gameConfigs; }

// Null for an index outside the active list and also when the handle at that index gives no asset,
// so callers check the result.
GameConfigAsset* LockstepManager::currentGameConfig() const {
    const GameConfigs& configs = ActiveGameConfigs();
    if (currentGameConfigIndex < 0 || currentGameConfigIndex >= static_cast<std::int32_t>(configs.size())) return nullptr;
    return configs[static_cast<std::size_t>(currentGameConfigIndex)].Get();
}

// Picks the configuration by the number of games played, searching from the end of the list, so
// entries with small limits belong at the end. With limits 100, 10 and 3, a player with 2 games
// gets index 2, one with 7 games gets index 1 and one with 50 gets index 0.
void LockstepManager::SetupGameConfigIndex() {
    const GameConfigs& configs = ActiveGameConfigs();
    const std::int32_t games = UserData::NumberOfGames();
    const bool ftue = IsFTUE();
    const bool bypassTuto = Options::Instance()->bypassTuto;
    // The size is made signed before 1 is taken off, so an empty list starts at -1 and skips the
    // loop.
    for (auto k = static_cast<std::int32_t>(configs.size()) - 1; k >= 0; --k) {
        currentGameConfigIndex = k;
        const GameConfigAsset* config = configs[static_cast<std::size_t>(k)].Get();
        if (config == nullptr || (bypassTuto && config->isTutorial)) continue;
        // While ftue holds, an entry marked useInFTUE is taken whatever its game limit.
        if ((ftue && config->useInFTUE) || games < config->maxGameCount) return;
    }
    // Nothing matched: entry 0 is used even if the loop passed over it. With an empty list
    // currentGameConfig then answers null.
    currentGameConfigIndex = 0;
}

// In the production environment the given cheats are replaced by a default set. This is applied
// both to the configuration built here and to the one the relay sends back.
Match::Cheats LockstepManager::AllowedCheats(const Match::Cheats& cheats) {
    return Framework::AppVersion::Environment() == Framework::AppVersion::ProductionEnvironment ? Match::Cheats{} : cheats;
}

void LockstepManager::SetupRuntimeConfig(std::int32_t numberOfPlayers, Match::Cheats cheats, const Match::GameConfig& config) {
    // The random value is scaled and cut to a whole number, so 0.5 gives the seed 5000. A
    // configuration with a fixed seed repeats it for each match.
    runtimeConfig.Seed = config.useRandomSeed ? static_cast<std::int32_t>(Engine::Random::value() * 10000) : config.seed;
    runtimeConfig.numberOfPlayers = numberOfPlayers;
    runtimeConfig.cheats = AllowedCheats(cheats);
    runtimeConfig.gameConfig = config;
}

// --- Transitions ---------------------------------------------------------------------------

bool LockstepManager::IsOnline() const { return !IsFTUE() && !OfflineFlow(); }

// The previous state matters only to DISCONNECTED, which chooses its way on from it. States
// without a case need no work on entry.
void LockstepManager::RunEntryAction(CONNECTION_STATE state, CONNECTION_STATE_INFO info, CONNECTION_STATE previous) {
    switch (state) {
        case CONNECTION_STATE::DISCONNECTED:
            EnterDisconnected(info, previous);
            break;
        case CONNECTION_STATE::RECONNECTING_TO_GAME:
            // The offline flow has no room to rejoin, so the game is launched anew after the
            // switch time.
            if (OfflineFlow()) {
                ScriptUtils::CallDelayed(SafeSwitchTime(), [] {
                    if (LockstepManager* m = Live()) m->LaunchGame();
                });
            } else {
                SendConnection("Reconnecting");
                // Only a retry waits for the configured delay, 3 without the timers asset; a first
                // attempt goes out almost at once.
                const float delay = info == CONNECTION_STATE_INFO::RETRYING_TO_CONNECT
                                        ? TimerOr(&TimersDataAsset::delayDuringRetryingConnection, 3)
                                        : 0.02f;
                ScriptUtils::CallDelayed(delay, [] {
                    if (LockstepManager* m = Live()) m->_network->ReconnectAndRejoin();
                });
            }
            break;
        case CONNECTION_STATE::CONNECTING_TO_SERVER:
            EnterConnectingToServer(info);
            break;
        case CONNECTION_STATE::CONNECTED_TO_LOBBY:
            // When IsFTUE holds, no random room is tried and the player gets a newly created one.
            SetConnectionState(IsFTUE() ? CONNECTION_STATE::CREATE_ROOM : CONNECTION_STATE::JOIN_RANDOM_ROOM,
                               CONNECTION_STATE_INFO::NONE);
            break;
        case CONNECTION_STATE::JOIN_RANDOM_ROOM:
            // The answer arrives as OnJoinedRoom, or as OnJoinRandomFailed, which moves on to
            // CREATE_ROOM.
            _network->JoinRandomRoom();
            break;
        case CONNECTION_STATE::CREATE_ROOM:
            EnterCreateRoom();
            break;
        case CONNECTION_STATE::IN_ROOM:
            EnterInRoom();
            break;
        case CONNECTION_STATE::STARTING_GAME:
            EnterStartingGame();
            break;
        case CONNECTION_STATE::LAUCHING_SIMULATION_ONLINE:
            EnterLaunchingOnline();
            break;
        case CONNECTION_STATE::LAUCHING_SIMULATION_OFFLINE:
            EnterLaunchingOffline();
            break;
        case CONNECTION_STATE::GAMEPLAY: {
            const GameConfigAsset* config = currentGameConfig();
            Framework::Log::TraceCategory(LogId, "using config {0}", config != nullptr ? config->name() : std::string());
            Framework::Log::TraceCategory(LogId, "seed = {0}", runtimeConfig.Seed);
            break;
        }
        case CONNECTION_STATE::GAME_OVER:
            // Only the connection is closed here; OnGameStateChanged, which asks for this state,
            // shuts the runner down afterwards.
            _network->Disconnect();
            break;
        case CONNECTION_STATE::DISCONNECTING:
            // The countdown is stopped before the connection closes, because the event this sends
            // reads the room's name and player count.
            StopMatchmaking("User cancel");
            _network->Disconnect();
            ShutdownRunner();
            GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::NONE);
            break;
        default:
            break;
    }
}

// The way on depends on the reason and on the state that was left. A failed attempt is retried
// after a delay. A pause or a lost connection restarts matchmaking, returns to the menu if the
// game was about to start, or ends a match in progress. Other reasons lead to nothing further.
void LockstepManager::EnterDisconnected(CONNECTION_STATE_INFO info, CONNECTION_STATE previous) {
    if (info == CONNECTION_STATE_INFO::UNABLE_TO_CONNECT) {
        cdRetryConnection = ScriptUtils::CallDelayed(TimerOr(&TimersDataAsset::delayBeforeRetryingConnection, 2), [] {
            SetConnectionState(CONNECTION_STATE::CONNECTING_TO_SERVER, CONNECTION_STATE_INFO::RETRYING_TO_CONNECT);
        });
        return;
    }
    if (info != CONNECTION_STATE_INFO::APPLICATION_PAUSE && info != CONNECTION_STATE_INFO::NETWORK_DISCONNECTED) return;
    const std::string reason = info == CONNECTION_STATE_INFO::APPLICATION_PAUSE ? "APPLICATION PAUSE" : "Pellux Disconnected";
    if (IsIn(previous, CONNECTION_STATE::MATCHMAKING_STATES)) {
        StopMatchmaking(reason);
        // The retry begins in the next frame, when the state change that is running now has
        // returned.
        ScriptUtils::CallNextFrame([] {
            SetConnectionState(CONNECTION_STATE::CONNECTING_TO_SERVER, CONNECTION_STATE_INFO::RETRYING_TO_CONNECT);
        });
    } else if (IsIn(previous, CONNECTION_STATE::PRE_GAME_STATES)) {
        GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::DISCONNECTED);
    } else if (previous == CONNECTION_STATE::GAMEPLAY) {
        // The GAME_OVER game state comes back through OnGameStateChanged, which moves the
        // connection state on and shuts down the runner.
        GameManager::SetGameState(GAMESTATES::GAME_OVER, GAMESTATES_INFO::DISCONNECTED);
    }
}

void LockstepManager::EnterConnectingToServer(CONNECTION_STATE_INFO info) {
    // Local play makes no connection: LaunchGame goes to the intro or straight to the local
    // countdown.
    if (!IsOnline()) {
        ScriptUtils::CallDelayed(SafeSwitchTime(), [] {
            if (LockstepManager* m = Live()) m->LaunchGame();
        });
        return;
    }
    gameVersion = LockstepVersion::Version(false);
    // The connection is made only while this state lasts: a cancel in between drops it.
    auto connect = [] {
        LockstepManager* m = Live();
        if (m != nullptr && m->connectionState == CONNECTION_STATE::CONNECTING_TO_SERVER)
            m->StartCoroutine(m->ConnectRoutine());
    };
    if (info == CONNECTION_STATE_INFO::RETRYING_TO_CONNECT) {
        // Counts retries only. Entering MATCHMAKING sets it back to 0, so the event below carries
        // 0 for a first attempt and 2 for the second retry.
        ++numberOfRetry;
        ScriptUtils::CallDelayed(TimerOr(&TimersDataAsset::delayDuringRetryingConnection, 3), connect);
    } else {
        ScriptUtils::CallNextFrame(connect);
    }
    Framework::TrackingManager::Instance()->LogEvent(
        "PelluxConnection", {{"State", "TryToConnectToPellux"}, {"NumberOfRetry", std::to_string(numberOfRetry)}});
}

Engine::Routine LockstepManager::ConnectRoutine() {
    if (_network->State() != Rooms::ClientState::Disconnected) {
        // A connection left from a refused room: closed first, so that this one starts clean.
        _network->Disconnect();
        co_await Engine::WaitUntil([this] { return _network->State() == Rooms::ClientState::Disconnected; });
    }
    // The wait above can last several frames, in which the player may cancel, so the state is
    // checked again before connecting.
    if (connectionState != CONNECTION_STATE::CONNECTING_TO_SERVER) co_return;
    _network->Connect(settings.serverHost, settings.serverPort, gameVersion);
}

// The creator's choice of configuration is stored in the room as an index, which joining clients
// take over in EnterInRoom. All clients therefore need the same configurations in the same order.
void LockstepManager::EnterCreateRoom() {
    SetupGameConfigIndex();
    const GameConfigAsset* config = currentGameConfig();
    if (config == nullptr) {
        Framework::Log::ErrorCategory(LogId, "No game configuration to create a room with");
        SetConnectionState(CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::UNABLE_TO_CONNECT);
        return;
    }
    Engine::Debug::Log("Create room with gameconfig: " + config->name() + " at index: " +
                       std::to_string(currentGameConfigIndex));
    const std::uint8_t size = config->simulationConfig.maxRealPlayers;
    Rooms::RoomOptions options;
    options.MaxPlayers = size;
    // A configuration for a single real player makes a hidden room: a size of 1 gives false, a
    // size of 4 gives true.
    options.IsVisible = size > 1;
    options.IsOpen = true;
    options.Plugin = settings.relayPlugin;
    const float timeout = TimersDataAsset::useFastTimers ? FastTimersTimeout : config->matchmakingTimeout;
    // The types are spelled out because PropertyOf asks for exactly float and int32. A value
    // stored as another type would read as missing and make joining clients refuse the room.
    options.CustomProperties["Time"] = Rooms::PropertyValue(std::in_place_type<float>, timeout);
    options.CustomProperties["ConfigIdx"] = Rooms::PropertyValue(std::in_place_type<std::int32_t>, currentGameConfigIndex);
    // A fresh Guid names the room, so two creators do not clash. A refusal of the call itself is
    // handled like a failure reported later by callback.
    if (!_network->CreateRoom(Framework::Guid::NewGuid().ToString(), options)) OnCreateRoomFailed("CreateRoom refused");
}

// Gives up the room by closing the whole connection and takes the retry path. ConnectRoutine waits
// until the close has finished before it connects again.
void LockstepManager::RefuseRoom(const std::string& why) {
    Framework::Log::ErrorCategory(LogId, "Leaving the room: {0}", why);
    _network->Disconnect();
    SetConnectionState(CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::UNABLE_TO_CONNECT);
}

// The master keeps its own configuration and, unless the launch is manual, starts the countdown.
// Other clients adopt the room's configuration and only display the time the master writes.
void LockstepManager::EnterInRoom() {
    const Rooms::Room* room = _network->CurrentRoom();
    if (room == nullptr) return;
    const float* time = PropertyOf<float>(room->CustomProperties, "Time");
    if (time == nullptr) {
        RefuseRoom("its \"Time\" is not a float");
        return;
    }
    const float timer = *time;
    if (!_network->IsMaster()) {
        const std::int32_t* index = PropertyOf<std::int32_t>(room->CustomProperties, "ConfigIdx");
        // The index was written by another client, so it is checked against the local list: with 3
        // configurations, 0 to 2 pass and 3 is refused.
        if (index == nullptr || *index < 0 || *index >= static_cast<std::int32_t>(ActiveGameConfigs().size())) {
            RefuseRoom("its \"ConfigIdx\" is not an index of the configuration list");
            return;
        }
        currentGameConfigIndex = *index;
        // The display wrote the count as the state changed, out of this client's own choice:
        // it shows the room's configuration from now on.
        HUDManager::Instance()->UpdatePlayersTexts(HUDManager::WaitingForPlayers, true);
    } else if (!Options::Instance()->useManualGameLaunch) {
        StartMatchmaking();
        // A countdown with no time left can launch the game from within StartMatchmaking. The
        // state has then moved on, and the count below would belong to a room that is already
        // starting.
        if (connectionState != CONNECTION_STATE::IN_ROOM) return;
    }
    const GameConfigAsset* config = currentGameConfig();
    HUDManager::Instance()->BuildFakeCount(timer, config != nullptr ? config->simulationConfig.maxRealPlayers : 0);
}

void LockstepManager::EnterStartingGame() {
    StopMatchmaking("");
    const Rooms::Room* room = _network->CurrentRoom();
    // Only the master writes START, and not a second time if the room already has it. Each client,
    // the master included, moves on when the change arrives in OnRoomPropertiesChanged.
    if (!_network->IsMaster() || room == nullptr || room->CustomProperties.count("START") != 0) return;
    const Framework::Any options = Utils::SerializeToBytes(Framework::Any(Options::Instance()->simulationCheats));
    // Both go out in one change, so a client that sees START can also find the master's cheats in
    // the room.
    _network->SetRoomProperties({{"Options", options.As<Utils::Bytes>()}, {"START", true}});
    _network->SetRoomVisible(false);
}

void LockstepManager::EnterLaunchingOnline() {
    // The empty reason keeps this stop out of the analytics, since "Success" is reported below.
    StopMatchmaking("");
    const Rooms::Room* room = _network->CurrentRoom();
    const GameConfigAsset* config = currentGameConfig();
    if (room == nullptr || config == nullptr) {
        Framework::Log::ErrorCategory(LogId, "The match cannot start: no room or no configuration");
        SetConnectionState(CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::NETWORK_DISCONNECTED);
        return;
    }
    Framework::Any options;
    if (const auto* bytes = PropertyOf<std::vector<std::uint8_t>>(room->CustomProperties, "Options"))
        options = Framework::Any(*bytes);
    SetupRuntimeConfig(room->PlayerCount(), Utils::DeserializeBytes<Match::Cheats>(options), config->simulationConfig);
    SendMatchmakingEnded("Success");
    // No runner is started yet. The relay answers through OnRelayStarted with the configuration to
    // be played, which may be another client's and not the one sent here.
    _network->RequestRelayStart(Match::RuntimeConfig::ToByteArray(runtimeConfig), deterministicConfig.ToBytes());
}

void LockstepManager::EnterLaunchingOffline() {
    SetupGameConfigIndex();
    const GameConfigAsset* config = currentGameConfig();
    if (config == nullptr) {
        Framework::Log::ErrorCategory(LogId, "No game configuration for a local match");
        return;
    }
    // One real player takes part, although StartLocalGame gives the runner maxPlayers slots.
    SetupRuntimeConfig(1, Options::Instance()->simulationCheats, config->simulationConfig);
    ScriptUtils::CallDelayed(TimerOr(&TimersDataAsset::defaultFadeDuration, 0.6f), [] {
        if (LockstepManager* m = Live()) m->StartLocalGame();
    });
}

// --- Starts --------------------------------------------------------------------------------

void LockstepManager::LaunchGame() {
    // The intro comes first when IsFTUE holds; OnGameStateChanged calls StartSimulation once its
    // duration has passed.
    if (IsFTUE()) {
        GameManager::SetGameState(GAMESTATES::INTRO, GAMESTATES_INFO::NONE);
        return;
    }
    StartSimulation();
}

// A local match runs its own countdown. An online one goes to STARTING_GAME, where the master
// announces the start to the room.
void LockstepManager::StartSimulation() {
    if (IsFTUE() || OfflineFlow()) {
        matchmakingTimeoutRoutineOffline = StartCoroutine(LocalCountdown());
        return;
    }
    SetConnectionState(CONNECTION_STATE::STARTING_GAME, CONNECTION_STATE_INFO::NONE);
}

// Answers false, with an earlier runner left untouched, when the assets or an input source are
// missing: both are checked before anything is shut down or replaced. The caller decides which
// state a failure leads to.
bool LockstepManager::StartRunner(const Match::RuntimeConfig& runtime, Lockstep::StartParams params,
                                  const std::string& clientId) {
    _assets = Lockstep::EngineAssetDatabase::Simulation();
    if (_assets == nullptr) {
        Framework::Log::ErrorCategory(LogId, "The match cannot start: the simulation's assets are not loaded");
        return false;
    }
    // An input given in the parameters is enough; a registered provider is needed only without
    // one.
    if (params.Input == nullptr && Lockstep::InputProvider::Registered() == nullptr) {
        Framework::Log::ErrorCategory(LogId, "The match cannot start: no input provider is registered");
        return false;
    }
    ShutdownRunner();
    _runner = std::make_unique<Lockstep::Runner>(
        Match::SystemSetup::CreateSimulation(*_assets, runtime, params.PlayerCount, TicksPerSecond));
    // ShutdownRunner has just marked the old runner to be freed. The mark is cleared because the
    // next Update would otherwise free the new one.
    _runnerShutDown = false;
    // Set before params is moved away; from here on the runner reports its start and its ticks to
    // this object.
    params.Callbacks = this;
    _runner->Start(clientId, std::move(params));
    return true;
}

void LockstepManager::OnRelayStarted(const Lockstep::RelayStart& start) {
    const std::optional<Match::RuntimeConfig> runtime = Match::RuntimeConfig::FromByteArray(start.RuntimeConfig);
    const std::optional<Lockstep::DeterministicConfig> config = Lockstep::DeterministicConfig::FromBytes(start.DeterministicConfig);
    // Both parts have to parse. If either does not, the connection is given up, as playing on with
    // local settings would differ from the other clients.
    if (!runtime || !config) {
        Framework::Log::ErrorCategory(LogId, "The relay's configuration does not read");
        SetConnectionState(CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::NETWORK_DISCONNECTED);
        return;
    }
    // Every client plays the configuration the relay chose (the master's).
    runtimeConfig = *runtime;
    // The filter is applied again on the receiving side, so a production client drops the cheats
    // whatever the master sent.
    runtimeConfig.cheats = AllowedCheats(runtime->cheats);
    Lockstep::StartParams params;
    params.Mode = Lockstep::GameMode::Multiplayer;
    params.Config = *config;
    // Sized by the actors the relay lists, who also own the slots, and not by the room's present
    // count: 3 actors give 3 players even if one has left the room since.
    params.PlayerCount = static_cast<std::int32_t>(start.Actors.size());
    params.LocalPlayerCount = 1;
    params.SlotOwners = start.Actors;
    params.Relay = &_network->Relay();
    if (!StartRunner(runtimeConfig, std::move(params), Framework::Guid::NewGuid().ToString()))
        SetConnectionState(CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::NETWORK_DISCONNECTED);
}

// Uses the runtimeConfig that EnterLaunchingOffline filled before the fade. If the runner cannot
// start, the game goes back to the menu.
void LockstepManager::StartLocalGame() {
    const GameConfigAsset* config = currentGameConfig();
    Lockstep::StartParams params;
    params.Mode = Lockstep::GameMode::Local;
    params.Config = deterministicConfig;
    params.RunnerId = LocalRunnerId;
    params.PlayerCount = config != nullptr ? config->simulationConfig.maxPlayers : 1;
    params.LocalPlayerCount = 1;
    if (!StartRunner(runtimeConfig, std::move(params), LocalRunnerId))
        GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::DISCONNECTED);
}

void LockstepManager::OnGameStarted(Lockstep::Runner& runner) {
    Match::RuntimePlayer record;
    record.nickname = GetNickname();
    const CharacterData* characters = CharacterData::Instance();
    // Without character data the index is 0; without a selected character the empty string is
    // looked up.
    record.characterIndex = characters != nullptr ? characters->GetCharacterIndex(UserData::SelectedCharacter().value_or("")) : 0;
    // The simulation learns name and character only through this record, sent once for each slot
    // this client plays.
    for (const std::int32_t slot : runner.LocalPlayers()) Match::MatchSimulation::SendPlayerData(runner, slot, record);

    Framework::TrackingManager::Properties properties{{"type", IsFTUE() ? "tutorial" : "Online"}};
    const std::shared_ptr<UserData> profile = UserData::Instance();
    if (profile != nullptr && profile->StartABTestingValue("offlineMode", -1) != 0) {
        properties["BattleType"] = "Offline";
    } else {
        properties["BattleType"] = "Online";
        properties["Ping"] = DecimalText(GetPing());
    }
    if (const Rooms::Room* room = _network->CurrentRoom()) properties["pelluxRoomID"] = room->Name;
    Framework::TrackingManager::Instance()->LogEvent("BattleStarted", properties);

    // The connection state changes first, so listeners to the GAMEPLAY game state already find it
    // at GAMEPLAY.
    SetConnectionState(CONNECTION_STATE::GAMEPLAY, CONNECTION_STATE_INFO::NONE);
    GameManager::SetGameState(GAMESTATES::GAMEPLAY, GAMESTATES_INFO::NONE);
}

void LockstepManager::OnTickSimulated(Lockstep::Runner& runner, const Lockstep::FrameBase& frame) {
    (void)runner;
    onTickSimulated.Raise(frame);
}

// The runner is stopped but its object is only marked, and Update frees it later. A call that
// comes from inside a runner callback thus does not destroy the object it will return into.
void LockstepManager::ShutdownRunner() {
    Lockstep::Runner::ShutdownAll();
    if (_runner != nullptr) _runnerShutDown = true;
}

// --- Countdowns ----------------------------------------------------------------------------

void LockstepManager::StartMatchmaking() {
    // StopMatchmaking sets matchmakingWasCanceled, so the flag is cleared after it and before the
    // new countdown, which reads it at its end.
    StopMatchmaking("");
    matchmakingWasCanceled = false;
    matchmakingTimeoutRoutine = StartCoroutine(RoomCountdown());
}

// Ends both countdowns. Only a running room countdown stopped with a non-empty reason is reported;
// the local one stops silently.
void LockstepManager::StopMatchmaking(const std::string& reason) {
    if (matchmakingTimeoutRoutine.IsRunning()) {
        StopCoroutine(matchmakingTimeoutRoutine);
        if (!reason.empty()) SendMatchmakingEnded(reason);
    }
    if (matchmakingTimeoutRoutineOffline.IsRunning()) StopCoroutine(matchmakingTimeoutRoutineOffline);
    matchmakingTimeoutRoutine = {};
    matchmakingTimeoutRoutineOffline = {};
    // Set even when nothing was running. Until StartMatchmaking clears it, OnPlayerJoined does not
    // launch a full room.
    matchmakingWasCanceled = true;
}

// Runs on the master: starts from the room's Time and writes the rest back after each step. The
// other clients' displays follow that value, and a new master continues from it when the old one
// leaves.
Engine::Routine LockstepManager::RoomCountdown() {
    const Rooms::Room* room = _network->CurrentRoom();
    const float* start = room != nullptr ? PropertyOf<float>(room->CustomProperties, "Time") : nullptr;
    // Without a readable Time the count is 0 and the loop is skipped.
    float t = start != nullptr ? *start : 0;
    // Copied now, because the room may be gone when the event that needs its name is sent.
    const std::string roomName = RoomName();
    const Engine::WaitForSecondsRealtime step(CountdownStep);
    while (t > 0 && _network->IsMaster()) {
        // The real time spent waiting is taken off, not the nominal step, so slow frames do not
        // stretch the countdown: a wait that took 0.3 seconds takes off 0.3.
        const double before = Engine::Time::realtimeSinceStartupAsDouble();
        co_await step;
        t -= static_cast<float>(Engine::Time::realtimeSinceStartupAsDouble() - before);
        Framework::Log::TraceCategory(LogId, "Game starting in: {0}s", Seconds(t));
        _network->SetRoomProperties({{"Time", t}});
    }
    // Time left over means the loop ended because this client is no longer the master.
    if (t > 0) {
        Framework::TrackingManager::Instance()->LogEvent(
            "MatchmakingEnded", {{"pelluxRoomID", roomName},
                                 {"NumberOfPlayers", std::to_string(RoomPlayerCount())},
                                 {"Time", DecimalText(matchmakingTimer)},
                                 {"Result", "Fail"}});
        co_return;
    }
    // Room, mastership and cancellation are checked once more, since each may have changed during
    // the last wait.
    if (_network->CurrentRoom() != nullptr && _network->IsMaster() && !matchmakingWasCanceled) {
        LaunchGame();
    } else if (!matchmakingWasCanceled) {
        Framework::TrackingManager::Instance()->LogEvent(
            "MatchmakingEnded", {{"pelluxRoomID", roomName},
                                 {"NumberOfPlayers", std::to_string(RoomPlayerCount())},
                                 {"Time", DecimalText(matchmakingTimer)},
                                 {"Result", "No room found"}});
    }
    matchmakingTimeoutRoutine = {};
}

Engine::Routine LockstepManager::LocalCountdown() {
    SetupGameConfigIndex();
    const GameConfigAsset* config = currentGameConfig();
    // With neither fast timers nor a configuration t is 0, the loop is skipped, and
    // EnterLaunchingOffline logs the missing configuration.
    float t = TimersDataAsset::useFastTimers ? FastTimersTimeout : (config != nullptr ? config->matchmakingTimeout : 0);
    // Shows maxPlayers, the number StartLocalGame gives the runner, where a room shows
    // maxRealPlayers.
    HUDManager::Instance()->BuildFakeCount(t, config != nullptr ? config->simulationConfig.maxPlayers : 0);
    const Engine::WaitForSecondsRealtime step(CountdownStep);
    while (t > 0) {
        // Written before the wait, so the full time is shown first. Online the same display is fed
        // by OnRoomPropertiesChanged.
        HUDManager::Instance()->UpdateCountDown(t);
        const double before = Engine::Time::realtimeSinceStartupAsDouble();
        co_await step;
        t -= static_cast<float>(Engine::Time::realtimeSinceStartupAsDouble() - before);
    }
    SetConnectionState(CONNECTION_STATE::LAUCHING_SIMULATION_OFFLINE, CONNECTION_STATE_INFO::NONE);
    matchmakingTimeoutRoutineOffline = {};
}

// --- Analytics -----------------------------------------------------------------------------

std::string LockstepManager::RoomName() const {
    const Rooms::Room* room = _network->CurrentRoom();
    return room != nullptr ? room->Name : std::string();
}

std::int32_t LockstepManager::RoomPlayerCount() const {
    const Rooms::Room* room = _network->CurrentRoom();
    return room != nullptr ? room->PlayerCount() : 0;
}

// Optional properties are left out when not asked for or empty, so an event without "Cause" had
// none to give.
void LockstepManager::SendConnection(const std::string& state, const std::string& cause, bool withGameState,
                                     bool withRetries) {
    Framework::TrackingManager::Properties properties{{"State", state}};
    if (!cause.empty()) properties["Cause"] = cause;
    if (withGameState) properties["GameState"] = ToString(GameManager::GameState());
    if (withRetries) properties["NumberOfRetry"] = std::to_string(numberOfRetry);
    Framework::TrackingManager::Instance()->LogEvent("PelluxConnection", properties);
}

// Reads the room at the moment of the call, so it has to come before leaving it. Outside a room
// the player count is 0 and the room id is left out.
void LockstepManager::SendMatchmakingEnded(const std::string& result) {
    Framework::TrackingManager::Properties properties{{"NumberOfPlayers", std::to_string(RoomPlayerCount())},
                                                      {"Time", DecimalText(matchmakingTimer)},
                                                      {"Result", result}};
    if (const Rooms::Room* room = _network->CurrentRoom()) properties["pelluxRoomID"] = room->Name;
    Framework::TrackingManager::Instance()->LogEvent("MatchmakingEnded", properties);
}

float LockstepManager::GetPing() const { return static_cast<float>(_network->Ping()); }

// --- Nicknames -----------------------------------------------------------------------------

std::string LockstepManager::GetNickname() {
    // The length is limited in UTF-16 units and not in bytes. A profile without a name gives an
    // empty string.
    return Base::Utf16::Prefix(UserData::Pseudo().value_or(std::string()), MaxNicknameUnits);
}

// Gives no value when the property is missing or is not a string, so the caller has to supply a
// text of its own.
std::optional<std::string> LockstepManager::GetNetworkNickname(const Rooms::Player& player) {
    const std::string* nickname = PropertyOf<std::string>(player.CustomProperties, "Nickname");
    return nickname != nullptr ? std::optional<std::string>(*nickname) : std::nullopt;
}

// Publishes the name as a property that GetNetworkNickname reads on the other clients. It runs at
// START and through the hook set in Awake, and does nothing without a manager.
void LockstepManager::SetLocalPlayerNetworkNickname() {
    LockstepManager* manager = Instance();
    if (manager == nullptr) return;
    const std::string nickname = GetNickname();
    manager->_network->SetPlayerProperties({{"Nickname", nickname}});
    Framework::Log::TraceCategory(LogId, "SetLocalPlayerPelluxNickname {0}", nickname);
}

// --- Game states, frames and the application -------------------------------------------

void LockstepManager::OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info) {
    (void)info;
    // Game states set connection states here, and entry actions set game states in turn.
    // SetConnectionState ignores a state that already holds, which keeps such a round trip from
    // running an entry action twice.
    switch (state) {
        case GAMESTATES::START:
            Lockstep::RunnerStatics::InitStatics();
            _localPlayerName = Framework::Guid::NewGuid().ToString();
            SetLocalPlayerNetworkNickname();
            break;
        case GAMESTATES::MATCHMAKING:
            // Reset before the state change, because EnterConnectingToServer puts the number into
            // its event.
            numberOfRetry = 0;
            SetConnectionState(CONNECTION_STATE::CONNECTING_TO_SERVER, CONNECTION_STATE_INFO::NONE);
            break;
        case GAMESTATES::INTRO:
            // Calls StartSimulation and not LaunchGame, which would ask for the intro again.
            ScriptUtils::CallDelayed(TimerOr(&TimersDataAsset::introDuration, 5.5f), [] {
                if (LockstepManager* m = Live()) m->StartSimulation();
            });
            break;
        case GAMESTATES::GAME_OVER:
            SetConnectionState(CONNECTION_STATE::GAME_OVER, CONNECTION_STATE_INFO::NONE);
            ShutdownRunner();
            break;
        default:
            break;
    }
}

void LockstepManager::Awake() {
    // The result is not needed: the call settles the singleton now, because Live does not search
    // for it.
    Instance();
    // The handler captures this object, so its id is kept for OnDestroy to remove it.
    _onGameState = GameManager::onGameStateChanged().Add(
        [this](GAMESTATES state, GAMESTATES_INFO info) { OnGameStateChanged(state, info); });
    NetworkHooks::setLocalPlayerNetworkNickname.Register([] { SetLocalPlayerNetworkNickname(); });
    // Asks Live at each reading, so it answers no value once the manager is gone.
    Framework::Diagnostics::StatMonitor::ping = []() -> std::optional<float> {
        if (LockstepManager* m = Live()) return m->GetPing();
        return std::nullopt;
    };
    NetworkHooks::applicationPause.Register([](bool paused) {
        if (LockstepManager* m = Live()) m->OnApplicationPause(paused);
    });
    StartCoroutine(StartUp());
}

Engine::Routine LockstepManager::StartUp() {
    _network->Settings().DisconnectTimeoutMs = settings.disconnectTimeoutMs;
    // Scaled by 1000 for the client, so 1.5 gives 1500. Both timeouts are set before the wait
    // below, as they do not depend on the framework.
    _network->SetBackgroundTimeout(static_cast<std::int32_t>(backgroundTimeout * 1000));
    co_await Main::EnsureFrameworkIsLoaded(true);
    // The profile is read only once the framework is loaded. A value of 1 turns the offline flow
    // on; 0 and the default -1 leave the option as it is, and so does running in the editor.
    const std::shared_ptr<UserData> profile = UserData::Instance();
    if (!Framework::AppVersion::IsEditor() && profile != nullptr && profile->StartABTestingValue("offlineMode", -1) == 1)
        Options::Instance()->useOfflineFlow = true;
}

void LockstepManager::Update() {
    _network->Service();
    // These copies exist to be shown through Reflect; they are taken after Service, so they hold
    // this frame's state.
    m_clientState = _network->State();
    m_isMaster = _network->IsMaster();
    m_inRoom = _network->InRoom();
    m_insideLobby = m_clientState == Rooms::ClientState::InLobby;
    // Done before the stepping below and outside the runner's own callbacks, so the object can go
    // without anything returning into it.
    if (_runnerShutDown) {
        _runner.reset();
        _runnerShutDown = false;
    }
    _runnerWaited = false;
    if (_runner == nullptr || !_runner->IsRunning()) return;
    if (stepEveryFrame) {
        // One step per frame, whatever the time passed; a step that was not made is noted as
        // waiting.
        _runnerWaited = !_runner->Step();
    } else {
        // Seconds become whole microseconds, 0.016 giving 16000. Unscaled time is used so that a
        // slowed or stopped game clock does not hold back the simulation.
        _runner->Update(static_cast<std::int64_t>(static_cast<double>(Engine::Time::unscaledDeltaTime()) * 1e6));
    }
}

// The handler and the hooks are removed first, so the shutdown below cannot come back in through
// them.
void LockstepManager::OnDestroy() {
    GameManager::onGameStateChanged().Remove(_onGameState);
    NetworkHooks::setLocalPlayerNetworkNickname.Reset();
    NetworkHooks::applicationPause.Reset();
    StopMatchmaking("");
    ShutdownRunner();
    _network->Disconnect();
}

void LockstepManager::OnApplicationPause(bool paused) {
    Framework::Log::WarningCategory(LogId, "OnApplicationPause {0} at frame {1}", paused, Engine::Time::frameCount());
    if (!paused) return;
    // A pause matters only during a match or matchmaking; elsewhere, and on resuming, only the log
    // line is written. EnterDisconnected then decides from the state that was left whether to
    // retry, return to the menu or end the match.
    if (IsIn(GameManager::GameState(), GAMESTATES::RUNTIME_STATES) || IsIn(connectionState, CONNECTION_STATE::MATCHMAKING_STATES)) {
        _network->Disconnect();
        SetConnectionState(CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::APPLICATION_PAUSE);
    }
}

// --- Room client callbacks -----------------------------------------------------------------

void LockstepManager::OnConnected() { SendConnection("ConnectedToPellux", {}, true); }

// Rooms are asked for from the lobby on; the bare connection in OnConnected is only reported.
void LockstepManager::OnJoinedLobby() {
    SetConnectionState(CONNECTION_STATE::CONNECTED_TO_LOBBY, CONNECTION_STATE_INFO::NONE);
}

// No connection came about, so the reason is UNABLE_TO_CONNECT, which is retried.
// OnConnectionFailed gives NETWORK_DISCONNECTED instead, whose outcome depends on how far the
// player had come.
void LockstepManager::OnFailedToConnect(Rooms::DisconnectCause cause) {
    const std::string name = Rooms::DisconnectCauseName(cause);
    Framework::Log::ErrorCategory(LogId, "OnFailedToConnectToPellux, cause: {0}", name);
    SendConnection("FailedToConnectToPellux", name, true, true);
    SetConnectionState(CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::UNABLE_TO_CONNECT);
}

void LockstepManager::OnConnectionFailed(Rooms::DisconnectCause cause) {
    const std::string name = Rooms::DisconnectCauseName(cause);
    Framework::Log::ErrorCategory(LogId, "OnConnectionFail, cause: {0}", name);
    SendConnection("ConnectionFail", name, true);
    SetConnectionState(CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::NETWORK_DISCONNECTED);
}

// Only reports. The state is left to the failure callbacks and to the code that asked for the
// disconnection.
void LockstepManager::OnDisconnected(Rooms::DisconnectCause cause) {
    (void)cause;
    Framework::Log::WarningCategory(LogId, "OnDisconnectedFromPellux");
    SendConnection("DisconnectedFromPellux", {}, true);
}

void LockstepManager::OnTooManyUsers() { SendConnection("MaxCCUReached", {}, true); }

void LockstepManager::OnCreatedRoom() {
    SendConnection("CreatedRoom");
    matchmakingTimer = 0;
    previousTimer = 0;
}

void LockstepManager::OnJoinedRoom() {
    SendConnection("JoinedRoom");
    SetConnectionState(CONNECTION_STATE::IN_ROOM, CONNECTION_STATE_INFO::NONE);
    matchmakingTimer = 0;
    previousTimer = 0;
}

void LockstepManager::OnCreateRoomFailed(const std::string& reason) {
    // Waiting in CREATE_ROOM would wait for ever: the retry path starts over.
    Framework::Log::ErrorCategory(LogId, "OnCreateRoomFailed: {0}", reason);
    SetConnectionState(CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::UNABLE_TO_CONNECT);
}

// Finding no room is an ordinary outcome, and the player opens one instead.
void LockstepManager::OnJoinRandomFailed(const std::string& reason) {
    (void)reason;
    SendConnection("RandomJoinFailed");
    SetConnectionState(CONNECTION_STATE::CREATE_ROOM, CONNECTION_STATE_INFO::NONE);
}

void LockstepManager::OnPlayerJoined(const Rooms::Player& player) {
    (void)player;
    if (connectionState != CONNECTION_STATE::IN_ROOM) return;
    HUDManager::Instance()->UpdatePlayersTexts("WAITING FOR PLAYERS...", true);
    HUDManager::Instance()->UpdateConnectionBtn();
    const Rooms::Room* room = _network->CurrentRoom();
    const GameConfigAsset* config = currentGameConfig();
    // A full room starts without waiting for the countdown: with maxRealPlayers at 4, the fourth
    // arrival launches it. Only the master does so, and not after a cancel.
    if (_network->IsMaster() && !matchmakingWasCanceled && room != nullptr && config != nullptr &&
        room->PlayerCount() == config->simulationConfig.maxRealPlayers)
        LaunchGame();
}

void LockstepManager::OnPlayerLeft(const Rooms::Player& player, bool wasMaster) {
    (void)player;
    if (connectionState != CONNECTION_STATE::IN_ROOM) return;
    HUDManager::Instance()->UpdatePlayersTexts("WAITING FOR PLAYERS...", true);
    HUDManager::Instance()->UpdateConnectionBtn();
    if (!_network->IsMaster() || Options::Instance()->useManualGameLaunch) return;
    if (wasMaster) Framework::Log::TraceCategory(LogId, "other player was master");
    Framework::Log::TraceCategory(LogId, "Master has disconnected, transfering match ");
    // Replaces a countdown that may be running here and goes on from the Time stored in the room,
    // so players who stay do not wait from the beginning again.
    StartMatchmaking();
}

void LockstepManager::OnRoomPropertiesChanged(const Rooms::Properties& changes) {
    // The presence of the key is the signal; its value is not read.
    if (changes.count("START") != 0)
        SetConnectionState(CONNECTION_STATE::LAUCHING_SIMULATION_ONLINE, CONNECTION_STATE_INFO::NONE);
    const float* time = PropertyOf<float>(changes, "Time");
    if (time == nullptr) return;
    const float t = *time;
    HUDManager::Instance()->UpdateCountDown(t);
    // Adds up the drops between successive times: 10, 9.5 and 9 give 0.5 twice, so 1 in all. A
    // previousTimer of 0 stands for no earlier value, so the first time received is only
    // remembered.
    if (previousTimer != 0) matchmakingTimer += previousTimer - t;
    previousTimer = t;
}

void LockstepManager::Reflect(Framework::TypeBuilder<LockstepManager>& t) {
    using Framework::Diagnostics::ReadOnlyAttribute;
    // Each Attribute call belongs to the field named just before it. The m_ fields are read only,
    // and Update overwrites them each frame.
    t.Name("Game", "LockstepManager")
        .Field("gameVersion", &LockstepManager::gameVersion)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("currentGameConfigIndex", &LockstepManager::currentGameConfigIndex)
        .Field("backgroundTimeout", &LockstepManager::backgroundTimeout)
        .Field("matchmakingTimer", &LockstepManager::matchmakingTimer)
        .Field("numberOfRetry", &LockstepManager::numberOfRetry)
        .Field("connectionState", &LockstepManager::connectionState)
        .Field("m_clientState", &LockstepManager::m_clientState)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("m_isMaster", &LockstepManager::m_isMaster)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("m_inRoom", &LockstepManager::m_inRoom)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("m_insideLobby", &LockstepManager::m_insideLobby)
        .Attribute(ReadOnlyAttribute::Make());
}

}  // namespace Game
