// The presence service against the stand-in backend's storage and time routes (on
// 127.0.0.1, started and stopped by the test).

#include "framework/online/PresenceService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/StorageRoutes.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using namespace Framework::Online;
using Base::DateTime;
using Base::DateTimeKind;

// Marks the time as UTC, so it can be compared with what the service reads back.
DateTime UtcAt(int y, int mo, int d, int h, int mi, int s) { return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc); }

// Offers two ways past the service under test: Store plants a presence entry and Stored reads one
// back, both directly in the backend's store. They use the service's own codec and file name,
// "name/presence".
class PresenceServiceTest : public OnlineTests::StandInServiceTest {
protected:
    void SetUp() override {
        StandInServiceTest::SetUp();
        // The service wakes before the storage and the clock it uses.
        presence = online->AddComponent<PresenceService>();
        storage = online->AddComponent<VolatileStorage>();
        fetcher = online->AddComponent<ServerTimeFetcher>();
    }
    // The base fixture asks for these routes through its hook, so SetUp does not add them itself.
    void AddFirstRoutes() override { Backend::AddStorageRoutes(backend); }
    void Store(const std::string& name, const DateTime& time) {
        PresenceEntry entry{name, time};
        const auto bytes = presence->MessagePack().Serialize(entry);
        // The serialized bytes may contain zeros, so the string is built from a range and not from
        // a C string.
        backend.store().Put(Backend::BlobKey("volatile-storage", name + "/presence"), std::string(bytes.begin(), bytes.end()));
    }
    std::optional<PresenceEntry> Stored(const std::string& name) {
        const std::optional<std::string> bytes = backend.store().Get(Backend::BlobKey("volatile-storage", name + "/presence"));
        if (!bytes) return std::nullopt;
        // Views the string's bytes without copying them. The string is a local that lives until
        // the decoding is done.
        return presence->MessagePack().Deserialize<PresenceEntry>(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    }

    PresenceService* presence = nullptr;
    VolatileStorage* storage = nullptr;
    ServerTimeFetcher* fetcher = nullptr;
};

TEST_F(PresenceServiceTest, PresenceIsPushedWhenTheServerTimeArrivesWithAProfileId) {
    backend.store().Put("time/server", "2026-03-04T05:06:07Z");
    // The first frame runs before a clock sync has been made, and the service logs once that it
    // has no server time.
    Frame();
    EXPECT_EQ(LoggedWith("Server time unknown"), 1);

    // No profile id yet: the time arrives and nothing is written.
    Run(fetcher->SyncClock(nullptr), fetcher);
    // These frames give a push the time to go out, so the count of 0 means that none was started.
    Frames(2);
    EXPECT_EQ(backend.CountOf("PUT", "/api/volatile-storage/raw/p1/presence"), 0u);

    core->Login("p1", "token1");
    // The time has to arrive again, now that a profile id is known, as its arrival is what sets
    // off the push.
    Run(fetcher->SyncClock(nullptr), fetcher);
    const std::string put = "/api/volatile-storage/raw/p1/presence";
    // The push is not driven by Run, so frames go on until its entry is in the store and its
    // request is recorded.
    RunUntil([&] { return Stored("p1").has_value() && backend.CountOf("PUT", put) > 0; });
    const std::optional<PresenceEntry> entry = Stored("p1");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Name, "p1");
    // The entry carries the backend's time set at the top of the test, not the clock of the
    // machine.
    EXPECT_EQ(entry->LastPresence, UtcAt(2026, 3, 4, 5, 6, 7));
    // The presence's own request (others, such as the clock's, may come after it).
    const std::vector<Backend::RecordedRequest> requests = backend.Requests();
    const auto sent = std::find_if(requests.rbegin(), requests.rend(),
                                   [&](const Backend::RecordedRequest& r) { return r.method == "PUT" && r.path == put; });
    // Must be an ASSERT: the lines below dereference the iterator, which is invalid at the end.
    ASSERT_NE(sent, requests.rend());
    EXPECT_EQ(sent->Header("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(storage->lastBlobUploaded, "p1/presence");
}

TEST_F(PresenceServiceTest, PresenceOfSeveralPlayersComesInOneBatchAndAnEmptyListSendsNothing) {
    Store("p2", UtcAt(2026, 1, 2, 3, 4, 5));
    Store("p3", UtcAt(2026, 2, 3, 4, 5, 6));
    core->Login("p1", "token1");

    BatchOperationResult<PresenceEntry> empty;
    bool finished = false;
    empty.Callback = [&](OperationResult<std::vector<PresenceEntry>>&) { finished = true; };
    // An empty list is refused with code 400, but the callback does not run. Code that waits for
    // the callback alone would wait forever.
    Run(presence->GetPresence({}, &empty));
    EXPECT_EQ(empty.Code, 400);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(backend.Requests().empty());

    BatchOperationResult<PresenceEntry> result;
    std::vector<std::string> yielded;
    result.ItemCallback = [&](const PresenceEntry& entry) { yielded.push_back(entry.Name); };
    // p9 has no stored entry. It is asked for with the others but simply missing from the answer,
    // so three names give two entries.
    Run(presence->GetPresence({"p3", "p9", "p2"}, &result));
    ASSERT_EQ(backend.Requests().size(), 1u);
    EXPECT_EQ(backend.Requests().back().path, "/api/volatile-storage/batch");
    // The body is MessagePack, holds the names in the order of the call, and sends Context as an
    // explicit null.
    EXPECT_EQ(nlohmann::json::from_msgpack(backend.Requests().back().body),
              (nlohmann::json{{"Context", nullptr}, {"Names", {"p3/presence", "p9/presence", "p2/presence"}}}));
    EXPECT_EQ(result.Code, 200);
    ASSERT_TRUE(result.HasData());
    ASSERT_EQ(result.Data->size(), 2u);
    // The answer names its files in order of name.
    EXPECT_EQ((*result.Data)[0].Name, "p2");
    EXPECT_EQ((*result.Data)[0].LastPresence, UtcAt(2026, 1, 2, 3, 4, 5));
    EXPECT_EQ((*result.Data)[1].Name, "p3");
    // The item callback runs once for each entry found, in the order of the data, and not for the
    // missing p9.
    EXPECT_EQ(yielded, (std::vector<std::string>{"p2", "p3"}));

    // A name given twice: logged, nothing sent, the result never finished.
    BatchOperationResult<PresenceEntry> twice;
    finished = false;
    // Uses the flag again, which was reset just above. It must still be false after the call, and
    // the log line is the only sign of the refusal.
    twice.Callback = [&](OperationResult<std::vector<PresenceEntry>>&) { finished = true; };
    Run(presence->GetPresence({"p2", "p2"}, &twice));
    EXPECT_FALSE(finished);
    EXPECT_EQ(LoggedWith("[Online] Presence asked twice for p2"), 1);
    // The one request is still the batch from above.
    EXPECT_EQ(backend.Requests().size(), 1u);

    // An empty name is no push.
    OperationResult<DummyObject> unnamed;
    Run(presence->PushPresence("", UtcAt(2026, 1, 1, 0, 0, 0), &unnamed));
    // Code 0 shows that the result was left as it was, with no error code for the empty name.
    EXPECT_EQ(unnamed.Code, 0);
    EXPECT_EQ(backend.Requests().size(), 1u);
}

}  // namespace
