/*
 * Checks the map from a material to its stencil variant, and the shader warm-up and frame rate
 * that adding a manager brings about. The map belongs to the class and outlives a manager, so each
 * test clears it before and after along with the engine's state. Managers are created one after
 * another on purpose, to show what a later one replaces, repeats or leaves alone.
 */
#include "framework/diagnostics/quality/GraphicsManager.h"

#include <gtest/gtest.h>

#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ShaderVariantCollection.h"
#include "tests/core/LogFixture.h"

namespace Framework::Diagnostics {
namespace {

TEST(GraphicsManagerTest, TheCreationFillsTheClassWideMapAndReplacesTheVariantOfAMaterialMappedAlready) {
    Engine::Runtime::Reset();
    GraphicsManager::matTupleDic.clear();
    // Each call creates another material, so the lookups below tell them apart by pointer.
    auto material = [] { return Engine::Handle<Engine::Material>(Engine::AssetObject::Create<Engine::Material>(nullptr)); };
    const auto wall = material(), wallStencil = material(), roof = material(), roofStencil = material();
    const auto floor = material(), floorStencil = material();
    EXPECT_EQ(GraphicsManager::StencilVariantOf(wall.Get()), nullptr);  // empty before

    Engine::GameObject::Create("Graphics")->AddComponent<GraphicsManager>(
        std::vector<GraphicsManager::MatStencilTuple>{{wall, wallStencil}, {roof, roofStencil}});
    EXPECT_EQ(GraphicsManager::matTupleDic.size(), 2u);
    EXPECT_EQ(GraphicsManager::StencilVariantOf(wall.Get()), wallStencil.Get());
    EXPECT_EQ(GraphicsManager::StencilVariantOf(roof.Get()), roofStencil.Get());
    // A material without a pair and a null pointer both give null.
    EXPECT_EQ(GraphicsManager::StencilVariantOf(floor.Get()), nullptr);
    EXPECT_EQ(GraphicsManager::StencilVariantOf(nullptr), nullptr);

    // A second manager (a level loaded again) replaces the variant of a material mapped
    // already, with a warning when it differs, and goes on with the other pairs.
    auto logger = LogTests::RecordLog();
    // One variant may serve two materials: floorStencil goes to roof and to floor.
    Engine::GameObject::Create("Graphics 2")
        ->AddComponent<GraphicsManager>(std::vector<GraphicsManager::MatStencilTuple>{{roof, floorStencil}, {floor, floorStencil}, {wall, wallStencil}});
    EXPECT_EQ(GraphicsManager::StencilVariantOf(roof.Get()), floorStencil.Get());
    EXPECT_EQ(GraphicsManager::StencilVariantOf(floor.Get()), floorStencil.Get());
    EXPECT_EQ(GraphicsManager::StencilVariantOf(wall.Get()), wallStencil.Get());
    // Roof goes from roofStencil to floorStencil and warns, while floor is new and had nothing to
    // replace.
    EXPECT_EQ(logger->Count("is replaced"), 1);  // the wall's variant is the same
    Framework::Internal::ResetLogForTests();
    GraphicsManager::matTupleDic.clear();
    Engine::Runtime::Reset();
}

TEST(GraphicsManagerTest, TheWarmUpAndTheFrameRateAreDoneAtEveryCreation) {
    Engine::Runtime::Reset();
    auto logger = LogTests::RecordLog();
    GraphicsManager::matTupleDic.clear();
    // One collection serves all the cases, so its warm-up count runs on from case to case.
    auto* shaders = Engine::AssetObject::Create<Engine::ShaderVariantCollection>();
    const auto wall = Engine::Handle<Engine::Material>(Engine::AssetObject::Create<Engine::Material>(nullptr));
    const auto stencil = Engine::Handle<Engine::Material>(Engine::AssetObject::Create<Engine::Material>(nullptr));
    const struct {
        bool withShaders;
        std::int32_t framerate;
        // A running total: 1, then 2, and still 2 after the case without shaders.
        int warmUps;
        int warnings;
    } cases[] = {{true, 60, 1, 0}, {true, 30, 2, 0}, {false, 45, 2, 1}};  // the same pair each time
    for (const auto& c : cases) {
        // A manager made without arguments, to read the default before the case sets its own rate.
        auto* manager = Engine::GameObject::Create("Graphics")->AddComponent<GraphicsManager>();
        EXPECT_EQ(manager->framerate, 60);  // the default
        Engine::Object::Destroy(manager->gameObject());
        // The manager just destroyed had no shaders either, so its warning must not be counted for
        // this case.
        logger->entries.clear();
        Engine::GameObject::Create("Graphics")->AddComponent<GraphicsManager>(
            std::vector<GraphicsManager::MatStencilTuple>{{wall, stencil}},
            c.withShaders ? Engine::Handle<Engine::ShaderVariantCollection>(shaders) : Engine::Handle<Engine::ShaderVariantCollection>(),
            c.framerate);
        EXPECT_EQ(Engine::Application::targetFrameRate(), c.framerate);
        EXPECT_EQ(shaders->warmUpCount(), c.warmUps);
        EXPECT_EQ(logger->Count("no preloaded shaders"), c.warnings);
        EXPECT_EQ(GraphicsManager::StencilVariantOf(wall.Get()), stencil.Get());
    }
    GraphicsManager::matTupleDic.clear();
    Framework::Internal::ResetLogForTests();
    Engine::Runtime::Reset();
}

}  // namespace
}  // namespace Framework::Diagnostics
