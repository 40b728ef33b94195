// The effects list of the client data: the default file's effects and settings make the
// pool, each listed effect gets a default resource, a projectile's view names listed impact
// effects, a list that does not read stays absent,
// and the views module has the level carry the presentation.

#include "game/views/FXList.h"

#include <gtest/gtest.h>

#include <string>

#include "game/flow/GameScenes.h"
#include "game/common/ClientData.h"
#include "game/views/AOEManager.h"
#include "game/views/CameraManager.h"
#include "game/views/TintModifier.h"
#include "platform/sim_engine/EntityViewUpdater.h"
#include "game/views/FXManager.h"
#include "game/views/ProjectileView.h"
#include "game/views/ViewTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace {

// Loads the effects list from the client data and checks what is built on it: the registered
// effect templates, the pool made from the list, and the impact effects named by a projectile's
// view. Malformed lists must leave no instance behind. Registering the views module after each
// runtime reset is what the tests rely on for reading the list and for the hook that equips a
// level.
class FXListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Game::RegisterViewsModule();
    }
    void TearDown() override { Engine::Runtime::Reset(); }
};

}  // namespace

TEST_F(FXListTest, TheDefaultListMakesThePoolOfTheViewsEffects) {
    Game::ClientData::RegisterFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client");
    Game::FXList* list = Game::FXList::Instance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->spawnRange.x, 2.0f);
    EXPECT_EQ(list->spawnRange.y, 25.0f);
    EXPECT_EQ(list->pathRelative, "FXs/");
    ASSERT_FALSE(list->availableFXs.empty());
    EXPECT_EQ(Game::ViewTemplates::RegisterEffects(*list), static_cast<int>(list->availableFXs.size()));
    // The return value counts newly registered effects, so a second call over the same list adds
    // none and returns 0.
    EXPECT_EQ(Game::ViewTemplates::RegisterEffects(*list), 0);

    Game::FXManager* fx = list->MakeManager(*Engine::GameObject::Create("FX"));
    for (const char* name : {"DeathFX", "BodyImpactWhite", "FxDoorExplosion"}) {
        fx->PlayFX(name, Engine::Vector3(0, 0, 5));
        // Reaching LOADED takes both a list entry and a registered resource, so a name lacking
        // either would show up here.
        EXPECT_EQ(fx->StatusOf(name), Game::LoadingStatus::LOADED) << name;
    }
}

TEST_F(FXListTest, AProjectileViewsImpactEffectsAreInTheDefaultList) {
    Game::ClientData::RegisterFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client");
    Game::FXList* list = Game::FXList::Instance();
    ASSERT_NE(list, nullptr);
    Engine::GameObject* object = Engine::GameObject::Create("Projectile");
    Game::ViewTemplates::DressProjectileView(*object);
    const auto* view = object->GetComponent<Game::ProjectileView>();
    ASSERT_NE(view, nullptr);
    // Compares exact names, since a view refers to its effects by name alone.
    const auto listed = [&](const std::string& name) {
        for (const Game::FXResource& fx : list->availableFXs)
            if (fx.name == name) return true;
        return false;
    };
    EXPECT_TRUE(listed(view->FXOnEnvImpact)) << view->FXOnEnvImpact;
    EXPECT_TRUE(listed(view->FXOnBodyImpact)) << view->FXOnBodyImpact;
}

TEST_F(FXListTest, AListThatDoesNotReadStaysAbsent) {
    // One fault a row: a range with a single number, an effect without a name, and an effect with
    // a key that the format does not take.
    const struct {
        const char* text;
    } cases[] = {
        {R"({"$class": "FXList", "spawnRange": [2], "availableFXs": []})"},
        {R"({"$class": "FXList", "availableFXs": [{"bypassDist": true}]})"},
        {R"({"$class": "FXList", "availableFXs": [{"name": "A", "loops": true}]})"},
    };
    for (const auto& c : cases) {
        // Clears the entry first, so that an instance found afterwards could only come from the
        // text being read.
        Engine::Resources::Register(Game::FXList::ResourcePath, nullptr);
        EXPECT_FALSE(Game::ClientData::RegisterText(c.text, "FXList", "FXList.json")) << c.text;
        EXPECT_EQ(Game::FXList::Instance(), nullptr) << c.text;
    }
}

TEST_F(FXListTest, TheViewsModuleHasTheLevelCarryThePresentation) {
    Game::ClientData::RegisterFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client");
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    // Calls the hook directly on a bare object, so the components found below were put there by it
    // and not by a scene.
    Game::GameScenes::levelPresentation(*level);
    EXPECT_NE(level->GetComponent<Game::TintModifier>(), nullptr);
    EXPECT_NE(level->GetComponent<Game::AOEManager>(), nullptr);
    // Searched among the children too, as the camera manager need not sit on the level object
    // itself.
    EXPECT_NE(level->GetComponentInChildren<Game::CameraManager>(), nullptr);
    EXPECT_NE(level->GetComponent<Lockstep::EntityViewUpdater>(), nullptr);
    auto* fx = level->GetComponent<Game::FXManager>();
    ASSERT_NE(fx, nullptr);
    fx->PlayFX("DeathFX", Engine::Vector3(0, 0, 5));
    EXPECT_EQ(fx->StatusOf("DeathFX"), Game::LoadingStatus::LOADED);
}
