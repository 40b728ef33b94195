/*
 * Drives the asset manager against files written to the streaming and persistent folders, objects
 * registered as resources, and a streaming folder served over local HTTP. A test sets up its
 * sources, asks for ids synchronously or through the queue, and then inspects the cache through
 * TryGetAsset, IsLoaded and GetAssetInfo. Queued work advances as frames run, so its results are
 * checked after the queue has been pumped, and Completions shows which batches finished and in
 * what order. Reference counts build up over the calls of a test, so the release checks depend on
 * the requests made before them.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "core/IOException.h"
#include "core/Loom.h"
#include "framework/assets/AssetFileReader.h"
#include "framework/assets/AssetProcessorManager.h"
#include "framework/assets/internal/RawSource.h"
#include "platform/engine/AssetBundleWriter.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/WebRequest.h"
#include "tests/framework/assets/AssetsFixture.h"
#include "tests/framework/util/UtilTestSupport.h"
#include "tests/platform/engine/LocalHttpServer.h"
#include "tests/platform/engine/TestImages.h"

namespace AssetsTests {
namespace {

using Engine::ObjectKind;
using Framework::Any;

// A processor that rejects every input.
class FailingProcessor : public IAssetProcessor {
public:
    // The exception type matters: a synchronous GetAsset lets it through to the caller, and the
    // failing-processor test expects exactly this type.
    Any Process(const std::string&, const Any&) override { throw Base::InvalidOperationException("rejected"); }
};

// Records the ids of each finished batch, in order.
struct Completions {
    std::vector<std::vector<std::string>> batches;
    // The handler captures this, so the Completions object must stay in place until every batch
    // given its handler has finished. The ids are copied out, because the result is just a
    // reference for the length of the call.
    std::shared_ptr<IAssetHandler> Handler() {
        return std::make_shared<AssetHandler>([this](const LoadAssetResult& result) {
            batches.emplace_back(result.AssetsId().begin(), result.AssetsId().end());
        });
    }
};

// Builds the bundle in memory with one text and one 4 x 2 image; the tests check the text "inside"
// and the width 4.
std::vector<std::uint8_t> UiBundle() {
    return Engine::AssetBundleWriter()
        .AddText("readme.txt", "inside")
        .Add("icon.png", ObjectKind::Texture2D, EngineTests::MakePng(4, 2))
        .ToBytes();
}

class AssetManagerTest : public AssetsTest {};

TEST_F(AssetManagerTest, StreamingFileByRequestSynchronousAndQueued) {
    Write(streaming, "Config/a.txt", "alpha");
    Write(streaming, "Config/b.json", "{}");
    ASSERT_NE(manager->GetAsset<std::string>("Config/a.txt"), nullptr);
    EXPECT_EQ(*manager->GetAsset<std::string>("Config/a.txt"), "alpha");

    Completions done;
    manager->GetAssetAsync("Config/b.json", done.Handler());
    RunQueue();
    ASSERT_EQ(done.batches.size(), 1u);
    // This result lists just "x", yet Get finds Config/b.json: the lookup goes to the cached
    // assets and is not limited to the ids the result carries.
    EXPECT_EQ(*LoadAssetResult(std::vector<std::string>{"x"}).Get<std::string>("Config/b.json"), "{}");
    EXPECT_EQ(manager->GetAssetInfo("Config/b.json")->Path->Origin(), AssetOrigin::StreamingAssets);
}

TEST_F(AssetManagerTest, PersistentBundleIsReadByTheFileReader) {
    Write(persistent, "packs/ui.bdlpack", UiBundle());
    auto* bundle = manager->GetAsset<Engine::AssetBundle>("packs/ui.bdlpack");
    ASSERT_NE(bundle, nullptr);
    // The loaded bundle is named after its full asset id, folder included.
    EXPECT_EQ(bundle->name(), "packs/ui.bdlpack");
    EXPECT_TRUE(bundle->Contains("icon.png"));

    // With processing off the raw source itself is cached: here the file reader.
    Write(persistent, "packs/raw.bdlpack", UiBundle());
    // The second argument turns processing off.
    const Any raw = manager->GetAsset("packs/raw.bdlpack", false);
    ASSERT_NE(AssetData::As<AssetFileReader>(raw), nullptr);
    EXPECT_GT(AssetData::As<AssetFileReader>(raw)->BytesRead(), 0u);
    // A later processed request gets that raw source from the cache.
    EXPECT_NE(AssetData::As<AssetFileReader>(manager->GetAsset("packs/raw.bdlpack")), nullptr);
}

TEST_F(AssetManagerTest, ProcessingOffCachesTheWebRequestOfAPackedFile) {
    Write(streaming, "Data/a.png", EngineTests::MakePng(1, 1));
    const Any raw = manager->GetAsset("Data/a.png", false);
    ASSERT_NE(AssetData::As<Engine::WebRequest>(raw), nullptr);
    // An empty error text means the request had finished without failure when it was cached.
    EXPECT_EQ(AssetData::As<Engine::WebRequest>(raw)->error(), "");
}

TEST_F(AssetManagerTest, IPhoneReadsPackedFilesWithTheFileReader) {
    // The same packed file and the same call as in the test above; the platform alone switches the
    // source from a web request to the file reader.
    UsePlatform(Engine::RuntimePlatform::IPhonePlayer);
    Write(streaming, "Data/a.png", EngineTests::MakePng(1, 1));
    EXPECT_NE(AssetData::As<AssetFileReader>(manager->GetAsset("Data/a.png", false)), nullptr);
}

TEST_F(AssetManagerTest, ResourceFolderObjectsLoseOnlyTheirTrailingExtension) {
    auto* texture = Engine::AssetObject::Create<Engine::Texture2D>(3, 3);
    Engine::Resources::Register("UI/pngIcons/a", texture);
    // This 1 x 1 object is a decoy: it sits at the path that results if "png" is cut out of the
    // folder name as well as off the end.
    Engine::Resources::Register("UI/Icons/a", Engine::AssetObject::Create<Engine::Texture2D>(1, 1));
    EXPECT_EQ(manager->GetAsset<Engine::Texture2D>("UI/pngIcons/a.png"), texture);

    Engine::Resources::RegisterText("Texts/intro", "hi");
    Completions done;
    manager->GetAssetAsync("Texts/intro.txt", done.Handler());
    RunQueue();
    ASSERT_NE(manager->TryGetAsset<Engine::TextAsset>("Texts/intro.txt"), nullptr);
    EXPECT_EQ(manager->TryGetAsset<Engine::TextAsset>("Texts/intro.txt")->text(), "hi");
    // Missing from the resource folder: no object, not cached.
    EXPECT_FALSE(manager->GetAsset("UI/none.png").HasValue());
    EXPECT_FALSE(manager->IsLoaded("UI/none.png"));
}

TEST_F(AssetManagerTest, TwoBundleMembersFromOneRead) {
    Write(persistent, "packs/ui.bdlpack", UiBundle());
    // Both members are loaded inside this call, so no frame is needed before they are read. One
    // bundle stays open afterwards, which shows that the second member did not open it again.
    manager->LoadAssets({"packs/ui.bdlpack#readme.txt", "packs/ui.bdlpack#icon.png"});
    ASSERT_NE(manager->TryGetAsset<Engine::TextAsset>("packs/ui.bdlpack#readme.txt"), nullptr);
    EXPECT_EQ(manager->TryGetAsset<Engine::TextAsset>("packs/ui.bdlpack#readme.txt")->text(), "inside");
    EXPECT_EQ(manager->TryGetAsset<Engine::Texture2D>("packs/ui.bdlpack#icon.png")->width(), 4);
    EXPECT_EQ(Engine::AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    EXPECT_FALSE(manager->IsLoaded("packs/ui.bdlpack"));  // the bundle itself is not cached
    Frames(5);                                           // a second and more: the bundle is unloaded
    EXPECT_TRUE(Engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    // Objects already taken out of the bundle outlive its unloading.
    EXPECT_NE(manager->TryGetAsset<Engine::Texture2D>("packs/ui.bdlpack#icon.png"), nullptr);
}

TEST_F(AssetManagerTest, TwoBundleMembersQueued) {
    Write(persistent, "packs/ui.bdlpack", UiBundle());
    Completions done;
    // Naming IdList picks the list overload. A bare braced pair of literals could also build a
    // std::string, whose iterator constructor accepts two const char pointers.
    manager->GetAssetAsync(AssetManager::IdList{"packs/ui.bdlpack#readme.txt", "packs/ui.bdlpack#icon.png"}, done.Handler());
    RunQueue();
    ASSERT_EQ(done.batches.size(), 1u);
    EXPECT_EQ(done.batches[0], (std::vector<std::string>{"packs/ui.bdlpack#readme.txt", "packs/ui.bdlpack#icon.png"}));
    EXPECT_NE(manager->TryGetAsset<Engine::Texture2D>("packs/ui.bdlpack#icon.png"), nullptr);
    EXPECT_NE(manager->TryGetAsset<Engine::TextAsset>("packs/ui.bdlpack#readme.txt"), nullptr);
}

TEST_F(AssetManagerTest, EmptyIdsAndDuplicates) {
    Write(streaming, "a.txt", "a");
    Completions done;
    manager->GetAssetAsync(AssetManager::IdList{"", ""}, done.Handler());
    ASSERT_EQ(done.batches.size(), 1u);  // nothing to load: done inside the call
    EXPECT_TRUE(done.batches[0].empty());
    // Of the three ids the empty one and the repeat are dropped before loading, so a.txt is
    // reported once and its reference count is 1, not 2.
    manager->GetAssetAsync(AssetManager::IdList{"a.txt", "", "a.txt"}, done.Handler());
    RunQueue();
    ASSERT_EQ(done.batches.size(), 2u);
    EXPECT_EQ(done.batches[1], std::vector<std::string>{"a.txt"});
    EXPECT_EQ(manager->GetAssetInfo("a.txt")->RefCount, 1);
}

// A streaming folder served over HTTP, counting the requests of each path.
class QueuedOverHttpTest : public AssetManagerTest {
protected:
    // The base SetUp runs first, so the platform and streaming path set here are the ones in
    // force. The route is registered before the server starts taking requests.
    void SetUp() override {
        AssetManagerTest::SetUp();
        http.server.Get(R"(/packed/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The server runs this handler on its own threads while the test thread reads the
                // counts. The lock covers just the increment and is released before the reply is
                // built.
                std::lock_guard lock(hitsLock);
                ++hits[req.matches[1]];
            }
            if (req.matches[1] == "missing.txt") {
                res.status = 404;
                return;
            }
            res.set_content("served " + std::string(req.matches[1]), "text/plain");
        });
        http.Start();
        UsePlatform(Engine::RuntimePlatform::Android);
        Engine::Application::SetStreamingAssetsPath(http.Url("/packed"));
    }
    // Frames (with a short pause each, for the transfer) until the queue is idle.
    void RunQueueOverNetwork() {
        // Gives up after 500 turns, at least a second of pauses, so a stuck queue cannot hang the
        // run. It reports nothing itself; the checks after it fail instead.
        for (int i = 0; i < 500 && !manager->IsQueueIdle(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
    }
    int HitsOf(const std::string& path) {
        std::lock_guard lock(hitsLock);
        // A path that was not requested gets a new entry of 0 here, so the answer is 0 rather than
        // an error.
        return hits[path];
    }
    std::mutex hitsLock;
    std::map<std::string, int> hits;
    EngineTests::LocalHttpServer http;  // stopped first, before what its routes use
};

TEST_F(QueuedOverHttpTest, QueuedBatchesCompleteInOrderAndShareWhatTheFirstRead) {
    Completions done;
    manager->GetAssetAsync("a.txt", done.Handler());
    manager->GetAssetAsync(AssetManager::IdList{"a.txt", "b.txt"}, done.Handler());
    RunQueueOverNetwork();
    ASSERT_EQ(done.batches.size(), 2u);
    EXPECT_EQ(done.batches[0], std::vector<std::string>{"a.txt"});
    EXPECT_EQ(done.batches[1], (std::vector<std::string>{"a.txt", "b.txt"}));
    // Each batch tests whether a.txt exists (it is not mapped before it is cached); only the
    // first reads it.
    EXPECT_EQ(HitsOf("a.txt"), 3);
    // One existence test and one read, both made by the second batch.
    EXPECT_EQ(HitsOf("b.txt"), 2);
    EXPECT_EQ(*manager->TryGetAsset<std::string>("a.txt"), "served a.txt");
    // Each batch counts as a request of its own, even though the second found a.txt already
    // cached.
    EXPECT_EQ(manager->GetAssetInfo("a.txt")->RefCount, 2);
}

TEST_F(QueuedOverHttpTest, ReadFastStreamingAssetUsesTheRequestForAUrl) {
    EXPECT_EQ(AssetManager::ReadFastStreamingAsset("conf/a.conf"), "served conf/a.conf");
    // The log recorder has to exist before the failing call, or the error would not be captured.
    FrameworkUtilTests::EngineLog engineLog;
    // For a URL a failed request gives nullopt and one logged error, whereas a missing local file
    // throws IOException.
    EXPECT_EQ(AssetManager::ReadFastStreamingAsset("missing.txt"), std::nullopt);
    EXPECT_EQ(engineLog.errors, std::vector<std::string>{"Could not load streaming asset missing.txt"});
}

TEST_F(AssetManagerTest, ReadFastStreamingAssetReadsLocalFiles) {
    Write(streaming, "calder.conf", "{\"a\":1}");
    EXPECT_EQ(AssetManager::ReadFastStreamingAsset("calder.conf"), "{\"a\":1}");
    EXPECT_THROW(AssetManager::ReadFastStreamingAsset("none.conf"), Framework::IOException);
}

TEST_F(AssetManagerTest, AFailingProcessorDoesNotStopTheBatchBehindIt) {
    manager->AddExtension(".fail", ObjectKind::TextAsset, std::make_shared<FailingProcessor>());
    Write(streaming, "x.fail", "x");
    Write(streaming, "ok.txt", "ok");
    Completions done;
    // The failing id comes first on purpose: ok.txt in the same batch and the second batch behind
    // it must both still finish, so two completions are expected.
    manager->GetAssetAsync(AssetManager::IdList{"x.fail", "ok.txt"}, done.Handler());
    manager->GetAssetAsync("ok.txt", done.Handler());
    RunQueue();
    ASSERT_EQ(done.batches.size(), 2u);
    EXPECT_FALSE(manager->IsLoaded("x.fail"));
    EXPECT_EQ(*manager->TryGetAsset<std::string>("ok.txt"), "ok");
    EXPECT_EQ(LoggedWith("An error occurred while loading x.fail"), 1);

    // Synchronously the failure reaches the caller; TryGetAsset logs it and gives none.
    EXPECT_THROW(manager->GetAsset("x.fail"), Base::InvalidOperationException);
    EXPECT_FALSE(manager->TryGetAsset("x.fail").HasValue());
    // Two more failed loads raise the count from 1 to 2, not 3: GetAsset threw without logging,
    // and TryGetAsset wrote the one new line.
    EXPECT_EQ(LoggedWith("An error occurred while loading x.fail"), 2);
}

TEST_F(AssetManagerTest, TwoRequestsNeedTwoReleases) {
    Write(streaming, "a.txt", "a");
    manager->GetAsset("a.txt");
    manager->GetAsset("a.txt");
    manager->TryGetAsset("a.txt");  // a cached read counts nothing
    // The two GetAsset calls count 2. The first release leaves 1 and the asset stays cached; the
    // second reaches 0 and removes it. A third release finds nothing and returns false, as does an
    // empty id.
    EXPECT_EQ(manager->GetAssetInfo("a.txt")->RefCount, 2);
    EXPECT_TRUE(manager->Release("a.txt"));
    EXPECT_TRUE(manager->IsLoaded("a.txt"));
    EXPECT_TRUE(manager->Release("a.txt"));
    EXPECT_FALSE(manager->IsLoaded("a.txt"));
    EXPECT_FALSE(manager->Release("a.txt"));
    EXPECT_FALSE(manager->Release(""));
}

TEST_F(AssetManagerTest, ReleaseDestroysEngineObjectsAndKeepsTemplates) {
    Write(streaming, "img/a.png", EngineTests::MakePng(2, 2));
    // The handle can be asked whether the object still lives after the release, when the plain
    // pointer must no longer be used.
    const auto texture = Engine::MakeHandle<Engine::Object>(manager->GetAsset<Engine::Texture2D>("img/a.png"));
    Engine::GameObject* crate = Engine::GameObject::CreateTemplate("Crate");
    Engine::Resources::Register("Props/Crate", crate);
    EXPECT_EQ(manager->GetAsset<Engine::GameObject>("Props/Crate.plamod"), crate);
    EXPECT_TRUE(manager->Release("img/a.png"));
    // The release succeeds and drops the cache's hold, but the template itself is not destroyed,
    // since it belongs to the resource folder's registration.
    EXPECT_TRUE(manager->Release("Props/Crate.plamod"));
    EXPECT_FALSE(texture.IsAlive());
    EXPECT_TRUE(Engine::MakeHandle(crate).IsAlive());
}

TEST_F(AssetManagerTest, ReleaseFormsAndDestroyedObjectsReload) {
    Write(streaming, "a.txt", "a");
    Write(streaming, "b.json", "b");
    Write(streaming, "keep/c.txt", "c");
    Write(streaming, "d.png", EngineTests::MakePng(1, 1));
    manager->LoadAssets({"a.txt", "b.json", "keep/c.txt", "d.png"});
    // An asset is kept if it matches either list: b.json by its extension, keep/c.txt by its
    // folder although .txt is not listed. a.txt and d.png match neither and go.
    EXPECT_TRUE(manager->ReleaseExcept({".json"}, {"keep/"}));
    EXPECT_FALSE(manager->IsLoaded("a.txt"));
    EXPECT_FALSE(manager->IsLoaded("d.png"));
    EXPECT_TRUE(manager->IsLoaded("b.json"));
    EXPECT_TRUE(manager->IsLoaded("keep/c.txt"));
    // Without arguments everything still cached is released.
    EXPECT_TRUE(manager->Release());
    EXPECT_FALSE(manager->IsLoaded("b.json"));

    // A cached engine object destroyed elsewhere is read again by the next request.
    auto* first = manager->GetAsset<Engine::Texture2D>("d.png");
    Engine::AssetObject::DestroyImmediate(first);
    auto* second = manager->GetAsset<Engine::Texture2D>("d.png");
    ASSERT_NE(second, nullptr);
    // The request that made the first texture and the one that read it again both count on the
    // same entry, so losing the object did not reset the count.
    EXPECT_EQ(manager->GetAssetInfo("d.png")->RefCount, 2);
}

TEST_F(AssetManagerTest, RemappingReadsTheNewFileIntoTheSameEntry) {
    Write(streaming, "a.txt", "old");
    Write(persistent, "patch/a.txt", "new");
    // Loads the old text first, so that the mapping below changes an entry that already holds an
    // object.
    manager->GetAsset("a.txt");
    manager->AddAssetPath("a.txt", "patch/a.txt", AssetOrigin::PersistentDataPath);
    EXPECT_EQ(*manager->TryGetAsset<std::string>("a.txt"), "old");  // TryGetAsset keeps the cached object
    // GetAsset notices that the path has changed and reads again, while the entry and its count
    // carry on: two GetAsset calls give 2, and the TryGetAsset between them adds nothing.
    EXPECT_EQ(*manager->GetAsset<std::string>("a.txt"), "new");
    EXPECT_EQ(manager->GetAssetInfo("a.txt")->RefCount, 2);

    // A bundle-form mapping links the bundle's entry, mapping it first.
    auto member = manager->AddAssetPath("ui#x", "packs/ui.bdlpack#x.txt", AssetOrigin::PersistentDataPath);
    EXPECT_EQ(member->Origin(), AssetOrigin::AssetBundle);
    ASSERT_NE(member->Bundle(), nullptr);
    EXPECT_EQ(member->Bundle(), manager->GetMappingPath("packs/ui.bdlpack"));
    manager->ResetAssetPath();
    EXPECT_FALSE(manager->IsMapped("a.txt"));
}

TEST_F(AssetManagerTest, CsvIsTextOnlyAfterAddExtension) {
    Write(streaming, "t1.csv", "a;b");
    Write(streaming, "t2.csv", "c;d");
    EXPECT_NE(manager->GetAsset<std::vector<std::uint8_t>>("t1.csv"), nullptr);
    // The file is cached as bytes, so asking for it as a string gives null rather than a
    // conversion.
    EXPECT_EQ(manager->GetAsset<std::string>("t1.csv"), nullptr);
    manager->AddExtension(".csv", ObjectKind::TextAsset, std::make_shared<TextProcessor>());
    // A second file is used because t1.csv is already cached as bytes from before the extension
    // was added.
    ASSERT_NE(manager->GetAsset<std::string>("t2.csv"), nullptr);
    EXPECT_EQ(*manager->GetAsset<std::string>("t2.csv"), "c;d");
    // The extension .json already has an entry, and adding it again throws instead of replacing
    // it.
    EXPECT_THROW(manager->AddExtension(".json", ObjectKind::TextAsset, std::make_shared<TextProcessor>()),
                 Base::ArgumentException);
    // Extensions without a processor get the raw bytes.
    Write(streaming, "m.plamod", "xyz");
    EXPECT_EQ(*manager->GetAsset<std::vector<std::uint8_t>>("m.plamod"), (std::vector<std::uint8_t>{'x', 'y', 'z'}));
}

TEST_F(AssetManagerTest, FileListWithCrLfGivesTheSameList) {
    for (const std::string text : {"a.txt\nsub/b.png\n\n", "a.txt\r\nsub/b.png\r\n\r\n"}) {
        Write(streaming, "fileList.txt", text);
        // A new manager for each turn keeps the names registered from the first list from
        // satisfying the checks on the second; the check before registration confirms that it
        // starts empty.
        manager = AssetManager::Instantiate(DefaultProcessors());
        EXPECT_FALSE(manager->FileExistsInStreamingAssets("a.txt"));
        updater->StartCoroutine(manager->RegisterStreamingAssetContent());
        Frame();
        EXPECT_TRUE(manager->FileExistsInStreamingAssets("a.txt"));
        EXPECT_TRUE(manager->FileExistsInStreamingAssets("sub/b.png"));
        // The carriage return must be stripped from each line, and the blank line at the end must
        // not register an empty name.
        EXPECT_FALSE(manager->FileExistsInStreamingAssets("sub/b.png\r"));
        EXPECT_FALSE(manager->FileExistsInStreamingAssets(""));
    }
}

TEST_F(AssetManagerTest, TypedReadsAndCallbacks) {
    Write(streaming, "a.txt", "a");
    try {
        // Nothing is cached yet, so TryGetAsset loads the text itself. A failed load gives an
        // empty result, but a wrong type throws.
        manager->TryGetAsset<Engine::Texture2D>("a.txt");
        ADD_FAILURE() << "no cast failure";
    } catch (const Base::InvalidCastException& e) {
        EXPECT_EQ(std::string(e.what()), "Could not convert System.String to Engine::Texture2D.");
    }
    int calls = 0;
    manager->GetAssetWithCallback("a.txt", [&] { ++calls; });
    EXPECT_EQ(calls, 1);  // the host may block: at once
    Any got;
    manager->GetAssetAsync("a.txt", [&](const Any& data) { got = data; });
    // This overload hands over its data through frames, so one must run before got is checked.
    Frame();
    ASSERT_NE(AssetData::As<std::string>(got), nullptr);
}

// A dispatcher once made and then destroyed is not replaced: a load by callback fails at once,
// queued loads wait and start with the next one queued once a dispatcher runs again.
TEST_F(AssetManagerTest, LoadsAskedForWithoutTheDispatcherFailOrWaitInsteadOfCrashing) {
    Write(streaming, "a.txt", "a");
    Write(streaming, "b.txt", "b");
    Loom* loom = Loom::Current();
    ASSERT_NE(loom, nullptr);
    Engine::Object::Destroy(loom->gameObject());
    // Destroy is followed by a frame so that the object is really gone; the assertion below
    // confirms it.
    Frame();
    ASSERT_EQ(Loom::Current(), nullptr);

    // Starts with a value, so that finding it empty afterwards proves the callback ran and passed
    // no data.
    Any got = Any(std::string("untouched"));
    manager->GetAssetAsync("a.txt", [&](const Any& data) { got = data; });
    EXPECT_FALSE(got.HasValue());
    EXPECT_EQ(LoggedWith("a.txt cannot be loaded without the main-thread dispatcher"), 1);

    Completions done;
    manager->GetAssetAsync("a.txt", done.Handler());
    EXPECT_FALSE(manager->IsQueueIdle());
    EXPECT_EQ(LoggedWith("The load queue cannot start without the main-thread dispatcher"), 1);

    Loom::Reset();  // the next use makes a dispatcher again
    // Queuing b.txt restarts the queue, which also picks up the waiting a.txt batch: two
    // completions, although just one load was asked for after the reset.
    manager->GetAssetAsync("b.txt", done.Handler());
    RunQueue();
    EXPECT_TRUE(manager->IsQueueIdle());
    EXPECT_EQ(done.batches.size(), 2u);
    ASSERT_NE(manager->GetAsset<std::string>("b.txt"), nullptr);
}

TEST_F(AssetManagerTest, MissingProcessorsAreListed) {
    // Two processors are passed in; the three left out are each logged once, and the two present
    // are not mentioned.
    AssetProcessorManager::CheckMissingProcessors({std::make_shared<DefaultProcessor>(), std::make_shared<TextProcessor>()});
    EXPECT_EQ(LoggedWith("Processor 'ImageProcessor' has not been added to initial processors list"), 1);
    EXPECT_EQ(LoggedWith("Processor 'SoundProcessor' has not been added"), 1);
    EXPECT_EQ(LoggedWith("Processor 'AssetBundleProcessor' has not been added"), 1);
    EXPECT_EQ(LoggedWith("Processor 'TextProcessor'"), 0);
    EXPECT_EQ(LoggedWith("Processor 'DefaultProcessor'"), 0);
    // Two processors of the same type are refused by the constructor.
    EXPECT_THROW(AssetProcessorManager({std::make_shared<TextProcessor>(), std::make_shared<TextProcessor>()}),
                 Base::ArgumentException);
}

}  // namespace
}  // namespace AssetsTests
