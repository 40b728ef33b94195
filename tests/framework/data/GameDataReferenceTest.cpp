#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/DataModule.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataOrReference.h"
#include "framework/data/GameDataReference.h"
#include "framework/data/SoundData.h"
#include "framework/data/SoundDataManager.h"

using namespace Framework;
using namespace Framework::Data;

namespace {

class GameDataReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDataModule();
        GameDataBroker::Instance()->OnQuit();
    }
    void TearDown() override { GameDataBroker::Instance()->OnQuit(); }

    std::shared_ptr<SoundDataManager> LoadSounds(std::vector<std::string> ids) {
        auto manager = std::make_shared<SoundDataManager>();
        GameDataBroker::Instance()->RegisterManager(manager, "");
        auto list = std::make_shared<std::vector<std::shared_ptr<SoundData>>>();
        for (auto& id : ids) {
            auto s = std::make_shared<SoundData>();
            s->ID = id;
            list->push_back(s);
        }
        manager->UpdateData(Any(list));
        return manager;
    }
};

std::shared_ptr<SoundData> SoundWithId(std::string id) {
    auto s = std::make_shared<SoundData>();
    s->ID = std::move(id);
    return s;
}

}  // namespace

TEST_F(GameDataReferenceTest, ResolveWithoutManagerGivesNullAndStoresNothing) {
    GameDataReference<SoundData> reference(std::string("s1"));
    EXPECT_EQ(reference.Data(), nullptr);
    EXPECT_EQ(reference.Resolve(), nullptr);
    EXPECT_EQ(reference.ToString(), "s1 ref");
    EXPECT_EQ(GameDataReference<SoundData>().ToString(), "Invalid Reference");
}

TEST_F(GameDataReferenceTest, ResolveFindsTheRecordOnceAndKeepsIt) {
    auto manager = LoadSounds({"s1", "s2"});
    GameDataReference<SoundData> reference(std::string("s2"));  // resolves at once
    ASSERT_NE(reference.Data(), nullptr);
    EXPECT_EQ(reference.Data()->ID, "s2");
    manager->ResetData();
    EXPECT_EQ(reference.Resolve()->ID, "s2");  // kept from the earlier load

    GameDataReference<SoundData> missing(std::string("nope"));
    EXPECT_EQ(missing.Resolve(), nullptr);
}

TEST_F(GameDataReferenceTest, AGivenRecordIsReturnedWithoutLookup) {
    LoadSounds({"s1"});
    auto inline_ = SoundWithId("other");
    GameDataReference<SoundData> reference(std::string("s1"), inline_);
    EXPECT_EQ(reference.Resolve(), inline_);

    GameDataOrReference<SoundData> both(std::string("s1"), inline_);
    EXPECT_EQ(both.ToString(), "Reference - s1");
    EXPECT_EQ(both.Resolve(), inline_);
    GameDataOrReference<SoundData> dataOnly(inline_);
    EXPECT_EQ(dataOnly.ToString(), "Data - other");
    GameDataOrReference<SoundData> byId(std::string("s1"));
    ASSERT_NE(byId.Data(), nullptr);
    EXPECT_EQ(byId.Data()->ID, "s1");
    EXPECT_EQ(GameDataOrReference<SoundData>().ToString(), "Invalid Reference");
}

TEST_F(GameDataReferenceTest, RefIdNotifiesOnEverySetAlsoAnUnchangedOne) {
    GameDataReference<SoundData> reference;
    std::vector<std::string> seen;
    reference.PropertyChanged().Add([&](GameDataReference<>* sender, const std::string& name) {
        EXPECT_EQ(sender, &reference);
        seen.push_back(name);
    });
    reference.SetRefID(std::string("a"));
    reference.SetRefID(std::string("a"));
    reference.SetData(Any());
    EXPECT_EQ(seen, (std::vector<std::string>{"RefID", "RefID", "Data"}));
}

TEST_F(GameDataReferenceTest, ManagerLookupsOfReferenceLists) {
    auto manager = LoadSounds({"a", "b"});
    std::vector<std::shared_ptr<GameDataReference<SoundData>>> refs = {
        std::make_shared<GameDataReference<SoundData>>(std::string("b")),
        std::make_shared<GameDataReference<SoundData>>(),
        std::make_shared<GameDataReference<SoundData>>(std::string("x"))};
    refs[1]->SetRefID(std::string("a"));
    auto found = GameDataBroker::Instance()->ResolveGameDataReference<SoundData>(refs);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->ID, "b");
    EXPECT_EQ(found[1]->ID, "a");
    EXPECT_EQ(refs[1]->Data()->ID, "a");
    try {
        manager->ResolveGameDataReference(Any(std::string("wrong")));
        FAIL();
    } catch (const Base::InvalidCastException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Failed to cast System.String to ", 0), 0u) << e.what();
    }
    EXPECT_THROW(GameDataBroker::Instance()->GetDatas(TypeOf<int>()), Base::InvalidOperationException);
}
