#include "apps/world/WorldSession.h"

#include "apps/client/ClientStartup.h"
#include "framework/app/AppVersion.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameScenes.h"
#include "game/flow/Main.h"
#include "game/flow/hud/HUDManager.h"
#include "game/physics_world/ActorsManager.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/NavigationManager.h"
#include "game/views/CameraManager.h"
#include "game/views/SoundBank.h"
#include "game/views/TopDown.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace WorldApp {
namespace {

using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using namespace Game::PhysicsWorld;

// Its name holds "Level", so the game manager loads no other.
constexpr const char* LevelScene = "Level_PhysicsWorld";
constexpr double FrameSeconds = 1.0 / 60;
constexpr float FixedStepSeconds = 0.02f;
// Frames the framework may take to start before the run gives up.
constexpr int StartupFrames = 60 * 120;

}  // namespace

WorldSession::WorldSession() = default;

WorldSession::~WorldSession() {
    _fire.reset();
    _events.reset();
    if (_clock != nullptr) Engine::Runtime::Reset();
}

// The level scene: the game flow's object, the actors' and the level's managers, the
// navigation, the map's level, the main player (the ears) and the sound engine.
void WorldSession::BuildLevel() {
    auto* game = Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
    game->projectilePool = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Projectiles"));
    Game::HUDManager::Instance();
    auto* actors = Engine::GameObject::Create("Actors")->AddComponent<ActorsManager>();
    actors->inmateTemplate = Engine::Handle<Engine::GameObject>(_templates.inmate);
    actors->copTemplate = Engine::Handle<Engine::GameObject>(_templates.cop);
    auto* level = Engine::GameObject::Create("Level")->AddComponent<LevelManager>();
    level->pickupsContainer = Engine::TransformHandle(Engine::GameObject::Create("Pickups")->transform());
    level->numberOfCopsByTime = Engine::AnimationCurve({{0, 2}, {1, 8}});
    level->copsWavesInterval = 10;
    _counts = BuildWorldLevel(*_map, _templates);
    Engine::GameObject* main = Engine::GameObject::Create("Player");
    Actor* actor = ActorSetup::MakeActor(main, Actor::ACTOR_TYPES::INMATE, Actor::ACTOR_CONTROLLER::MAIN_PLAYER,
                                         {Engine::Handle<Weapon>(_templates.knife), Engine::Handle<Weapon>(_templates.pistol)});
    actor->unlimitedAmmo = true;  // a minute of --fire never runs dry
    _player = Engine::Handle<Actor>(actor);
    // The sounds: the clip-list engine of the game's sound bank, heard from the main player
    // (this world has no camera).
    Game::SoundBank::Build();
    main->AddComponent<Engine::AudioListener>();
    // The top-down camera rig: its frame is the frame of the sticks.
    Engine::GameObject* rig = Engine::GameObject::Create("CameraRig");
    auto* camera = rig->AddComponent<Game::CameraManager>();
    Engine::GameObject* preset = Engine::GameObject::Create("TopDown");
    preset->SetParent(rig);
    preset->AddComponent<Game::TopDown>();
    camera->Transform();
    auto* navigation = Engine::GameObject::Create("Navigation")->AddComponent<NavigationManager>();
    navigation->tracked = Engine::TransformHandle(main->transform());
    navigation->size = {200, 20, 200};  // the whole prison
}

bool WorldSession::Open(const Settings& settings, std::string& error) {
    _clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::SetClock(_clock);
    _profile.emplace("cellblock-world-profile-");
    _streaming.emplace("cellblock-world-streaming-");
    Engine::Application::SetPersistentDataPath(_profile->Path());
    Engine::Application::SetStreamingAssetsPath(_streaming->Path());
    Framework::AppVersion::SetEnvironment("DEV");
    if (!ClientApp::StartGameFramework(settings.data, _profile->Path(), _streaming->Path(), error)) return false;
    const auto database = Lockstep::EngineAssetDatabase::Simulation();
    _map = database != nullptr ? dynamic_cast<const Match::ZudiduMapData*>(database->Find("Map")) : nullptr;
    if (_map == nullptr) {
        error = "the map file " + (settings.data / "map.json").string() + " holds no map \"Map\"";
        return false;
    }
    Engine::Random::InitState(settings.seed);
    Engine::Time::SetFixedDeltaTime(FixedStepSeconds);

    _templates = WorldTemplates::Make();
    Engine::SceneManager::AddToBuild(LevelScene, [this] { BuildLevel(); });
    const Game::GameScene& init = Game::GameScenes::Table()[Game::GameScenes::Init];
    Engine::SceneManager::AddToBuild(init.name, init.build);

    if (settings.events != nullptr) _events.emplace(*settings.events);
    Engine::SceneManager::LoadScene(LevelScene);
    if (_events) {
        _events->FollowLevel();
        *settings.events << "level walls=" << _counts.walls << " rooms=" << _counts.rooms << " props=" << _counts.props
                         << " doors=" << _counts.doors << " exits=" << _counts.exits << '\n';
    }
    const auto frame = [this] {
        _clock->Advance(FrameSeconds);
        Engine::Runtime::RunFrame();
    };
    // The level's start puts the game in MENU once the framework is up; the game flow's own
    // start-up reaches START then, so the menu is entered again after it, as a level loaded
    // from the menu would find it.
    for (int i = 0; i < StartupFrames && !(Game::Main::IsInitialized && Game::GameManager::GameState() == GAMESTATES::START);
         ++i)
        frame();
    if (!Game::Main::IsInitialized) {
        error = "the framework did not start";
        return false;
    }
    for (GAMESTATES state : {GAMESTATES::MENU, GAMESTATES::MATCHMAKING, GAMESTATES::INTRO, GAMESTATES::GAMEPLAY}) {
        Game::GameManager::SetGameState(state, GAMESTATES_INFO::NONE);
        frame();
    }
    if (settings.fire) _fire.emplace();
    return true;
}

void WorldSession::Frame() {
    ChasePlayer(_player.Get());
    if (_fire) _fire->Aim(_player.Get());
    _clock->Advance(FrameSeconds);
    Engine::Runtime::RunFrame();
}

Actor* WorldSession::Player() const { return _player.Get(); }

void WorldSession::PrintRecord() const {
    if (_events) _events->PrintRecord();
}

}  // namespace WorldApp
