/*
 * Checks GameDataBrokerLoader against real files in a temporary streaming folder, with a small
 * processor that decodes them and counts its calls. The loader finds the managers, asks the asset
 * manager for their files and passes the decoded lists on, so the tests look at both the managers'
 * contents and the number of decodes. The broker, the asset manager and the call counter outlive a
 * single test, which is why the fixture sets them up anew.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/assets/AssetManager.h"
#include "framework/assets/FileExtensionAttribute.h"
#include "framework/assets/IAssetProcessor.h"
#include "framework/assets/ProcessorHelper.h"
#include "framework/data/ABTestingDataManager.h"
#include "framework/data/DataModule.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataBrokerLoader.h"
#include "framework/data/SampleDataManager.h"
#include "framework/data/SoundDataManager.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "platform/engine/Application.h"

using namespace Framework;
using namespace Framework::Data;
using namespace Framework::AssetManagement;

namespace {

// Decodes ".protoqrd" files through the type model, as the list type their manager declares.
class QrdTestProcessor : public IAssetProcessor {
public:
    // Looks up the list type by file name, then decodes the bytes as that type. A file without a
    // manager and a file that doesn't decode both end in InvalidOperationException.
    Any Process(const std::string& id, const Any& source) override {
        // Counted before anything can throw, so failed loads are included.
        ++calls;
        const TypeInfo* type = GameDataBroker::Instance()->GetSerializedTypeByFile(id);
        if (!type) throw Base::InvalidOperationException("no manager for " + id);
        std::string error;
        auto decoded = ProtobufSerializer().Read(type, ProcessorHelper::GetBytes(source), &error);
        if (!decoded) throw Base::InvalidOperationException(error);
        return *decoded;
    }
    static inline int calls = 0;
    // The extension attribute is what ties this processor to ".protoqrd" files.
    static void Reflect(TypeBuilder<QrdTestProcessor>& t) {
        t.Name("LoaderTests", "QrdTestProcessor")
            .Implements<IAssetProcessor>()
            .TypeAttribute(FileExtensionAttribute::Make({".protoqrd"}));
    }
};

template <class R>
void WriteFile(const std::filesystem::path& path, std::vector<std::shared_ptr<R>> records) {
    std::filesystem::create_directories(path.parent_path());
    auto bytes = *ProtobufSerializer().Write(Any(records));
    // Opening truncates, so writing a path again replaces the old file. The temporary stream
    // closes at the end of the statement, which puts the bytes on disk before the loader reads
    // them.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

template <class R>
std::shared_ptr<R> Record(std::string id) {
    auto r = std::make_shared<R>();
    r->ID = std::move(id);
    return r;
}

class GameDataBrokerLoaderAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDataModule();
        GameDataBroker::Instance()->OnQuit();
        // The process ID keeps test runs that go on at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("cellblock-qrds-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        Engine::Application::SetStreamingAssetsPath(root.string());
        TypeOf<QrdTestProcessor>();
        AssetManager::Instantiate({std::make_shared<QrdTestProcessor>()});
        // The counter is static and would otherwise carry over from the previous test.
        QrdTestProcessor::calls = 0;
    }
    void TearDown() override {
        GameDataBroker::Instance()->OnQuit();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

}  // namespace

TEST_F(GameDataBrokerLoaderAssetsTest, QrdsFillsTheManagersFromTheStreamingFolder) {
    WriteFile<SoundData>(root / "Data/Sounds.protoqrd", {Record<SoundData>("s1"), Record<SoundData>("s2")});
    WriteFile<ABTestingData>(root / "Data/ABTestingData.protoqrd", {Record<ABTestingData>("t1")});
    WriteFile<SampleData>(root / "Data/Game.protoqrd", {Record<SampleData>("g1")});
    // The managers must be in place before files can be matched to them; the task does both the
    // search and the load.
    auto task = GameDataBrokerLoader::GetInitializeTask();
    EXPECT_EQ(task->Name(), std::optional<std::string>("QRDs"));
    task->Start();
    EXPECT_TRUE(task->IsFinished());
    ASSERT_NE(SoundDataManager::Instance(), nullptr);
    EXPECT_EQ(SoundDataManager::Instance()->Count(), 2);
    EXPECT_EQ(SoundDataManager::Instance()->Get(std::string("s2"))->ID, "s2");
    EXPECT_EQ(ABTestingDataManager::Instance()->Count(), 1);
    EXPECT_EQ(SampleDataManager::Instance()->Count(), 1);

    // A refresh naming the sound file twice reloads that manager once, from the files again
    // (the install of a patch drops the old copy from the asset cache first).
    WriteFile<SoundData>(root / "Data/Sounds.protoqrd", {Record<SoundData>("s3")});
    // Without this the refresh could be served from the cached list of s1 and s2.
    AssetManager::Instance()->DestroyAsset("Data/Sounds.protoqrd");
    const int before = QrdTestProcessor::calls;
    // Three names lead to one decode: the repeated sound file counts once, and "Data/Nothing" has
    // no manager, so it never reaches the processor.
    GameDataBrokerLoader::RefreshDataManagers({"Data/Sounds.protoqrd", "Data/Sounds.protoqrd", "Data/Nothing"});
    // The count is 1 and not 3, so a refresh replaces the old records; s1 and s2 are not merged
    // with s3.
    EXPECT_EQ(SoundDataManager::Instance()->Count(), 1);
    ASSERT_NE(SoundDataManager::Instance()->Get(std::string("s3")), nullptr);
    EXPECT_EQ(QrdTestProcessor::calls, before + 1);
}

TEST_F(GameDataBrokerLoaderAssetsTest, AFileThatDoesNotDecodeLeavesItsManagerEmpty) {
    std::filesystem::create_directories(root / "Data");
    std::ofstream(root / "Data/Sounds.protoqrd", std::ios::binary) << "\x0A\x05";
    // The failed decode must not escape from Initialize.
    GameDataBrokerLoader::Initialize();
    ASSERT_NE(SoundDataManager::Instance(), nullptr);
    // The manager is registered but holds no list at all, which differs from holding an empty one.
    EXPECT_EQ(SoundDataManager::Instance()->GetData(), nullptr);
}

TEST_F(GameDataBrokerLoaderAssetsTest, WithoutManagersNothingIsLoaded) {
    // Runs on an emptied broker and without SearchDataManager, so there are no managers whose
    // files could be asked for.
    GameDataBrokerLoader::InitializeDataManager();
    EXPECT_EQ(QrdTestProcessor::calls, 0);
    GameDataBrokerLoader::LoadData({});
    EXPECT_EQ(QrdTestProcessor::calls, 0);
}
