// Element templates: the template directory, the fallback folder, the cache of answers and
// the default names of classes.

#include <gtest/gtest.h>

#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

using namespace Framework::QuorWin;
using Engine::GameObject;
using Engine::Resources;

namespace {

class Labelish : public QRWElement {};

class PrefabCacheManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override { Engine::Runtime::Reset(); }
    GameObject* Template(const std::string& path) {
        GameObject* t = GameObject::CreateTemplate(path);
        Resources::Register(path, t);
        return t;
    }
};

TEST_F(PrefabCacheManagerTest, TemplatesAreFoundInTheDirectoryThenTheFallbackAndEveryAnswerIsKept) {
    PrefabCacheManager::Initialize("Game/UI");
    GameObject* own = Template("Game/UI/Tile_A");
    Template("GUI/Prefabs/Tile_A");
    GameObject* fallback = Template("GUI/Prefabs/Tile_B");
    EXPECT_EQ(PrefabCacheManager::GetPrefab("Tile_A", typeid(QRWElement)), own);
    EXPECT_EQ(PrefabCacheManager::GetPrefab("Tile_B", typeid(QRWElement)), fallback);
    EXPECT_EQ(PrefabCacheManager::GetPrefab("Tile_Missing", typeid(QRWElement)), nullptr);
    // A miss stays a miss, and a changed directory does not reach names already looked up.
    Template("Game/UI/Tile_Missing");
    EXPECT_EQ(PrefabCacheManager::GetPrefab("Tile_Missing", typeid(QRWElement)), nullptr);
    GameObject* moved = Template("Other/Tile_B");
    PrefabCacheManager::Initialize("Other");
    EXPECT_EQ(PrefabCacheManager::GetPrefab("Tile_B", typeid(QRWElement)), fallback);
    EXPECT_NE(moved, fallback);
}

TEST_F(PrefabCacheManagerTest, AnEmptyStyleTakesTheDefaultTemplateOfTheExactClass) {
    PrefabCacheManager::Initialize("");
    GameObject* area = Template("GUI/Prefabs/QuorWin_Area");
    EXPECT_EQ(PrefabCacheManager::GetDefaultPrefab(typeid(QRWElement)), "QuorWin_Area");
    EXPECT_EQ(PrefabCacheManager::GetDefaultPrefab(typeid(QRWContainer)), "QuorWin_Area");
    EXPECT_EQ(PrefabCacheManager::GetPrefab("", typeid(QRWContainer)), area);
    GameObject* label = Template("GUI/Prefabs/QuorWin_Label_Alt");
    PrefabCacheManager::SetDefaultPrefab(typeid(Labelish), "QuorWin_Label_Alt");
    EXPECT_EQ(PrefabCacheManager::GetDefaultPrefab(typeid(Labelish)), "QuorWin_Label_Alt");
    EXPECT_EQ(PrefabCacheManager::GetPrefab("", typeid(Labelish)), label);
}

}  // namespace

TEST_F(PrefabCacheManagerTest, ATemplateDestroyedSinceItWasFoundIsLookedUpAgain) {
    PrefabCacheManager::Initialize("");
    Template("GUI/Prefabs/Tile_Reset");
    ASSERT_NE(PrefabCacheManager::GetPrefab("Tile_Reset", typeid(QRWElement)), nullptr);
    Engine::Runtime::Reset();
    GameObject* again = Template("GUI/Prefabs/Tile_Reset");
    EXPECT_EQ(PrefabCacheManager::GetPrefab("Tile_Reset", typeid(QRWElement)), again);
}
