// The upload of the player's log files for support, against the stand-in backend's blob
// storage (on 127.0.0.1, started and stopped by the test): the blobs' names and gzip contents,
// nothing but the end callback when logged out, and a refused store logged with its code.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/EngineLogger.h"
#include "core/FileLogger.h"
#include "core/Log.h"
#include "tests/core/TempFolder.h"
#include "framework/app/FabricLogger.h"
#include "framework/app/LogCache.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/online/BlobStorage.h"
#include "platform/backend/StorageRoutes.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework;

// The text of a gzip stream, unpacked with zlib itself; none when it is no valid stream.
std::optional<std::string> UserLogGunzip(const std::string& packed) {
    // Adding 16 to the window bits makes zlib accept only a gzip wrapper, so a blob packed as a
    // plain zlib or raw deflate stream fails here instead of passing.
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string text;
    char block[4096];
    int status = Z_OK;
    // Each pass yields at most one block: a text of 5000 bytes is appended as 4096 and then 904. A
    // truncated stream ends the loop too, since inflate reports a buffer error once it can make no
    // progress.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(block, sizeof block - stream.avail_out);
    }
    // Called before the status is judged, so that zlib's state is freed on the failing path as
    // well.
    inflateEnd(&stream);
    // Stream end is reported only after the gzip trailer's checksum and length have matched, so
    // text unpacked from a damaged blob is dropped.
    if (status != Z_STREAM_END) return std::nullopt;
    return text;
}

// Runs the log upload with a temporary data folder and a frozen clock, which makes the file paths
// and the time in the blob names predictable. Each test decides whether a player is logged in and
// whether a rotated log exists, then calls Send and compares the backend's store, its recorded
// requests and the logged lines.
class UserLogTest : public OnlineTests::BackendServiceTest {
protected:
    // The trusted local time of every upload.
    static inline const Base::DateTime uploadTime{2024, 3, 5, 7, 8, 9};
    // Both names must agree with uploadTime and with the id "p1" that the tests log in with; hour
    // 7 appears as "07".
    static constexpr const char* logsBlob = "p1/debug/Logs-2024-03-05-07-08-09.txt.gz";
    static constexpr const char* oldLogsBlob = "p1/debug/Logs-old-2024-03-05-07-08-09.txt.gz";

    // The base set-up comes first, as backend and online are used right after it. The data path
    // and the clock are set before InitLog, so the log file is created in the temporary folder.
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddStorageRoutes(backend);
        online->AddComponent<Online::BlobStorage>();
        Engine::Application::SetPersistentDataPath(folder.Path());
        const std::int64_t uploadMs = uploadTime.ToUnixMs();
        // The value is captured by copy because the clock source is still called after SetUp has
        // returned.
        Base::Clock::SetSource([uploadMs] { return uploadMs; });
        SystemCore::config().MainComponent = Engine::Handle<Engine::Behaviour>(probe);
        startup = SystemCoreStartup::Instantiate();
        startup->InitLog();
        // This line is looked for in the unpacked blob, as proof that earlier log content is
        // uploaded.
        Log::Trace("before the upload");
    }
    // The startup goes first, while the clock and the backend are still in place. The
    // configuration is then replaced as a whole, so no handle to this test's probe is left for the
    // next one.
    void TearDown() override {
        SystemCoreStartup::Release();
        SystemCore::config() = SystemConfiguration();
        Base::Clock::ResetSource();
        BackendServiceTest::TearDown();
    }

    // Sends the log and runs frames until the end callback came; how often it came.
    int Send() {
        // The callback refers to this local, which works because Send stays in the frame loop
        // until the first call has come.
        int ends = 0;
        startup->SendUserLog([&ends] { ++ends; });
        RunFramesWhile([&ends] { return ends == 0; });
        return ends;
    }
    // None stands both for a missing blob and for one that is no valid gzip stream, so a test that
    // means "not stored" asks the store directly.
    std::optional<std::string> Unpacked(const std::string& blobName) {
        const std::optional<std::string> packed = backend.store().Get(Backend::BlobKey("file-storage", blobName));
        if (!packed) return std::nullopt;
        return UserLogGunzip(*packed);
    }
    // A file written here plays the part of a rotated log; the log in use is Log.txt in the same
    // folder.
    std::string OldLogPath() const { return folder.In("FileLoggers/Log-old.txt"); }
    int Puts() const {
        int n = 0;
        for (const Backend::RecordedRequest& request : backend.Requests()) n += request.method == "PUT" ? 1 : 0;
        return n;
    }

    CoreTests::TempFolder folder;
    SystemCoreStartup* startup = nullptr;
};

TEST(UserLogBlobNameTest, TheNameIsTheProfilesDebugFolderTheFileAndTheTimeToTheSecondInTwoDigitParts) {
    EXPECT_EQ(SystemCoreStartup::UserLogBlobName("P", "Logs", Base::DateTime(2024, 3, 5, 7, 8, 9)),
              "P/debug/Logs-2024-03-05-07-08-09.txt.gz");
    // The year is padded to four digits, 987 giving "0987", while the other parts take two.
    EXPECT_EQ(SystemCoreStartup::UserLogBlobName("p1", "Logs-old", Base::DateTime(987, 12, 31, 23, 59, 58)),
              "p1/debug/Logs-old-0987-12-31-23-59-58.txt.gz");
}

TEST_F(UserLogTest, TheFrameworkStartsTheConsoleTheFileTheCrashReportsAndTheCacheLoggersInOrder) {
    const std::vector<std::shared_ptr<Logger>> loggers = Log::Loggers();
    // More loggers may follow these four. The assertion also keeps the indexing below within the
    // list.
    ASSERT_GE(loggers.size(), 4u);
    EXPECT_NE(dynamic_cast<EngineLogger*>(loggers[0].get()), nullptr);
    EXPECT_EQ(loggers[1].get(), startup->allLogFileLogger());
    EXPECT_NE(dynamic_cast<FabricLogger*>(loggers[2].get()), nullptr);
    auto* cache = dynamic_cast<LogCache*>(loggers[3].get());
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(LogCache::Instance(), cache);
    EXPECT_EQ(cache->allHistoryCount(), 20);
    EXPECT_EQ(cache->errorAndExceptionCount(), 10);
    EXPECT_TRUE(cache->logEnabled());
    EXPECT_TRUE(cache->showStacktrace());
    EXPECT_EQ(cache->filterLogType(), LogSeverity::Log);
}

TEST_F(UserLogTest, BothLogFilesAreStoredGzippedUnderTheProfilesDebugNamesAndEachStepIsLogged) {
    ASSERT_TRUE(Base::File::WriteAllText(OldLogPath(), "the rotated log\nsecond line\n"));
    core->Login("p1", "token1");

    // Two files are sent, but the end callback comes once for both.
    EXPECT_EQ(Send(), 1);

    const std::optional<std::string> logs = Unpacked(logsBlob);
    ASSERT_TRUE(logs.has_value());
    // The log as it stood when it was read: from the session's header to the line that
    // announced the upload.
    EXPECT_EQ(logs->rfind("-------- Begin Log Session", 0), 0u);
    EXPECT_NE(logs->find("before the upload"), std::string::npos);
    EXPECT_NE(logs->find("[Support]: profileId: p1 sending log: " + folder.In("FileLoggers/Log.txt")), std::string::npos);
    const std::optional<std::string> whole = Base::File::ReadAllText(startup->allLogFileLogger()->filePath());
    ASSERT_TRUE(whole.has_value());
    // A reverse search from position 0 can match only at the start, so this is a prefix test.
    // Equality would fail, because the file grows with the lines logged after it was read.
    EXPECT_EQ(whole->rfind(*logs, 0), 0u);

    EXPECT_EQ(Unpacked(oldLogsBlob), std::optional<std::string>("the rotated log\nsecond line\n"));
    // The empty blob name matches everything in the container, so the two logs are all that was
    // stored.
    EXPECT_EQ(backend.store().Keys(Backend::BlobKey("file-storage", "")).size(), 2u);
    EXPECT_EQ(Puts(), 2);
    EXPECT_EQ(backend.Requests().back().Header("Content-Type"), "application/json");

    EXPECT_EQ(LoggedWith(std::string("[Support]: Debug Blob sending '") + logsBlob + "'..."), 1);
    EXPECT_EQ(LoggedWith(std::string("[Support]: Debug Blob sending '") + oldLogsBlob + "'..."), 1);
    // The closing quote matters: without it 'Logs would also match the line about 'Logs-old'.
    EXPECT_EQ(LoggedWith("[Support]: Debug SendUserLog 'Logs' sent."), 1);
    EXPECT_EQ(LoggedWith("[Support]: Debug SendUserLog 'Logs-old' sent."), 1);
    const std::optional<std::string> oldPacked = backend.store().Get(Backend::BlobKey("file-storage", oldLogsBlob));
    ASSERT_TRUE(oldPacked.has_value());
    // The length logged is that of the packed bytes, not of the 28 characters of text.
    EXPECT_EQ(LoggedWith("[Support]: SendUserLog 'Logs-old' bytes.Length: " + std::to_string(oldPacked->size())), 1);
}

TEST_F(UserLogTest, LoggedOutOnlyTheEndCallbackRunsAndWithoutARotatedFileOnlyTheLogIsSent) {
    // The rotated file exists already, so the absence of requests can only come from the missing
    // login.
    ASSERT_TRUE(Base::File::WriteAllText(OldLogPath(), "the rotated log\n"));
    EXPECT_EQ(Send(), 1);
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_EQ(LoggedWith("[Support]"), 0);

    std::filesystem::remove(OldLogPath());
    core->Login("p1", "token1");
    EXPECT_EQ(Send(), 1);
    EXPECT_TRUE(Unpacked(logsBlob).has_value());
    EXPECT_FALSE(backend.store().Get(Backend::BlobKey("file-storage", oldLogsBlob)).has_value());
    // The requests are counted over the whole test; the logged-out call added none.
    EXPECT_EQ(Puts(), 1);
}

TEST_F(UserLogTest, ARefusedStoreIsLoggedWithItsCodeAndTheRotatedFileIsStillSent) {
    ASSERT_TRUE(Base::File::WriteAllText(OldLogPath(), "the rotated log\n"));
    // Only the current log's path is scripted to fail, which leaves the rotated log's request to
    // the ordinary route.
    backend.Script("PUT", std::string("/api/file-storage/raw/") + logsBlob, {{503, "busy"}});
    core->Login("p1", "token1");

    EXPECT_EQ(Send(), 1);

    EXPECT_EQ(LoggedWith("[Support]: Debug SendUserLog 'Logs' failed to be send. errorCode: 503"), 1);
    EXPECT_EQ(LoggedWith("[Support]: Debug SendUserLog 'Logs' sent."), 0);
    EXPECT_FALSE(backend.store().Get(Backend::BlobKey("file-storage", logsBlob)).has_value());
    EXPECT_EQ(Unpacked(oldLogsBlob), std::optional<std::string>("the rotated log\n"));
    EXPECT_EQ(LoggedWith("[Support]: Debug SendUserLog 'Logs-old' sent."), 1);
}

}  // namespace
