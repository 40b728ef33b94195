// The storage mapper in front of the blob storage, against the stand-in backend's storage
// routes (on 127.0.0.1, started and stopped by the test), logged in as "p1".

#include "framework/online/StorageMapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/online/BlobStorage.h"
#include "platform/backend/StorageRoutes.h"
#include "platform/engine/Object.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using Bytes = std::vector<std::uint8_t>;

// The loops below run through these and expect the same storage for each: the durability a caller
// asks for does not change where its blobs go.
constexpr StorageDurability kDurabilities[] = {StorageDurability::Best, StorageDurability::Medium,
                                               StorageDurability::Volatile};

class StorageMapperTest : public OnlineTests::BackendServiceTest {
protected:
    // Adds no blob storage, unlike the fixture's other parts: each test adds its own, so that the
    // first one can use the mapper before any exists. The blob "a" is put straight into the
    // backend's store, past the upload path.
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddStorageRoutes(backend);
        core->Login("p1", "token1");
        backend.store().Put(Backend::BlobKey("file-storage", "a"), "first");
    }
};

TEST_F(StorageMapperTest, AMapperWithoutStorageLooksAgainAndEveryDurabilityLeadsToTheSameBlobStorage) {
    // Used before any blob storage woke: nothing yet, and nothing is sent.
    for (StorageDurability durability : kDurabilities) EXPECT_EQ(StorageMapper::GetStorage(durability), nullptr);
    // Without a storage the routine still ends. The result keeps its code 0 and the single call
    // leaves one log line.
    OperationResult<Blob> early;
    Run(StorageMapper::Mapper(StorageDurability::Best).GetBlob("a", &early));
    EXPECT_EQ(early.Code, 0);
    EXPECT_EQ(LoggedWith("[Online] No file storage for GetBlob"), 1);

    // The mapper for Best was already used while there was no storage, so these checks also show
    // that an earlier empty lookup is not remembered.
    BlobStorage* first = online->AddComponent<BlobStorage>();
    for (StorageDurability durability : kDurabilities) {
        EXPECT_EQ(StorageMapper::Mapper(durability).Durability(), durability);
        EXPECT_EQ(StorageMapper::GetStorage(durability), first);
        EXPECT_EQ(StorageMapper::Mapper(durability).BackendStorage(), first);
    }
    EXPECT_EQ(StorageMapper::GetBackend(), first);

    // A storage that is gone is not held on to.
    Engine::Object::Destroy(first);
    // The frames let the destruction finish before the lookup. After it the mapper must answer
    // null rather than the old pointer, and then pick up the second storage as soon as it is
    // added.
    Frames(2);
    EXPECT_EQ(StorageMapper::GetStorage(StorageDurability::Medium), nullptr);
    BlobStorage* second = online->AddComponent<BlobStorage>();
    for (StorageDurability durability : kDurabilities) EXPECT_EQ(StorageMapper::GetStorage(durability), second);
}

TEST_F(StorageMapperTest, AMapperHandsItsCallsToTheBlobStorageButWritesNoApplicationBlob) {
    BlobStorage* storage = online->AddComponent<BlobStorage>();
    StorageMapper& mapper = StorageMapper::Mapper(StorageDurability::Medium);

    OperationResult<Blob> got;
    Run(mapper.GetBlob("a", &got));
    ASSERT_TRUE(got.HasData());
    EXPECT_EQ(got.Data->Content, Bytes({'f', 'i', 'r', 's', 't'}));

    BatchOperationResult<Blob> batch;
    // A name without a blob is left out of the batch and does not fail it: two names asked, one
    // blob returned. Callers must therefore match results by Name, not by position.
    Run(mapper.GetBatch({"missing", "a"}, &batch));
    ASSERT_TRUE(batch.HasData());
    ASSERT_EQ(batch.Data->size(), 1u);
    EXPECT_EQ((*batch.Data)[0].Name, "a");

    // The blob's name carries the player's prefix itself, matching the login as "p1"; it is stored
    // under exactly this name.
    Blob blob;
    blob.Name = "p1/log";
    blob.Content = Bytes{'x'};
    OperationResult<Blob> put;
    Run(mapper.PutPlayerBlob(blob, &put));
    EXPECT_EQ(put.Code, 200);
    EXPECT_EQ(backend.store().Get(Backend::BlobKey("file-storage", "p1/log")), "x");
    // The count is read from the blob storage, not the mapper, which shows that the upload went
    // through this component.
    EXPECT_EQ(storage->uploadsCount, 1);

    // Taken before the call, so that any request it sent would show as a difference.
    const std::size_t sent = backend.Requests().size();
    OperationResult<Blob> application;
    bool finished = false;
    application.Callback = [&](OperationResult<Blob>&) { finished = true; };
    Run(mapper.PutApplicationBlob(blob, &application));
    // The routine ends without calling back, leaving code 0 and sending nothing. Code that waits
    // for the callback of an application blob would wait forever; it has to watch the routine
    // instead.
    EXPECT_FALSE(finished);
    EXPECT_EQ(application.Code, 0);
    EXPECT_EQ(backend.Requests().size(), sent);
}

}  // namespace
