/*
 * Covers the lookup tables of GameDataBroker: by class, record type, manager name and file name.
 * Registering a manager fills these tables one after another, and the tests pin down what happens
 * with a repeated class, with a second manager for the same record type, and after a reset or
 * quit. The broker is a singleton, so the fixture calls OnQuit on both sides of each test to start
 * from empty tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/DataModule.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/ScriptData.h"
#include "framework/data/SoundDataManager.h"

using namespace Framework;
using namespace Framework::Data;

namespace {

using Sounds = std::vector<std::shared_ptr<SoundData>>;

// A second manager of sound records.
class OtherSoundManager : public GameDataManager<SoundData> {
public:
    // Shares its record type with SoundDataManager but has its own class, name and file, so the
    // record type is the one key on which the two collide.
    OtherSoundManager() : GameDataManager(TypeOf<OtherSoundManager>()) {}
    static void Reflect(TypeBuilder<OtherSoundManager>& t) {
        t.Name("BrokerTests", "OtherSoundManager")
            .Base<GameDataManager<SoundData>>()
            .TypeAttribute(Any(std::make_shared<GameDataManagerAttribute>("Data/Other.qrd")));
    }
};

class GameDataBrokerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDataModule();
        broker = GameDataBroker::Instance();
        broker->OnQuit();
    }
    void TearDown() override { broker->OnQuit(); }
    GameDataBroker* broker = nullptr;
};

}  // namespace

TEST_F(GameDataBrokerTest, FindsAManagerByClassTypeNameAndAnyFormOfItsFileName) {
    auto sounds = std::make_shared<SoundDataManager>();
    broker->RegisterManager(sounds, "");
    broker->RegisterManager(std::make_shared<SoundDataManager>(), "");  // the same class again
    // The second instance is ignored without an error, and the lookups below still return the
    // first one.
    EXPECT_EQ(broker->Managers().size(), 1u);
    EXPECT_EQ(broker->GetManager<SoundDataManager>(), sounds.get());
    EXPECT_EQ(SoundDataManager::Instance(), sounds.get());
    EXPECT_EQ(broker->GetManagerByDataType<SoundData>(), sounds.get());
    EXPECT_EQ(broker->GetManagerByName("SoundDataManager"), sounds.get());
    // The extension plays no part in the lookup, so three spellings reach one manager.
    for (const char* name : {"Data/Sounds.protoqrd", "Data/Sounds.qrd", "Data/Sounds"})
        EXPECT_EQ(broker->GetManagerByFile(name), sounds.get()) << name;
    EXPECT_EQ(broker->GetManagerByFile("Data/Other"), nullptr);
    // The type is that of the whole list, not of a single record, because a file holds a list.
    EXPECT_EQ(broker->GetSerializedTypeByFile("Data/Sounds.protoqrd"), TypeOf<Sounds>());
    EXPECT_EQ(broker->GetSerializedTypeByFile("Data/None.protoqrd"), nullptr);

    // Adds a file to a manager that is already registered, beside the one from its attribute.
    broker->RegisterManagerForFile(sounds, "Patch/Extra", "");
    EXPECT_EQ(broker->GetManagerByFile("Patch/Extra.protoqrd"), sounds.get());
    broker->UnregisterManagerForFile("Patch/Extra");
    EXPECT_EQ(broker->GetManagerByFile("Patch/Extra"), nullptr);
}

TEST_F(GameDataBrokerTest, ASecondManagerOfARecordTypeFailsAfterItWasAppendedAndMappedByClass) {
    broker->RegisterManager(std::make_shared<SoundDataManager>(), "");
    // Registration isn't rolled back when it throws. The manager is already in the list and the
    // class map when the record type clashes, hence the size of 2, while the name map is not
    // reached and finds nothing.
    EXPECT_THROW(broker->RegisterManager(std::make_shared<OtherSoundManager>(), ""), Base::ArgumentException);
    EXPECT_EQ(broker->Managers().size(), 2u);
    EXPECT_NE(broker->GetManager<OtherSoundManager>(), nullptr);
    // The first manager keeps the record type.
    EXPECT_EQ(broker->GetManagerByDataType<SoundData>(), broker->GetManager<SoundDataManager>());
    EXPECT_EQ(broker->GetManagerByName("OtherSoundManager"), nullptr);
}

TEST_F(GameDataBrokerTest, ResetAndQuitEmptyTheManagersAndTheMaps) {
    auto sounds = std::make_shared<SoundDataManager>();
    broker->RegisterManager(sounds, "");
    // An empty list still counts as loaded data, so GetDatas gives a non-null result until the
    // reset.
    sounds->UpdateData(Any(std::make_shared<Sounds>()));
    EXPECT_NE(broker->GetDatas<SoundData>(), nullptr);
    broker->ResetData<SoundData>();
    EXPECT_EQ(broker->GetDatas<SoundData>(), nullptr);
    broker->ResetData<ScriptData>();  // no manager: nothing
    // Unlike ResetData, which drops one manager's records, this forgets the managers themselves.
    // The local pointer keeps the sound manager alive, yet the broker no longer finds it.
    broker->OnQuit();
    EXPECT_TRUE(broker->Managers().empty());
    EXPECT_EQ(broker->GetManagerByFile("Data/Sounds"), nullptr);
    EXPECT_EQ(broker->GetManager<SoundDataManager>(), nullptr);
}
