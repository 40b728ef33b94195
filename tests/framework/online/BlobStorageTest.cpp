/*
 * Runs BlobStorage against a small plain http server inside the test, whose two routes serve the
 * files map: single blobs as raw bytes, batches as a JSON pack of base64 texts. The fixture points
 * the static online settings at that server and puts them back afterwards. A test starts a storage
 * routine, steps frames until it ends, then checks the result, the storage's counters and the
 * batch bodies the server recorded. Further tests cover how result codes are classed and how the
 * asset manager loads and caches images through the storage.
 */
#include "framework/online/BlobStorage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/FileCache.h"
#include "core/internal/FileCacheState.h"
#include "core/util/Base64.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/download/AssetManagerExternalUrlExtension.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/StorageMapper.h"
#include "framework/util/JsonUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "tests/core/TempFolder.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/platform/engine/LocalHttpServer.h"
#include "tests/platform/engine/TestImages.h"

namespace {

using namespace Framework::Online;
using Bytes = std::vector<std::uint8_t>;

std::string Text(const std::optional<Bytes>& bytes) { return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>"; }

class BlobStorageTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The server has to run before its address goes into the settings. No login takes place, as
    // these routes ask for no identity.
    void SetUp() override {
        UpdateLoopTest::SetUp();
        // What the storage holds.
        files = {{"p1/obj/player", "player one"}, {"a", "first"}, {"b", "second"}};
        // The group takes everything after "raw/", slashes included, so "p1/obj/player" is looked
        // up as one name.
        http.server.Get(R"(/api/file-storage/raw/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            const auto found = files.find(req.matches[1].str());
            if (found == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(found->second, "application/octet-stream");
        });
        // Answers the known names, last asked first.
        http.server.Post("/api/file-storage/batch", [this](const httplib::Request& req, httplib::Response& res) {
            batchBodies.push_back(req.body);
            batchContentTypes.push_back(req.get_header_value("Content-Type"));
            const auto names = Framework::Json::parse(req.body).at("names").get<std::vector<std::string>>();
            Framework::Json pack = {{"context", nullptr}, {"files", Framework::Json::object()}};
            // Walks the names backwards, so the answer's order differs from the request's: "a",
            // "missing", "b" gives "b", "a". This relies on Framework::Json keeping the order of
            // insertion.
            for (auto name = names.rbegin(); name != names.rend(); ++name) {
                if (const auto found = files.find(*name); found != files.end())
                    pack["files"][*name] = Framework::Base64::Encode(Bytes(found->second.begin(), found->second.end()));
            }
            // A test that sets batchAnswer has that text sent as it stands, which allows answers
            // that are no valid pack.
            res.set_content(batchAnswer.empty() ? pack.dump() : batchAnswer, "application/json");
        });
        http.Start();
        OnlineSettings::OnlineEnabled = true;
        OnlineSettings::Protocol = "http";
        // The setting takes host and port only; the scheme is cut off because Protocol holds it
        // separately.
        OnlineSettings::MetaApiHost = http.Url("").substr(std::string("http://").size());
        Engine::GameObject* online = Engine::GameObject::Create("Online");
        online->AddComponent<OnlineCore>();
        storage = online->AddComponent<BlobStorage>();
    }
    void TearDown() override {
        // These settings are static and outlive the fixture, and two tests switch online access
        // off, so each value is put back here.
        OnlineSettings::OnlineEnabled = true;
        OnlineSettings::Protocol = "https";
        OnlineSettings::MetaApiHost.clear();
        UpdateLoopTest::TearDown();
    }
    // Starts the routine and runs frames until it ends.
    void Run(Engine::Routine routine) {
        const Engine::RoutineHandle handle = Loom::Current()->StartCoroutine(std::move(routine));
        // The server answers in real time while frames run as fast as they are called, so each
        // round sleeps 1 ms. The limit of 2000 rounds turns a routine that hangs into a failed
        // assertion.
        for (int i = 0; i < 2000 && handle.IsRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        ASSERT_FALSE(handle.IsRunning());
    }

    std::map<std::string, std::string> files;
    // Gets one entry for each batch request that arrives, so an empty list means that no batch was
    // sent.
    std::vector<std::string> batchBodies;
    std::vector<std::string> batchContentTypes;
    // While empty, the route builds its pack from files.
    std::string batchAnswer;
    BlobStorage* storage = nullptr;
    EngineTests::LocalHttpServer http;  // stopped first, before what its routes use
};

TEST_F(BlobStorageTest, TheStorageIsAvailableOnceRegisteredAndEveryDurabilityLeadsToIt) {
    EXPECT_TRUE(BlobStorage::Available());
    // The three durabilities give the very same object, not just storages that behave alike.
    for (auto durability : {StorageDurability::Best, StorageDurability::Medium, StorageDurability::Volatile})
        EXPECT_EQ(StorageMapper::GetStorage(durability), storage);
    // The component is still registered here; the switch alone makes the storage unavailable.
    OnlineSettings::OnlineEnabled = false;
    EXPECT_FALSE(BlobStorage::Available());
}

TEST_F(BlobStorageTest, ASingleBlobComesWithItsNameAndBytesAndAMissingOneIs404) {
    struct Case {
        std::string name;
        std::int64_t code;
        std::string content;
    };
    for (const Case& c : {Case{"p1/obj/player", 200, "player one"}, Case{"nope", 404, "<none>"}}) {
        SCOPED_TRACE(c.name);
        OperationResult<Blob> result;
        int finished = 0;
        result.Callback = [&](OperationResult<Blob>&) { ++finished; };
        // Goes through the mapper, as a caller that knows only the durability would.
        Run(StorageMapper::GetStorage(StorageDurability::Medium)->GetBlob(c.name, &result));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(result.Code, c.code);
        EXPECT_EQ(result.Successful(), c.code == 200);
        ASSERT_EQ(result.HasData(), c.code == 200);
        if (result.HasData()) {
            EXPECT_EQ(result.Data->Name, c.name);
            EXPECT_EQ(Text(result.Data->Content), c.content);
            // The server did send a content type, but the blob leaves it unset, and its cache time
            // stays 0.
            EXPECT_EQ(result.Data->CacheTtl, 0);
            EXPECT_FALSE(result.Data->ContentType.has_value());
        }
    }
    // A single read counts and sets the last name even when it ends in 404. A batch counts only
    // the blobs it gets back.
    EXPECT_EQ(storage->downloadsCount, 2);
    EXPECT_EQ(storage->lastBlobDownloaded, "nope");
}

TEST_F(BlobStorageTest, ABatchPostsTheNamesAsJsonAndGivesTheReturnedFilesInTheAnswersOrder) {
    BatchOperationResult<Blob> result;
    int finished = 0;
    // The callback takes the plain OperationResult of a list, though the result passed in is a
    // BatchOperationResult.
    result.Callback = [&](OperationResult<std::vector<Blob>>&) { ++finished; };
    Run(storage->GetBatch({"a", "missing", "b"}, &result));
    ASSERT_EQ(batchBodies.size(), 1u);
    // Compared as exact text: the names keep their order and no other key is sent.
    EXPECT_EQ(batchBodies[0], R"({"names":["a","missing","b"]})");
    EXPECT_EQ(batchContentTypes[0], "application/json");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(result.Successful());
    ASSERT_TRUE(result.HasData());
    ASSERT_EQ(result.Data->size(), 2u);
    EXPECT_EQ((*result.Data)[0].Name, "b");
    EXPECT_EQ(Text((*result.Data)[0].Content), "second");
    EXPECT_EQ((*result.Data)[1].Name, "a");
    EXPECT_EQ(Text((*result.Data)[1].Content), "first");
    EXPECT_EQ(storage->downloadsCount, 2);
    // This is the last name asked for, not the last in the answer, which would be "a".
    EXPECT_EQ(storage->lastBlobDownloaded, "b");
}

TEST_F(BlobStorageTest, ABatchAnswerThatIsNoFilePackIsLoggedAndGivesNoDataButFinishes) {
    struct Case {
        std::string answer;
        bool data;  // a readable pack: an empty list
    };
    // The first answer is no JSON, and the second is JSON whose file content is no base64. The
    // third is a readable pack without files, which counts as an empty list and not as an error.
    for (const Case& c : {Case{"not json", false}, Case{R"({"files":{"a":"not base64!"}})", false},
                          Case{R"({"context":"c"})", true}}) {
        SCOPED_TRACE(c.answer);
        batchAnswer = c.answer;
        BatchOperationResult<Blob> result;
        int finished = 0;
        result.Callback = [&](OperationResult<std::vector<Blob>>&) { ++finished; };
        Run(storage->GetBatch({"a"}, &result));
        EXPECT_EQ(finished, 1);
        // Successful looks at the code alone, so it holds for an unreadable answer too. Callers
        // have to check HasData before they use Data.
        EXPECT_TRUE(result.Successful());
        ASSERT_EQ(result.HasData(), c.data);
        if (c.data) {
            EXPECT_TRUE(result.Data->empty());
        }
    }
    // Each of the two unreadable answers logs one such message; the pack without files logs none.
    EXPECT_EQ(LoggedWith("From type"), 2);
}

TEST_F(BlobStorageTest, AnEmptyBatchEndsAtOnceUnfinishedAndSendsNothing) {
    BatchOperationResult<Blob> result;
    bool finished = false;
    result.Callback = [&](OperationResult<std::vector<Blob>>&) { finished = true; };
    // Started by hand instead of through Run, because Run would step frames and hide whether the
    // routine ended inside the start itself.
    const Engine::RoutineHandle handle = Loom::Current()->StartCoroutine(storage->GetBatch({}, &result));
    EXPECT_FALSE(handle.IsRunning());  // ended inside the start
    // For an empty list the callback does not come, so a caller cannot rely on it to learn that
    // the batch is over.
    EXPECT_FALSE(finished);
    EXPECT_EQ(result.Code, 0);
    EXPECT_FALSE(result.HasData());
    EXPECT_TRUE(batchBodies.empty());
}

TEST_F(BlobStorageTest, WithOnlineAccessOffNothingIsSentAndTheResultFinishesWithCode0) {
    OnlineSettings::OnlineEnabled = false;
    // "a" is a name the server knows, so a request that went out would have come back with 200 and
    // data.
    OperationResult<Blob> blob;
    Run(storage->GetBlob("a", &blob));
    EXPECT_EQ(blob.Code, 0);
    EXPECT_FALSE(blob.HasData());
    BatchOperationResult<Blob> batch;
    Run(storage->GetBatch({"a"}, &batch));
    EXPECT_EQ(batch.Code, 0);
    EXPECT_TRUE(batchBodies.empty());
}

TEST_F(BlobStorageTest, OperationResultCodes) {
    struct Case {
        std::int64_t code;
        bool successful, unavailable, client, server;
    };
    // The rows sit on the edges of the classes. Only 200 is successful, so 201 is not. Client
    // errors include 400 and 499, server errors begin at 500, and 600 is neither. 502 and 503 are
    // unavailable and server errors at once, while 504 is a server error only. 0, the code of a
    // request never sent, belongs to no class.
    for (const Case& c : {Case{0, false, false, false, false}, Case{200, true, false, false, false},
                          Case{400, false, false, true, false}, Case{421, false, false, true, false},
                          Case{499, false, false, true, false}, Case{500, false, false, false, true},
                          Case{502, false, true, false, true}, Case{503, false, true, false, true},
                          Case{504, false, false, false, true}, Case{201, false, false, false, false},
                          Case{600, false, false, false, false}}) {
        OperationResult<int> result;
        result.Code = c.code;
        EXPECT_EQ(result.Successful(), c.successful) << c.code;
        EXPECT_EQ(result.Unavailable(), c.unavailable) << c.code;
        EXPECT_EQ(result.ClientError(), c.client) << c.code;
        EXPECT_EQ(result.ServerError(), c.server) << c.code;
    }
}

// Storage images of the asset manager come through the registered blob storage (the storage
// of medium durability) and are cached under the path of their address.
TEST_F(BlobStorageTest, StorageImagesAreFetchedFromTheBlobStorageAndCached) {
    using Framework::AssetManagement::AssetManagerExternalUrlExtension;
    CoreTests::TempFolder folder;
    Engine::Application::SetPersistentDataPath(folder.Path());
    // The file cache keeps global state, so it is reset once the data path points at the temporary
    // folder.
    Framework::IO::Internal::ResetFileCacheForTests();
    // The path of this base becomes the front part of the cache key, so "avatars/9.png" is kept as
    // "pub/avatars/9.png".
    AssetManagerExternalUrlExtension::StorageBaseUrl = "http://files.example/pub/";
    // A real image of 3 by 2 pixels, so the size noted by the callback shows that the bytes were
    // decoded.
    const Bytes png = EngineTests::MakePng(3, 2);
    files["avatars/9.png"] = std::string(png.begin(), png.end());
    Framework::AssetManagement::AssetManager manager({});

    std::vector<std::string> calls;
    const auto callback = [&](Engine::Texture2D* texture, const std::string& url) {
        calls.push_back(url + " " + std::to_string(texture->width()) + "x" + std::to_string(texture->height()));
    };
    EXPECT_FALSE(AssetManagerExternalUrlExtension::IsStorageImageDownloaded(manager, "avatars/9.png"));
    AssetManagerExternalUrlExtension::DownloadFromStorage(manager, "avatars/9.png", 7, callback);
    // The download gives no handle to wait on, so the loop watches for the callback, with the same
    // limit as Run.
    for (int i = 0; i < 2000 && calls.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    EXPECT_EQ(calls, std::vector<std::string>{"avatars/9.png 3x2"});
    EXPECT_EQ(storage->lastBlobDownloaded, "avatars/9.png");
    // The cache holds the bytes as they were fetched, not an image encoded anew.
    EXPECT_EQ(Framework::IO::FileCache::Read("pub/avatars/9.png"), png);
    EXPECT_TRUE(AssetManagerExternalUrlExtension::IsStorageImageDownloaded(manager, "avatars/9.png"));

    // Now from the file cache, inside the call.
    AssetManagerExternalUrlExtension::DownloadFromStorage(manager, "avatars/9.png", 7, callback);
    // No frame has run since the call, so the callback came from inside it. The count below stays
    // at 1 because the storage was not asked again.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(storage->downloadsCount, 1);

    // A missing blob calls nothing back and caches nothing.
    AssetManagerExternalUrlExtension::DownloadFromStorage(manager, "avatars/none.png", 7, callback);
    // No callback will come to wait for, so a fixed number of frames runs instead.
    Frames(50);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(Framework::IO::FileCache::Contains("pub/avatars/none.png"));
    // The base address and the cache state are static and would otherwise be seen by later tests.
    AssetManagerExternalUrlExtension::StorageBaseUrl.clear();
    Framework::IO::Internal::ResetFileCacheForTests();
}

}  // namespace
