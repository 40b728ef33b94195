/*
 * Loads data files through the real DataProcessor, from bytes on disk to filled managers. Records
 * are serialized into the streaming folder, the asset manager hands each file to the processor,
 * and the managers registered in GameDataBroker decide which list type a file must decode to. The
 * broker is a shared singleton, so the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/ABTestingData.h"
#include "framework/data/ABTestingDataManager.h"
#include "framework/data/AchievementData.h"
#include "framework/data/DataModule.h"
#include "framework/data/DataProcessor.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataBrokerLoader.h"
#include "framework/data/SoundDataManager.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "tests/framework/assets/AssetsFixture.h"

using namespace Framework;
using namespace Framework::Data;
using Framework::AssetManagement::AssetManager;

namespace {

class DataProcessorTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        RegisterDataModule();
        GameDataBroker::Instance()->OnQuit();
        AssetManager::Processors processors = AssetsTests::DefaultProcessors();
        // Added behind the default processors, so the data files go through the same asset manager
        // setup as other assets.
        processors.push_back(std::make_shared<DataProcessor>());
        manager = AssetManager::Instantiate(processors);
    }
    void TearDown() override {
        GameDataBroker::Instance()->OnQuit();
        AssetsTest::TearDown();
    }
    // Writes one record of type R for each ID, with just the ID set, as a serialized list. The id
    // is the asset's path below the streaming folder.
    template <class R>
    void WriteData(const std::string& id, const std::vector<std::string>& ids) {
        auto list = std::make_shared<std::vector<std::shared_ptr<R>>>();
        for (const std::string& recordId : ids) {
            auto r = std::make_shared<R>();
            r->ID = recordId;
            list->push_back(r);
        }
        Write(streaming, id, *ProtobufSerializer().Write(Any::Shared(list)));
    }
};

}  // namespace

TEST_F(DataProcessorTest, QrdsFillsTheManagersThroughTheDataProcessor) {
    WriteData<SoundData>("Data/Sounds.protoqrd", {"s1", "s2"});
    WriteData<ABTestingData>("Data/ABTestingData.protoqrd", {"t1"});
    auto task = GameDataBrokerLoader::GetInitializeTask();
    task->Start();
    // Checked right after Start with no frames pumped, so the whole load has to complete inside
    // that call.
    EXPECT_TRUE(task->IsFinished());
    ASSERT_NE(SoundDataManager::Instance(), nullptr);
    EXPECT_EQ(SoundDataManager::Instance()->Count(), 2);
    ASSERT_NE(SoundDataManager::Instance()->Get(std::string("s2")), nullptr);
    EXPECT_EQ(ABTestingDataManager::Instance()->Count(), 1);
}

TEST_F(DataProcessorTest, AFileOfNoManagerOrThatDoesNotDecodeFailsItsLoad) {
    // Registers the managers; without them no file name would lead to a list type.
    GameDataBrokerLoader::SearchDataManager();
    ASSERT_NE(GameDataBroker::Instance()->GetManagerByFile("Data/Sounds"), nullptr);
    // The content is a valid sound list, so this load fails for want of a manager and not because
    // of its bytes.
    WriteData<SoundData>("Data/Nothing.protoqrd", {"s1"});
    EXPECT_FALSE(manager->TryGetAsset("Data/Nothing.protoqrd").HasValue());
    EXPECT_EQ(LoggedWith("An error occurred while loading Data/Nothing.protoqrd"), 1);
    // The two entry points report the same failure differently: TryGetAsset logs it and gives no
    // value, GetAsset lets the exception through.
    EXPECT_THROW(manager->GetAsset("Data/Nothing.protoqrd"), Base::InvalidOperationException);

    // A record of another type than the manager's fails the whole file.
    WriteData<AchievementData>("Data/Sounds.protoqrd", {"a1"});
    EXPECT_FALSE(manager->TryGetAsset("Data/Sounds.protoqrd").HasValue());
    EXPECT_EQ(LoggedWith("An error occurred while loading Data/Sounds.protoqrd"), 1);
    // A decoding failure keeps its own exception type, unlike the missing manager above.
    EXPECT_THROW(manager->GetAsset("Data/Sounds.protoqrd"), ProtoException);

    // The ".qrd" name finds the same manager.
    WriteData<SoundData>("Data/Sounds.qrd", {"s1"});
    auto* sounds = manager->GetAsset<std::vector<std::shared_ptr<SoundData>>>("Data/Sounds.qrd");
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->size(), 1u);
}
