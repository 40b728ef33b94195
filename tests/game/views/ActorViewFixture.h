#pragma once
// A headless match with views, as the client shows it: the engine-side asset holders over the
// default data (so the views find the actors' and weapons' client data), the character and
// weapon models of the view templates, the scene's effects, tints and camera, and a game
// manager in the GAMEPLAY state. The match's first human slot is the local player.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "core/SystemUpdater.h"
#include "game/flow/GameManager.h"
#include "game/flow/assets/SimulationAssets.h"
#include "game/common/ClientData.h"
#include "game/common/Options.h"
#include "game/progression/ProgressionModule.h"
#include "game/views/ActorView.h"
#include "game/views/CameraManager.h"
#include "game/views/CameraRigSetup.h"
#include "game/views/EntityViewSetup.h"
#include "game/views/FXManager.h"
#include "game/flow/hud/HUDLayout.h"
#include "game/flow/hud/HUDManager.h"
#include "game/views/TintModifier.h"
#include "game/views/ViewTemplates.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/EntityViews.h"
#include "tests/game/views/ViewedMatch.h"

namespace ViewsTesting {

class ActorViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Framework::SystemUpdater::Initialize(nullptr);
        Game::Options::Instance()->useVisibility = true;
        ASSERT_TRUE(Game::StartSimulationAssets(std::string(CELLBLOCK_SOURCE_DIR) + "/data").Ok());
        db = Lockstep::EngineAssetDatabase::Simulation();
        Game::RegisterProgressionModule();
        RegisterCharacterModels();
        Game::ClientData::RegisterFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client");
        Game::ViewTemplates::RegisterWeapons(*db);
        Lockstep::EntityViews::Clear();
        Game::EntityViewSetup::Register();
        // The level's rig on its shoulder preset (kept in memory only, never saved).
        Engine::Preferences::SetInt(Game::CameraManager::PresetKey, 0);
        PlaceScene();
        manager = Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
        manager->gameState = Game::GAMESTATES::GAMEPLAY;
        // The display as the first scene holds it, with the banners it shows recorded.
        display = &Game::HUDLayout::Build(nullptr)->gameplay;
        display->bigInfoShown.Add([this](const std::string& text) { banners.push_back(text); });
    }
    void TearDown() override {
        match.reset();
        Lockstep::EntityViews::Clear();
        Lockstep::EngineAssetDatabase::Dispose();
        Game::Options::Instance()->useVisibility = true;
        Engine::Preferences::DeleteKey(Game::CameraManager::PresetKey);
        Engine::Runtime::Reset();
    }

    // The views' scene components the match needs: tints, effects and the camera rig.
    virtual void PlaceScene() {
        Engine::GameObject::Create("Tints")->AddComponent<Game::TintModifier>(
            std::vector<Game::FlashData>{{"spawnProtection", 0.25f, 4, {1, 1, 1, 1}}, {"default", 0.25f, 2, {1, 0, 0, 1}}});
        Engine::GameObject::Create("FX")->AddComponent<Game::FXManager>();
        camera = &Game::CameraRigSetup::Build(*Engine::GameObject::Create("Level"));
    }

    // Every character model the characters data names, as a template of the view templates.
    static void RegisterCharacterModels() {
        std::ifstream file(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client/CharacterData.json");
        std::stringstream text;
        text << file.rdbuf();
        const std::string json = text.str();
        const std::regex model("\"characterModel\": *\"([^\"]+)\"");
        for (auto it = std::sregex_iterator(json.begin(), json.end(), model); it != std::sregex_iterator(); ++it)
            Engine::Resources::Register((*it)[1], Game::ViewTemplates::MakeCharacterModel((*it)[1]));
    }

    void Start(int32_t seed = 7, int32_t players = 12, int32_t ticks = 90) {
        match = std::make_unique<ViewedMatch>(seed, players, 1, true, db.get());
        match->RunTo(ticks);
    }
    Match::Frame& Frame() { return const_cast<Match::Frame&>(match->Frame()); }
    // The views of the live actors.
    std::vector<Game::ActorView*> Views() {
        std::vector<Game::ActorView*> views;
        for (int32_t i = 0; i < Match::KindTraits<Match::Actor>::Capacity; ++i) {
            Match::Actor* actor = Frame().Entities()->Actor(i);
            if (!actor->_entity.Has(Match::EntityFlags::Active)) continue;
            const Match::EntityRef ref = actor->EntityRef();
            if (Engine::GameObject* o = Lockstep::EntityViews::ViewOf({ref._index, ref._version, static_cast<int32_t>(ref._type)}))
                if (auto* view = o->GetComponent<Game::ActorView>()) views.push_back(view);
        }
        return views;
    }
    Game::ActorView* Local() {
        for (Game::ActorView* view : Views())
            if (view->isLocal) return view;
        return nullptr;
    }
    Game::ActorView* Remote() {
        for (Game::ActorView* view : Views())
            if (!view->isLocal && view->Actor()->Fields.actorType == Match::ACTOR_TYPE::INMATE) return view;
        return nullptr;
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(seconds);
            Engine::Runtime::RunFrame();
        }
    }

    std::shared_ptr<Engine::ManualClock> clock;
    std::shared_ptr<const Lockstep::AssetDatabase> db;
    Game::CameraManager* camera = nullptr;
    Game::GameManager* manager = nullptr;
    Game::GameplayUI* display = nullptr;
    std::vector<std::string> banners;
    std::unique_ptr<ViewedMatch> match;
};

}  // namespace ViewsTesting
