#include "apps/world/WorldProgram.h"

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "apps/client/ClientStartup.h"
#include "apps/match/MatchData.h"
#include "apps/world/WorldEvents.h"
#include "apps/world/WorldLevel.h"
#include "apps/world/WorldOptions.h"
#include "apps/world/WorldTemplates.h"
#include "framework/app/AppVersion.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameScenes.h"
#include "game/flow/Main.h"
#include "game/flow/hud/HUDManager.h"
#include "game/flow/input/VirtualAxis.h"
#include "game/physics_world/ActorsManager.h"
#include "game/views/CameraManager.h"
#include "game/views/TopDown.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/NavigationManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/ConsoleOutput.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/VirtualInput.h"
#include "platform/engine/ai/NavMeshAgent.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace WorldApp {
namespace {

using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using namespace Game::PhysicsWorld;

constexpr const char* Program = "cellblock-world";
constexpr const char* LevelScene = "Level_PhysicsWorld";
constexpr double FrameSeconds = 1.0 / 60;
// Frames the framework may take to start before the run gives up.
constexpr int StartupFrames = 60 * 120;

// The level scene: the game flow's object, the actors' and the level's managers, the
// navigation, the map's level and the main player.
struct LevelBuild {
    WorldTemplates templates;
    const Match::ZudiduMapData* map = nullptr;
    Engine::Handle<Actor> player;
    LevelCounts counts;

    void Build() {
        auto* game = Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
        game->projectilePool = Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("Projectiles"));
        Game::HUDManager::Instance();
        auto* actors = Engine::GameObject::Create("Actors")->AddComponent<ActorsManager>();
        actors->inmateTemplate = Engine::Handle<Engine::GameObject>(templates.inmate);
        actors->copTemplate = Engine::Handle<Engine::GameObject>(templates.cop);
        auto* level = Engine::GameObject::Create("Level")->AddComponent<LevelManager>();
        level->pickupsContainer = Engine::TransformHandle(Engine::GameObject::Create("Pickups")->transform());
        level->numberOfCopsByTime = Engine::AnimationCurve({{0, 2}, {1, 8}});
        level->copsWavesInterval = 10;
        counts = BuildWorldLevel(*map, templates);
        Engine::GameObject* main = Engine::GameObject::Create("Player");
        Actor* actor = ActorSetup::MakeActor(main, Actor::ACTOR_TYPES::INMATE, Actor::ACTOR_CONTROLLER::MAIN_PLAYER,
                                             {Engine::Handle<Weapon>(templates.knife), Engine::Handle<Weapon>(templates.pistol)});
        actor->unlimitedAmmo = true;  // a minute of --fire never runs dry
        player = Engine::Handle<Actor>(actor);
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
};

const Engine::GameObject* NearestCop(const Engine::Vector3& at, float within) {
    const ActorsManager* actors = ActorsManager::Instance();
    const Engine::GameObject* nearest = nullptr;
    float best = within;
    if (actors != nullptr)
        for (const Engine::Handle<Engine::GameObject>& c : actors->copGOs) {
            const Engine::GameObject* cop = c.Get();
            const Actor* actor = cop != nullptr ? cop->GetComponent<Actor>() : nullptr;
            if (actor == nullptr || !actor->alive()) continue;
            const float d = Engine::Vector3::Distance(cop->transform()->position(), at);
            if (d <= best) {
                best = d;
                nearest = cop;
            }
        }
    return nearest;
}

// The aim stick of the main player, pointed at his auto-aim target (released without one).
class FireControl {
public:
    FireControl() {
        for (Game::VirtualAxis& axis : _axes) Engine::VirtualInput::RegisterVirtualAxis(axis);
    }
    ~FireControl() {
        for (Game::VirtualAxis& axis : _axes) axis.Remove();
    }
    FireControl(const FireControl&) = delete;
    FireControl& operator=(const FireControl&) = delete;

    // Towards the auto-aim target; without one in his sight cone, towards the nearest cop in
    // his line-of-sight distance, which then becomes the target as he turns.
    void Aim(Actor* player) {
        Engine::Vector3 direction;
        if (player != nullptr && player->alive()) {
            player->FindTarget();
            const Engine::Vector3 at = player->transform()->position();
            const Engine::GameObject* target = player->target.Get();
            if (target == nullptr) target = NearestCop(at, player->LOSDistance);
            if (target != nullptr) {
                direction = target->transform()->position() - at;
                direction.y = 0;
                direction = direction.normalized();
            }
        }
        _axes[0].Update(direction.x);
        _axes[1].Update(direction.z);
    }

private:
    std::array<Game::VirtualAxis, 2> _axes{Game::VirtualAxis("Mouse X"), Game::VirtualAxis("Mouse Y")};
};

// The bots' brain is not part of this world: the program walks the cops towards the main
// player, up to the range of their guns, on the navigation mesh.
void ChasePlayer(const Actor* player) {
    constexpr float Range = 3;
    const ActorsManager* actors = ActorsManager::Instance();
    if (actors == nullptr || player == nullptr || !player->alive()) return;
    const Engine::Vector3 goal = const_cast<Actor*>(player)->transform()->position();
    for (const Engine::Handle<Engine::GameObject>& c : actors->copGOs) {
        Engine::GameObject* cop = c.Get();
        Actor* actor = cop != nullptr ? cop->GetComponent<Actor>() : nullptr;
        Engine::AI::NavMeshAgent* agent = actor != nullptr ? actor->agent.Get() : nullptr;
        if (agent == nullptr || !actor->alive()) continue;
        Engine::Vector3 toGoal = goal - cop->transform()->position();
        toGoal.y = 0;
        agent->SetVelocity(toGoal.magnitude() > Range ? toGoal.normalized() * agent->speed : Engine::Vector3{});
    }
}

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
    if (options.Help) {
        out << WorldHelpText();
        return 0;
    }
    const std::optional<std::filesystem::path> found =
        options.Data.empty() ? MatchApp::FindDataFolder(programPath) : std::optional<std::filesystem::path>(options.Data);
    const std::filesystem::path data = found.value_or(std::filesystem::path("data"));
    const std::filesystem::path mapFile = data / "map.json";
    if (!ReadableFile(mapFile)) {
        err << Program << ": cannot read the map file " << mapFile.string() << '\n';
        return 1;
    }

    Engine::ConsoleOutput::SetLogToStandardError(true);
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::SetClock(clock);
    ClientApp::RunFolder profile("cellblock-world-profile-");
    ClientApp::RunFolder streaming("cellblock-world-streaming-");
    Engine::Application::SetPersistentDataPath(profile.Path());
    Engine::Application::SetStreamingAssetsPath(streaming.Path());
    Framework::AppVersion::SetEnvironment("DEV");
    std::string error;
    if (!ClientApp::StartGameFramework(data, profile.Path(), streaming.Path(), error)) {
        err << Program << ": " << error << '\n';
        return 1;
    }
    const auto database = Lockstep::EngineAssetDatabase::Simulation();
    const auto* map = database != nullptr ? dynamic_cast<const Match::ZudiduMapData*>(database->Find("Map")) : nullptr;
    if (map == nullptr) {
        err << Program << ": the map file " << mapFile.string() << " holds no map \"Map\"\n";
        return 1;
    }
    Engine::Random::InitState(options.Seed);
    Engine::Time::SetFixedDeltaTime(0.02f);

    LevelBuild level;
    level.templates = WorldTemplates::Make();
    level.map = map;
    Engine::SceneManager::AddToBuild(LevelScene, [&level] { level.Build(); });
    const Game::GameScene& init = Game::GameScenes::Table()[Game::GameScenes::Init];
    Engine::SceneManager::AddToBuild(init.name, init.build);

    WorldEvents events(out);
    Engine::SceneManager::LoadScene(LevelScene);
    events.FollowLevel();
    out << "level walls=" << level.counts.walls << " rooms=" << level.counts.rooms << " props=" << level.counts.props
        << " doors=" << level.counts.doors << " exits=" << level.counts.exits << '\n';
    auto frame = [&clock] {
        clock->Advance(FrameSeconds);
        Engine::Runtime::RunFrame();
    };
    // The level's start puts the game in MENU once the framework is up; the game flow's own
    // start-up reaches START then, so the menu is entered again after it, as a level loaded
    // from the menu would find it.
    for (int i = 0; i < StartupFrames && !(Game::Main::IsInitialized && Game::GameManager::GameState() == GAMESTATES::START);
         ++i)
        frame();
    if (!Game::Main::IsInitialized) {
        err << Program << ": the framework did not start\n";
        return 1;
    }
    for (GAMESTATES state : {GAMESTATES::MENU, GAMESTATES::MATCHMAKING, GAMESTATES::INTRO, GAMESTATES::GAMEPLAY}) {
        Game::GameManager::SetGameState(state, GAMESTATES_INFO::NONE);
        frame();
    }
    std::optional<FireControl> fire;
    if (options.Fire) fire.emplace();
    for (int i = 0; i < options.Seconds * 60; ++i) {
        ChasePlayer(level.player.Get());
        if (fire) fire->Aim(level.player.Get());
        frame();
    }
    events.PrintRecord();
    Engine::Runtime::Reset();
    return 0;
}

}  // namespace WorldApp
