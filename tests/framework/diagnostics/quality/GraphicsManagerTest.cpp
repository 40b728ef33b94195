#include "framework/diagnostics/quality/GraphicsManager.h"

#include <gtest/gtest.h>

#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace Framework::Diagnostics {
namespace {

TEST(GraphicsManagerTest, TheCreationFillsTheClassWideMapAndRefusesAMaterialMappedAlready) {
    Engine::Runtime::Reset();
    GraphicsManager::matTupleDic.clear();
    auto material = [] { return Engine::Handle<Engine::Material>(Engine::AssetObject::Create<Engine::Material>(nullptr)); };
    const auto wall = material(), wallStencil = material(), roof = material(), roofStencil = material();
    const auto floor = material(), floorStencil = material();
    EXPECT_EQ(GraphicsManager::StencilVariantOf(wall.Get()), nullptr);  // empty before

    Engine::GameObject::Create("Graphics")->AddComponent<GraphicsManager>(
        std::vector<GraphicsManager::MatStencilTuple>{{wall, wallStencil}, {roof, roofStencil}});
    EXPECT_EQ(GraphicsManager::matTupleDic.size(), 2u);
    EXPECT_EQ(GraphicsManager::StencilVariantOf(wall.Get()), wallStencil.Get());
    EXPECT_EQ(GraphicsManager::StencilVariantOf(roof.Get()), roofStencil.Get());
    EXPECT_EQ(GraphicsManager::StencilVariantOf(floor.Get()), nullptr);
    EXPECT_EQ(GraphicsManager::StencilVariantOf(nullptr), nullptr);

    // A second manager with a pair of a material mapped already stops at that pair.
    Engine::GameObject::Create("Graphics 2")
        ->AddComponent<GraphicsManager>(std::vector<GraphicsManager::MatStencilTuple>{{roof, floorStencil}, {floor, floorStencil}});
    EXPECT_EQ(GraphicsManager::StencilVariantOf(roof.Get()), roofStencil.Get());
    EXPECT_EQ(GraphicsManager::StencilVariantOf(floor.Get()), nullptr);
    GraphicsManager::matTupleDic.clear();
    Engine::Runtime::Reset();
}

}  // namespace
}  // namespace Framework::Diagnostics
