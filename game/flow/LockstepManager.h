#pragma once
// LockstepManager: the client's connection-state machine and match starter, one scene
// object of the game's first scene reached as a scene singleton. It connects to the room
// service with the game's version string (LockstepVersion), joins a random room or creates
// one carrying the countdown ("Time") and the chosen configuration ("ConfigIdx"), lets the
// room's master count down and publish the start ("Options" and "START"), and starts the
// match: online over the room's relay, or locally in the first-time and offline flows.
//
// SetConnectionState (state, info): nothing when the state is the current one; else the
// scheduled reconnection is cancelled, the state stored and logged ("Connection State
// changed to <state>"), onConnectionStateChanged raised, and then the state's entry action
// runs (see LockstepManager.cpp for the table). It reacts to the game states
// (GameManager::onGameStateChanged), to the room client's callbacks, to the runner's game
// start and to the application's pause.
//
// Where a peer's room properties are not what this client wrote ("ConfigIdx" not an int
// inside the active list, "Time" not a float), the client leaves the room by disconnecting
// and goes to DISCONNECTED with UNABLE_TO_CONNECT, the retry path; so does a failed room
// creation. In the "PROD" environment every developer switch of the match is off, whatever
// the room or the relay carries.
//
// The countdowns wait 0.1 s of real time per step, whatever the time scale. The room client
// is serviced and the runner advanced every frame (Update). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/HandlerList.h"
#include "core/MonoSingleton.h"
#include "game/flow/ConnectionStates.h"
#include "game/flow/GameConfigAsset.h"
#include "game/flow/GameStates.h"
#include "platform/engine/Routine.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/rooms/RoomClient.h"
#include "platform/sim/DeterministicConfig.h"
#include "platform/sim/Runner.h"
#include "platform/sim/RunnerCallbacks.h"
#include "sim/state/RuntimeConfig.h"

namespace Lockstep {
class AssetDatabase;
}

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game {

// Where the room service is and what its relay is called.
struct LockstepSettings {
    std::string serverHost = "127.0.0.1";
    std::uint16_t serverPort = 5055;
    // The server plug-in that gives a room its relay.
    std::string relayPlugin = "LockstepRelay";
    // Silence from the server after which the connection has failed.
    std::int32_t disconnectTimeoutMs = 5000;
};

class LockstepManager : public Framework::MonoSingleton<LockstepManager>,
                        public Rooms::RoomCallbacks,
                        public Lockstep::RunnerCallbacks {
public:
    static constexpr const char* LogId = "LOCKSTEP";
    static constexpr int TicksPerSecond = 60;
    static constexpr std::size_t MaxNicknameUnits = 40;
    // The countdowns' step, in seconds of real time.
    static constexpr float CountdownStep = 0.1f;
    static constexpr float FastTimersTimeout = 0.5f;
    // The runner id and client id of a local match.
    static constexpr const char* LocalRunnerId = "LOCALDEBUG";

    using OnConnectionStateChangedHandler = Framework::Handler<CONNECTION_STATE, CONNECTION_STATE_INFO>;

    static inline LockstepSettings settings;

    std::string gameVersion;
    GameConfigs gameConfigs;
    GameConfigs offlineGameConfigs;
    std::int32_t currentGameConfigIndex = 0;
    Match::RuntimeConfig runtimeConfig;
    // The runner's settings: the relay takes the master's.
    Lockstep::DeterministicConfig deterministicConfig;
    // The room client's time-out while the application is in the background, in seconds.
    float backgroundTimeout = 60;
    Engine::RoutineHandle matchmakingTimeoutRoutine;
    Engine::RoutineHandle matchmakingTimeoutRoutineOffline;
    float matchmakingTimer = 0;
    float previousTimer = 0;
    bool matchmakingWasCanceled = false;
    std::int32_t numberOfRetry = 0;
    std::int64_t cdRetryConnection;
    CONNECTION_STATE connectionState = CONNECTION_STATE::NONE;
    // The room client's state as of the last frame's service, shown for inspection.
    Rooms::ClientState m_clientState = Rooms::ClientState::Disconnected;
    bool m_isMaster = false;
    bool m_inRoom = false;
    bool m_insideLobby = false;
    // Once the match runs: one runner step per frame instead of following real time (a
    // headless program that plays as fast as it can).
    bool stepEveryFrame = false;

    static Framework::EventAccess<CONNECTION_STATE, CONNECTION_STATE_INFO> onConnectionStateChanged() {
        return {ConnectionStateChangedList(),
                Framework::EventAccess<CONNECTION_STATE, CONNECTION_STATE_INFO>::Adding::Combine};
    }

    LockstepManager();
    ~LockstepManager() override;

    // The scene's manager (found by type), or null.
    static LockstepManager* Instance() { return MonoSingleton::Instance(); }
    // NONE without a manager.
    static CONNECTION_STATE ConnectionState();
    // On the scene's manager; nothing without one.
    static void SetConnectionState(CONNECTION_STATE state, CONNECTION_STATE_INFO info);

    // The active list (the offline one while the offline flow is on) and its chosen entry
    // (null when the index is outside the list).
    const GameConfigs& ActiveGameConfigs() const;
    GameConfigAsset* currentGameConfig() const;
    // Chooses currentGameConfigIndex: the highest-indexed eligible configuration, else 0.
    void SetupGameConfigIndex();
    void SetupRuntimeConfig(std::int32_t numberOfPlayers, Match::Cheats cheats, const Match::GameConfig& config);

    void LaunchGame();
    void StartSimulation();
    void StartMatchmaking();
    void StopMatchmaking(const std::string& reason);
    float GetPing() const;

    // The profile's nickname, cut to its first 40 UTF-16 units (never inside a pair).
    static std::string GetNickname();
    static std::optional<std::string> GetNetworkNickname(const Rooms::Player& player);
    static void SetLocalPlayerNetworkNickname();

    // The game-state reactions (subscribed to GameManager::onGameStateChanged).
    void OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info);

    Rooms::RoomClient& Network() { return *_network; }
    // The runner of the match, or null.
    Lockstep::Runner* Runner() const { return _runner.get(); }
    // Whether the runner waited for inputs at its last step (stepEveryFrame).
    bool RunnerWaited() const { return _runnerWaited; }
    // The room client's own name for the local player (a new GUID at START).
    const std::string& LocalPlayerName() const { return _localPlayerName; }

    // The editor's view: the version and the room client's state read-only.
    static void Reflect(Framework::TypeBuilder<LockstepManager>& t);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Room client callbacks.
    void OnConnected() override;
    void OnJoinedLobby() override;
    void OnFailedToConnect(Rooms::DisconnectCause cause) override;
    void OnConnectionFailed(Rooms::DisconnectCause cause) override;
    void OnDisconnected(Rooms::DisconnectCause cause) override;
    void OnTooManyUsers() override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(const std::string& reason) override;
    void OnJoinRandomFailed(const std::string& reason) override;
    void OnPlayerJoined(const Rooms::Player& player) override;
    void OnPlayerLeft(const Rooms::Player& player, bool wasMaster) override;
    void OnRoomPropertiesChanged(const Rooms::Properties& changes) override;
    void OnRelayStarted(const Lockstep::RelayStart& start) override;

    // Runner callbacks.
    void OnGameStarted(Lockstep::Runner& runner) override;
    void OnTickSimulated(Lockstep::Runner& runner, const Lockstep::FrameBase& frame) override;

    // Every frame the match's runner simulates, verified or predicted, as it is simulated.
    static inline Framework::HandlerList<const Lockstep::FrameBase&> onTickSimulated;

private:
    static Framework::HandlerList<CONNECTION_STATE, CONNECTION_STATE_INFO>& ConnectionStateChangedList();

    void RunEntryAction(CONNECTION_STATE state, CONNECTION_STATE_INFO info, CONNECTION_STATE previous);
    void EnterDisconnected(CONNECTION_STATE_INFO info, CONNECTION_STATE previous);
    void EnterConnectingToServer(CONNECTION_STATE_INFO info);
    void EnterCreateRoom();
    void EnterInRoom();
    void EnterStartingGame();
    void EnterLaunchingOnline();
    void EnterLaunchingOffline();
    // Leaves the room by disconnecting and takes the retry path: a peer's room is unusable.
    void RefuseRoom(const std::string& why);
    bool IsOnline() const;
    void SendConnection(const std::string& state, const std::string& cause = {}, bool withGameState = false,
                        bool withRetries = false);
    void SendMatchmakingEnded(const std::string& result);
    std::string RoomName() const;
    std::int32_t RoomPlayerCount() const;
    // The countdown of the room, and the local one.
    Engine::Routine RoomCountdown();
    Engine::Routine LocalCountdown();
    Engine::Routine StartUp();
    // Connects once the client is disconnected (a leftover connection is closed first).
    Engine::Routine ConnectRoutine();
    void StartLocalGame();
    // A new runner over the started asset database; false (logged) when it cannot start.
    bool StartRunner(const Match::RuntimeConfig& runtime, Lockstep::StartParams params, const std::string& clientId);
    void ShutdownRunner();
    // The cheats a match may run with here: none in "PROD".
    static Match::Cheats AllowedCheats(const Match::Cheats& cheats);

    std::unique_ptr<Rooms::RoomClient> _network;
    std::shared_ptr<const Lockstep::AssetDatabase> _assets;
    std::unique_ptr<Lockstep::Runner> _runner;
    std::string _localPlayerName;
    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
    // The runner was shut down; it is released at the next frame, outside its own calls.
    bool _runnerShutDown = false;
    bool _runnerWaited = false;
};

}  // namespace Game
