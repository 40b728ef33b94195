// The blob storage against the stand-in backend's storage routes, logged in as "p1".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/online/BlobStorage.h"
#include "framework/online/TrackingService.h"
#include "framework/online/VolatileStorage.h"
#include "platform/backend/StorageRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using Bytes = std::vector<std::uint8_t>;

// Blob contents are byte vectors, so expected texts are turned into bytes before comparing.
Bytes B(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Puts the storage and a tracking service on the same online object, so the tests can check what
// was sent, what came back and which events were reported. The first blobs go straight into the
// store, not through requests, so they leave no trace in the request log or the upload count.
class BlobStorageBackendTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddStorageRoutes(backend);
        tracking = online->AddComponent<TrackingService>();
        storage = online->AddComponent<BlobStorage>();
        core->Login("p1", "token1");
        // Each content spells its own name, "a" holding "content of a", so a mixed-up answer shows
        // at once.
        for (const char* name : {"a", "b", "p1/obj/player"})
            backend.store().Put(Backend::BlobKey("file-storage", name), std::string("content of ") + name);
    }
    void TearDown() override {
        // StaticFileHost is static and one test points it at the local server; without this the
        // value would carry over into later tests.
        OnlineSettings::StaticFileHost = "static.cellblock-api.net";
        BackendServiceTest::TearDown();
    }
    // Clears the core's identity fields directly, so later requests carry no login of their own.
    void LogOut() {
        core->ProfileId.clear();
        core->AuthToken.clear();
    }
    // Gives one text for each event in recorded order, the kind, a space and the properties, so a
    // single comparison covers number, order and content.
    std::vector<std::string> EventKinds() const {
        std::vector<std::string> kinds;
        for (const Event& event : tracking->Events()) kinds.push_back(event.Kind + " " + event.Properties);
        return kinds;
    }

    TrackingService* tracking = nullptr;
    BlobStorage* storage = nullptr;
};

TEST_F(BlobStorageBackendTest, ABatchGivesTheKnownBlobsInTheAnswersOrderAndCountsThem) {
    BatchOperationResult<Blob> result;
    // Three names are asked for and two are known. The unknown one is left out without failing the
    // batch.
    Run(storage->GetBatch({"b", "missing", "a"}, &result));
    ASSERT_TRUE(result.Successful());
    ASSERT_TRUE(result.HasData());
    ASSERT_EQ(result.Data->size(), 2u);
    EXPECT_EQ((*result.Data)[0].Name, "b");
    EXPECT_EQ((*result.Data)[0].Content, B("content of b"));
    EXPECT_EQ((*result.Data)[1].Name, "a");
    // The counter takes the two blobs received, while the event below reports the three names
    // asked for.
    EXPECT_EQ(storage->downloadsCount, 2);
    EXPECT_EQ(storage->lastBlobDownloaded, "a");
    EXPECT_EQ(EventKinds(), (std::vector<std::string>{R"(BlobBatch {"count":3})"}));
}

TEST_F(BlobStorageBackendTest, SingleBlobsComeByNameAMissingOneIs404AndEachIsReported) {
    OperationResult<Blob> found;
    OperationResult<Blob> missing;
    Run(storage->GetBlob("p1/obj/player", &found));
    Run(storage->GetBlob("p1/nothing here", &missing));
    EXPECT_EQ(found.Code, 200);
    ASSERT_TRUE(found.HasData());
    EXPECT_EQ(found.Data->Content, B("content of p1/obj/player"));
    EXPECT_EQ(missing.Code, 404);
    EXPECT_FALSE(missing.HasData());
    // The slashes and the space of the name reach the server unchanged, so the name survives its
    // way through the URL.
    EXPECT_EQ(backend.Requests().back().path, "/api/file-storage/raw/p1/nothing here");
    // The event is reported for the missing blob too, so it records the request and not its
    // success.
    EXPECT_EQ(EventKinds(), (std::vector<std::string>{R"(BlobGet {"filename":"p1/obj/player"})",
                                                      R"(BlobGet {"filename":"p1/nothing here"})"}));
}

TEST_F(BlobStorageBackendTest, APlayerBlobIsStoredWithItsLabelAndForeignOrDotNamesAreRefusedUnsent) {
    Blob blob;
    blob.Name = "p1/obj/save";
    blob.Content = B("saved");
    OperationResult<Blob> put;
    Run(storage->PutPlayerBlob(blob, &put));
    EXPECT_EQ(put.Code, 200);
    // A stored blob is not sent back: success shows in the code alone, and HasData stays false.
    EXPECT_FALSE(put.HasData());
    EXPECT_EQ(backend.store().Get(Backend::BlobKey("file-storage", "p1/obj/save")), "saved");
    // The blob has no ContentType set, and this is the label that goes out in that case.
    EXPECT_EQ(backend.Requests().back().Header("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(storage->uploadsCount, 1);
    EXPECT_EQ(storage->lastBlobUploaded, "p1/obj/save");

    // The first three names fail the folder check: "p1" has no slash after the profile, "p2/x" is
    // another player's, and "p1x/y" only begins with the same letters. The last two do start with
    // "p1/" and fail the name check, for a ".." part and for an empty part.
    struct Case {
        std::string name;
        std::string error;
    };
    // ("p1" first: its message is part of the later ones.)
    for (const Case& c : {Case{"p1", "Bad player blob path for p1: p1"}, Case{"p2/x", "Bad player blob path for p1: p2/x"},
                          Case{"p1x/y", "Bad player blob path for p1: p1x/y"}, Case{"p1/../p2/x", "Bad blob name: p1/../p2/x"},
                          Case{"p1//x", "Bad blob name: p1//x"}}) {
        SCOPED_TRACE(c.name);
        blob.Name = c.name;
        OperationResult<Blob> refused;
        bool finished = false;
        refused.Callback = [&](OperationResult<Blob>&) { finished = true; };
        const std::size_t sent = backend.Requests().size();
        Run(storage->PutPlayerBlob(blob, &refused));
        EXPECT_EQ(LoggedWith(c.error), 1);
        // A refusal shows only in the log: the callback does not run and the code keeps its
        // initial 0, so a caller that waits for the callback alone would wait forever.
        EXPECT_FALSE(finished);
        EXPECT_EQ(refused.Code, 0);
        EXPECT_EQ(backend.Requests().size(), sent);
    }
    OperationResult<Blob> dots;
    // Reads go through a name check as well, so dot parts are refused before a request is made.
    Run(storage->GetBlob("a/../b", &dots));
    EXPECT_EQ(dots.Code, 0);
    // Still one upload and one request, both from the first put; no refused call has counted.
    EXPECT_EQ(storage->uploadsCount, 1);
    EXPECT_EQ(backend.Requests().size(), 1u);

    // Without a profile ID there is no folder to check the name against. The player put logs this
    // even with a null result, and the application put sends nothing either.
    LogOut();
    blob.Name = "p1/obj/save";
    Run(storage->PutPlayerBlob(blob, nullptr));
    EXPECT_EQ(LoggedWith("Can't put blob, no profile ID"), 1);
    OperationResult<Blob> application;
    Run(storage->PutApplicationBlob(blob, &application));
    EXPECT_EQ(backend.Requests().size(), 1u);
    // Refused calls report no event; only the first put is listed.
    EXPECT_EQ(EventKinds(), (std::vector<std::string>{R"(BlobPut {"filename":"p1/obj/save"})"}));
}

// Checks the server's own rules with requests built by hand, since the storage would refuse some
// of these names before sending.
TEST_F(BlobStorageBackendTest, TheStandInRefusesWritesOutsideTheCallersOwnFolder) {
    struct Case {
        std::string profile;
        std::string token;
        std::string name;
        int status;
    };
    backend.IssueToken("p2", "token2");
    // A write needs a profile, the token issued to that profile and a name in its folder. So p2
    // fails both without a token and with token1, and "p1x/y" fails for p1. The last name holds an
    // encoded "..", which is answered 400 as a bad name and not 401.
    for (const Case& c : {Case{"p1", "kez token1", "p1/x", 200}, Case{"p1", "kez token1", "p2/x", 401},
                          Case{"p1", "kez token1", "p1x/y", 401}, Case{"", "", "p1/x", 401},
                          Case{"p2", "", "p2/x", 401}, Case{"p2", "kez token1", "p2/x", 401},
                          Case{"p1", "kez token1", "p1/%2E%2E/p2/x", 400}}) {
        SCOPED_TRACE(c.profile + " " + c.token + " " + c.name);
        RequestParams request;
        request.Method = "PUT";
        request.Url = backend.HttpsUrl("/api/file-storage/raw/" + c.name);
        request.Body = B("x");
        if (!c.profile.empty()) request.Headers.emplace_back("X-VK-ProfileId", c.profile);
        if (!c.token.empty()) request.Headers.emplace_back("Authorization", c.token);
        OperationResult<Blob> result;
        // The core must add no identity of its own, or the cases with missing headers would be
        // sent as p1.
        LogOut();
        Run(ServiceComponentBase::RunRequest(request, &result));
        EXPECT_EQ(result.Code, c.status);
    }
    // Several cases aimed at this name, one of them through the encoded "..", and none may have
    // written it.
    EXPECT_FALSE(backend.store().Get(Backend::BlobKey("file-storage", "p2/x")).has_value());
}

TEST_F(BlobStorageBackendTest, AStaticFileComesFromTheStaticHostWithoutCounting) {
    // Static files have their own host setting, so it has to be pointed at the local server as
    // well.
    OnlineSettings::StaticFileHost = "127.0.0.1:" + std::to_string(backend.httpsPort());
    backend.Route("GET", "/news/today.txt", [](const Backend::Call&) { return Backend::Reply::Text("hello"); });
    OperationResult<Blob> result;
    Run(storage->GetStaticFile("news/today.txt", &result));
    EXPECT_EQ(result.Code, 200);
    ASSERT_TRUE(result.HasData());
    EXPECT_EQ(result.Data->Content, B("hello"));
    // With a null result the call does nothing: the request count stays at 1 and no second event
    // is reported.
    Run(storage->GetStaticFile("news/today.txt", nullptr));
    EXPECT_EQ(backend.Requests().size(), 1u);
    EXPECT_EQ(storage->downloadsCount, 0);
    EXPECT_EQ(EventKinds(), (std::vector<std::string>{R"(StaticDownload {"filename":"news/today.txt"})"}));
}

}  // namespace

namespace {

// Keeps the other storage and its blobs beside the volatile one. The contents here begin with
// "short" instead of "content of", so a blob "a" taken from the wrong service would be noticed.
class VolatileStorageBackendTest : public BlobStorageBackendTest {
protected:
    void SetUp() override {
        BlobStorageBackendTest::SetUp();
        volatileStorage = online->AddComponent<VolatileStorage>();
        for (const char* name : {"a", "p1/v"})
            backend.store().Put(Backend::BlobKey("volatile-storage", name), std::string("short ") + name);
    }
    VolatileStorage* volatileStorage = nullptr;
};

TEST_F(VolatileStorageBackendTest, BatchesGoAsMessagePackAndAnEmptyOneIsSentAsAnEmptyList) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> found;
    };
    // The blobs come in the order of the answer: "a" before "p1/v", though they were asked for the
    // other way round. The second case asks for nothing and must still reach the server.
    for (const Case& c : {Case{{"p1/v", "missing", "a"}, {"a", "p1/v"}}, Case{{}, {}}}) {
        SCOPED_TRACE(c.names.size());
        BatchOperationResult<Blob> result;
        Run(volatileStorage->GetBatch(c.names, &result));
        // The body has both keys even when there is no context, which goes as null. In the empty
        // case this also proves that a new request went out, as the last body would otherwise
        // still hold three names.
        EXPECT_EQ(LastMessagePackBody(),
                  (nlohmann::json{{"Context", nullptr}, {"Names", c.names}}));
        ASSERT_TRUE(result.HasData());
        std::vector<std::string> found;
        for (const Blob& blob : *result.Data) found.push_back(blob.Name);
        EXPECT_EQ(found, c.found);
    }
    // Two blobs from the first round and none from the second. Unlike BlobStorage, a batch here
    // leaves the last name empty and reports no event.
    EXPECT_EQ(volatileStorage->downloadsCount, 2);
    EXPECT_TRUE(volatileStorage->lastBlobDownloaded.empty());
    EXPECT_TRUE(tracking->Events().empty());
}

TEST_F(VolatileStorageBackendTest, SingleBlobsAndPlayerUploadsUseTheVolatileService) {
    OperationResult<Blob> got;
    Run(volatileStorage->GetBlob("p1/v", &got));
    ASSERT_TRUE(got.HasData());
    EXPECT_EQ(got.Data->Content, B("short p1/v"));
    Blob blob;
    blob.Name = "p1/w";
    // A content type set on the blob is sent as it is, in place of the MessagePack label.
    blob.ContentType = "text/plain";
    blob.Content = B("new");
    OperationResult<Blob> put;
    Run(volatileStorage->PutPlayerBlob(blob, &put));
    EXPECT_EQ(put.Code, 200);
    EXPECT_EQ(backend.Requests().back().Header("Content-Type"), "text/plain");
    EXPECT_EQ(backend.store().Get(Backend::BlobKey("volatile-storage", "p1/w")), "new");
    blob.Name = "p2/w";
    OperationResult<Blob> refused;
    Run(volatileStorage->PutPlayerBlob(blob, &refused));
    EXPECT_EQ(refused.Code, 0);
    EXPECT_EQ(LoggedWith("Bad player blob path for p1: p2/w"), 1);
    // One read and one put; the refused put for p2 added nothing.
    EXPECT_EQ(backend.Requests().size(), 2u);
}

}  // namespace
