// The chest kinds: the default files read into chest assets, a file with an unknown kind is
// refused, and the chest list answers the first entry of a kind and none for a kind it lacks.

#include <gtest/gtest.h>

#include <string>

#include "game/common/ClientData.h"
#include "game/progression/ChestManager.h"
#include "game/progression/ChestsData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/game/progression/ProfileFixture.h"

namespace {

using Game::ChestManager;
using Game::ChestsData;
using Game::ChestType;

class ChestsTest : public ProgressionTests::ProfileTest {
protected:
    // Makes a chest in memory with just a kind and a name. It is not registered under a path, so
    // Resource() can't find it.
    static ChestsData* Chest(ChestType type, const char* name) {
        auto* chest = Engine::AssetObject::Create<ChestsData>();
        chest->chestType = type;
        chest->chestName = name;
        return chest;
    }
    static ChestsData* Resource(const char* path) {
        // Gives null both for a path without a resource and for a resource of another class, since
        // the cast fails quietly.
        return dynamic_cast<ChestsData*>(Engine::Resources::Load(path, Engine::ObjectKind::Object));
    }
    void SetUp() override {
        ProfileTest::SetUp();
        // Each test gets a manager of its own, which Instance() then answers.
        manager = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    }
    ChestManager* manager = nullptr;
};

TEST_F(ChestsTest, TheDefaultFilesHoldOneChestOfEachKind) {
    // Path, kind and name expected for each default file. The loop also adds each chest to the
    // manager, so the lookups after it need all three rows to have passed.
    const struct {
        const char* path;
        ChestType type;
        const char* name;
    } files[] = {{"Chests/RegularChest", ChestType::REGULAR, "Regular Chest"},
                 {"Chests/BigChest", ChestType::BIG, "Big Chest"},
                 {"Chests/LegendaryChest", ChestType::LEGENDARY, "Legendary Chest"}};
    for (const auto& f : files) {
        const ChestsData* chest = Resource(f.path);
        // Stops the test at the first file that is absent, because the checks below read through
        // the pointer.
        ASSERT_NE(chest, nullptr) << f.path;
        EXPECT_EQ(chest->chestType, f.type) << f.path;
        EXPECT_EQ(chest->chestName, f.name) << f.path;
        // Asks that the sum be positive, so a chest with a price of 0 still passes when it has
        // rewards.
        EXPECT_GT(chest->chestPrice + chest->rewardsNumber, 0) << f.path;
        // The bounds must differ and be in order; equal bounds fail here and in the token check
        // below.
        EXPECT_LT(chest->minSoftCurrency, chest->maxSoftCurrency) << f.path;
        EXPECT_LT(chest->minlevelUpTokens, chest->maxlevelUpTokens) << f.path;
        EXPECT_TRUE(chest->textureTop.IsAlive() && chest->textureBot.IsAlive()) << f.path;
        EXPECT_TRUE(manager->AddChest(f.path)) << f.path;
    }
    // Added in the first scene's order: each kind answers its own file.
    EXPECT_EQ(manager->GetRegularChest(), Resource("Chests/RegularChest"));
    EXPECT_EQ(manager->GetBigChest(), Resource("Chests/BigChest"));
    // The same asset is expected, not a copy: the pointers are compared.
    EXPECT_EQ(manager->GetChestsDataByType(ChestType::LEGENDARY), Resource("Chests/LegendaryChest"));
    EXPECT_FALSE(manager->AddChest("Chests/None"));
    EXPECT_EQ(logger->Count("No chest resource Chests/None"), 1);
    // The failed add leaves no empty entry behind, so the list still holds the three chests.
    EXPECT_EQ(manager->chestsData.size(), 3u);
}

TEST_F(ChestsTest, AFileWithAnUnknownKindIsRefusedWithTheField) {
    const int before = logger->Count("field 'chestType': unknown chest type 'HUGE'");
    // The arguments are the text, the resource path to register it under and the file name. A kind
    // that is not known refuses the whole file rather than falling back to a default kind.
    EXPECT_FALSE(Game::ClientData::RegisterText(R"({"$class": "ChestsData", "chestType": "HUGE"})", "Chests/Huge",
                                                "client/Chests/Huge.json"));
    EXPECT_EQ(logger->Count("field 'chestType': unknown chest type 'HUGE'"), before + 1);
    // Nothing may be left under the path after a refusal, or later code would load a chest that
    // was read halfway.
    EXPECT_EQ(Resource("Chests/Huge"), nullptr);
}

TEST_F(ChestsTest, TheFirstEntryOfAKindWinsAndAKindTheListLacksGivesNone) {
    ChestsData* firstBig = Chest(ChestType::BIG, "first big");
    ChestsData* regular = Chest(ChestType::REGULAR, "regular");
    // Two chests of the same kind with different names, so the result shows which entry was
    // chosen. The regular one comes last to show that the search goes past other kinds.
    manager->chestsData = {Engine::Handle<ChestsData>(firstBig), Engine::Handle<ChestsData>(Chest(ChestType::BIG, "second big")),
                           Engine::Handle<ChestsData>(regular)};
    EXPECT_EQ(ChestManager::Instance(), manager);
    EXPECT_EQ(manager->GetBigChest(), firstBig);
    EXPECT_EQ(manager->GetRegularChest(), regular);
    // A kind that is not in the list gives null, so callers have to check the result before using
    // it.
    EXPECT_EQ(manager->GetChestsDataByType(ChestType::LEGENDARY), nullptr);
    // An entry whose asset is gone is passed over: the next of its kind answers.
    Engine::AssetObject::DestroyImmediate(firstBig);
    // The handle of the destroyed chest is still in the list, and the search has to test it before
    // reading its kind. firstBig itself must not be used from here on.
    ASSERT_NE(manager->GetBigChest(), nullptr);
    EXPECT_EQ(manager->GetBigChest()->chestName, "second big");
    manager->chestsData.clear();
    // An empty list gives null in the same way as a missing kind.
    EXPECT_EQ(manager->GetRegularChest(), nullptr);
}

}  // namespace
