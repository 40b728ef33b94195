/*
 * Tests how GameDataBrokerLoader hands decoded lists to managers and how it discovers manager
 * classes, without reading any files. Assets are built in memory and passed to UpdateDataManagers,
 * and a recording manager keeps the order of its merges and notifications. The fixture empties the
 * shared broker around each test, so just the managers a test registers or searches for are
 * present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/DataModule.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataBrokerLoader.h"
#include "framework/data/ScriptData.h"
#include "framework/data/SoundData.h"

using namespace Framework;
using namespace Framework::Data;

namespace {

using Sounds = std::vector<std::shared_ptr<SoundData>>;

// A manager of two files that records the merges and notifications it sees.
class TwoFileManager : public GameDataManager<ScriptData> {
public:
    // The base class reads the file attribute from the type passed here, so it has to be this
    // class's own type.
    TwoFileManager() : GameDataManager(TypeOf<TwoFileManager>()) {}
    void UpdateData(const Any& data) override {
        events.push_back("update");
        GameDataManager::UpdateData(data);
    }
    // Notes the record count at the moment of the notification, which shows whether all merges
    // were done by then.
    void OnDataUpdated() override { events.push_back("notified " + std::to_string(Count())); }
    std::vector<std::string> events;

    static void Reflect(TypeBuilder<TwoFileManager>& t) {
        auto attribute = std::make_shared<GameDataManagerAttribute>("Data/A.qrd");
        // The manager answers for both files: A from the attribute's constructor and B from this
        // extra list.
        attribute->Files = std::vector<std::string>{"Data/B.qrd"};
        t.Name("BrokerTests", "TwoFileManager").Base<GameDataManager<ScriptData>>().TypeAttribute(Any(attribute));
    }
};

class GameDataBrokerLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDataModule();
        broker = GameDataBroker::Instance();
        broker->OnQuit();
    }
    void TearDown() override { broker->OnQuit(); }
    GameDataBroker* broker = nullptr;
};

std::shared_ptr<ScriptData> Script(std::string id) {
    auto s = std::make_shared<ScriptData>();
    s->ID = std::move(id);
    return s;
}

}  // namespace

TEST_F(GameDataBrokerLoaderTest, AManagerOfTwoFilesIsNotifiedTwiceAfterBothMerges) {
    auto manager = std::make_shared<TwoFileManager>();
    broker->RegisterManager(manager, "");
    // Files and assets pair up by index. The unknown file has no manager and its asset is passed
    // over; the second "Data/A.protoqrd" comes with an empty asset and causes no update.
    const std::vector<std::string> files = {"Data/A.protoqrd", "Data/Unknown.protoqrd", "Data/B.protoqrd",
                                            "Data/A.protoqrd"};
    const std::vector<Any> assets = {Any(std::make_shared<std::vector<std::shared_ptr<ScriptData>>>(
                                         std::vector<std::shared_ptr<ScriptData>>{Script("1"), Script("2")})),
                                     Any(std::make_shared<Sounds>()),
                                     Any(std::make_shared<std::vector<std::shared_ptr<ScriptData>>>(
                                         std::vector<std::shared_ptr<ScriptData>>{Script("2"), Script("3")})),
                                     Any()};
    GameDataBrokerLoader::UpdateDataManagers(files, assets);
    // A brings IDs 1 and 2, B brings 2 and 3, and the shared 2 merges into one record, leaving 3.
    // Both notifications report 3, so neither came between the merges; notifying after the first
    // file would have given "notified 2".
    EXPECT_EQ(manager->events, (std::vector<std::string>{"update", "update", "notified 3", "notified 3"}));
}


TEST_F(GameDataBrokerLoaderTest, SearchRegistersOneInstanceOfEveryConcreteManagerClass) {
    GameDataBrokerLoader::SearchDataManager();
    GameDataBrokerLoader::SearchDataManager();  // the same classes again: nothing changes
    std::vector<std::string> names;
    for (const auto& manager : broker->Managers()) names.push_back(manager->Name());
    // The comparison is exact in names and order, so adding a manager class to the data module
    // means extending this list.
    EXPECT_EQ(names, (std::vector<std::string>{"SoundDataManager", "ABTestingDataManager",
                                               "SampleDataManager"}));
    EXPECT_NE(broker->GetManagerByFile("Data/ABTestingData.protoqrd"), nullptr);
    EXPECT_NE(broker->GetManagerByFile("Data/Game"), nullptr);
}
