// The trophy road's scene object: one instance, and the sections shown in a scroll area.

#include "game/progression/TrophyRoadDataManager.h"

#include <string>

#include "game/common/ClientData.h"
#include "game/progression/ProgressionModule.h"
#include "game/progression/TrophyRoadData.h"
#include "platform/engine/GameObject.h"
#include "tests/framework/ui/toolkit/scroll/ScrollFixture.h"

namespace {

using Game::TrophyRoadDataManager;
using namespace Framework::QuorWin;

class TrophyRoadDataManagerTest : public ScrollTesting::ScrollFixture {
protected:
    // The base fixture is set up first. The data folder is the real one of the source tree, so the
    // tests below follow the shipped sections and not a copy of their own.
    void SetUp() override {
        ScrollFixture::SetUp();
        Game::RegisterProgressionModule();
        Game::ClientData::RegisterFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client");
    }
};

TEST_F(TrophyRoadDataManagerTest, TheFirstManagerStaysAndASecondDestroysItsObject) {
    EXPECT_EQ(TrophyRoadDataManager::Instance(), nullptr);
    auto* first = Engine::GameObject::Create("Road")->AddComponent<TrophyRoadDataManager>();
    // The instance is set as soon as the component is added, with no frame in between.
    EXPECT_EQ(TrophyRoadDataManager::Instance(), first);
    Engine::GameObject* second = Engine::GameObject::Create("Road 2");
    second->AddComponent<TrophyRoadDataManager>();
    // The whole object of the second manager is scheduled, not just its component, and it still
    // exists at this point.
    EXPECT_TRUE(second->IsDestroyScheduled());
    EXPECT_EQ(TrophyRoadDataManager::Instance(), first);
    Engine::Object::Destroy(first->gameObject());
    // Destruction is deferred, so the instance is checked after a step has carried it out.
    Step();
    EXPECT_EQ(TrophyRoadDataManager::Instance(), nullptr);
}

TEST_F(TrophyRoadDataManagerTest, DisplayTrophyRoadBindsEverySectionToTheSectionWindow) {
    // The items name their window by this text, so a window has to be registered under it before
    // the road is displayed.
    RegisterWindow(ScrollTesting::Box("TrophyRoadSection", {ScrollTesting::Leaf("section", 0, 0, 300, 100)}, 300, 100));
    auto* manager = Engine::GameObject::Create("Road")->AddComponent<TrophyRoadDataManager>();
    auto area = Build(ScrollTesting::AreaModel(300, 300, QRWScrollMovement::Vertical));
    manager->DisplayTrophyRoad(*area);
    const Game::TrophyRoadData* road = Game::TrophyRoadData::Instance();
    ASSERT_NE(road, nullptr);
    QRWScrollContent& content = *area->Content();
    ASSERT_EQ(content.ItemsCount(), static_cast<int>(road->sectionsDatas.size()));
    EXPECT_EQ(content.Item(0).Window(), "TrophyRoadSection");
    // The item refers to the section inside the road data by address and holds no copy. Growing or
    // clearing that vector while the road is shown would leave the items with dangling pointers.
    EXPECT_EQ(content.Item(3).Data().TryGet<Game::SectionsData>(), &road->sectionsDatas[3]);
}

}  // namespace
