/*
 * Runs the download queue against a local server whose routes succeed, fail, stop short or wait.
 * Transfers run on their own threads while the manager's events come as the test runs frames, so
 * the tests alternate short sleeps and frames until no download is current. Results are pooled and
 * reset after their finished callback, so tests read them inside it. Events are recorded in order,
 * because the order of downloads and files is much of what is checked.
 */
#include "framework/assets/download/DownloadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/Loom.h"
#include "platform/base/File.h"
#include "platform/engine/Object.h"
#include "tests/core/TempFolder.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/platform/engine/LocalHttpServer.h"

namespace {

using namespace Framework::Download;
using Bytes = std::vector<std::uint8_t>;

// Tells content that is absent from content that is empty.
std::string Text(const std::optional<Bytes>& bytes) { return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>"; }

class DownloadManagerTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        http.server.Get(R"(/file/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("body " + req.matches[1].str(), "text/plain");
        });
        http.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not found page", "text/html");
        });
        // Announces more bytes than it sends, then closes.
        http.server.Get("/short", [](const httplib::Request&, httplib::Response& res) {
            // 1000 bytes are announced and the 9 of "only part" are sent; returning false then
            // ends the transfer early.
            res.set_content_provider(1000, "application/octet-stream", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;
                sink.write("only part", 9);
                return false;
            });
        });
        // Holds its answer until the test lets it go.
        http.server.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            while (!answerHeld.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            res.set_content("late", "text/plain");
        });
        http.Start();
    }
    void TearDown() override {
        // Lets a waiting /held handler leave its loop; it would turn for ever if a test ended
        // without this.
        answerHeld = true;
        UpdateLoopTest::TearDown();
    }
    // Frames until the queue is idle.
    void RunQueue() {
        // Bounds the wait at 1000 rounds of at least 2 ms. The check below then fails the test
        // instead of letting it hang.
        for (int i = 0; i < 1000 && manager.CurrentDownload(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        ASSERT_EQ(manager.CurrentDownload(), nullptr);
    }

    EngineTests::LocalHttpServer http;
    CoreTests::TempFolder folder;
    DownloadManager manager;
    std::vector<std::string> events;
    std::atomic<bool> answerHeld{false};
};

TEST_F(DownloadManagerTest, DownloadsRunOneAtATimeInQueueOrder) {
    DownloadParameters parameters;
    parameters.onStarted = [&](DownloadResult& r) { events.push_back("start " + r.Requests()[0].Url); };
    parameters.onFinished = [&](DownloadResult& r) {
        events.push_back("end " + r.Requests()[0].Url + " " + Text(r.FileResults()[0]->Content));
    };
    const std::string a = http.Url("/file/a"), b = http.Url("/file/b"), c = http.Url("/file/c");
    manager.Download(a, "", parameters);
    EXPECT_EQ(events, std::vector<std::string>{"start " + a});  // started inside the call
    // The first download is still current, so this one only joins the queue and its start event
    // has to wait.
    manager.Download(b, "", parameters);
    manager.Download(c, "", parameters);
    RunQueue();
    // Each end comes before the next start, which would not hold if two downloads overlapped.
    EXPECT_EQ(events, (std::vector<std::string>{"start " + a, "end " + a + " body a", "start " + b,
                                                "end " + b + " body b", "start " + c, "end " + c + " body c"}));
}

TEST_F(DownloadManagerTest, FilesGoToTheirOutputsOrMemoryAndFailuresDoNotStopTheDownload) {
    // The folders "deep/er" do not exist; the download has to make them.
    const std::string output = folder.In("deep/er/one.bin");
    // A file where the folder should be makes that output's folder impossible.
    ASSERT_TRUE(Base::File::WriteAllBytes(folder.In("blocker"), Bytes{1}));
    // One file for each outcome: written to disk, held in memory, no address, an HTTP error, a
    // short answer, an impossible folder, and a last good one to show that the errors before it
    // stopped nothing.
    const std::vector<FileRequest> files{
        FileRequest(http.Url("/file/one"), output),
        FileRequest(http.Url("/file/two")),
        FileRequest(""),
        FileRequest(http.Url("/missing"), folder.In("missing.bin")),
        FileRequest(http.Url("/short"), folder.In("short.bin")),
        FileRequest(http.Url("/file/blocked"), folder.In("blocker/x.bin")),
        FileRequest(http.Url("/file/last")),
    };
    std::vector<std::string> seen;
    DownloadParameters parameters;
    parameters.onFinished = [&](DownloadResult& r) {
        EXPECT_TRUE(r.HasError);
        EXPECT_FALSE(r.Success());
        EXPECT_TRUE(r.AllFilesDownloaded());
        // Counts files that are finished with, failed ones included: all 7 here, although 4 have
        // errors.
        EXPECT_EQ(r.FileDownloaded(), 7);
        // The result reports the first error in file order, the third file's, and not the latest.
        EXPECT_EQ(r.Error(), "Url cannot be null or empty");
        // The file without an address never had a request: progress 0.
        EXPECT_FLOAT_EQ(r.Progress(), 6.0f / 7.0f);
        for (const auto& f : r.FileResults())
            seen.push_back((f->HasError ? "error " + f->Error.substr(0, 8) : "ok") + " " + Text(f->Content));
    };
    // The reference stays valid after the download, but its contents are reset, so the per-file
    // outcomes are copied out in the callback.
    DownloadResult& result = manager.Download(files, parameters);
    EXPECT_EQ(result.Token().size(), 36u);
    RunQueue();
    // Stops the test here if the callback did not run, as the lines below index the list.
    ASSERT_EQ(seen.size(), 7u);
    // Content written to an output is not held in memory as well.
    EXPECT_EQ(seen[0], "ok <none>");
    EXPECT_EQ(seen[1], "ok body two");
    // Errors are cut to 8 characters above: "Url cannot be null or empty" becomes "Url cann".
    EXPECT_EQ(seen[2], "error Url cann <none>");
    // The page sent along with the 404 is not taken for content.
    EXPECT_EQ(seen[3], "error HTTP 404 <none>");
    EXPECT_EQ(seen[4].substr(0, 6), "error ");
    EXPECT_EQ(seen[5], "error Cannot c <none>");
    EXPECT_EQ(seen[6], "ok body last");
    EXPECT_EQ(Text(Base::File::ReadAllBytes(output)), "body one");
    // Nothing written for the failures, and no temporary file left anywhere.
    EXPECT_FALSE(std::filesystem::exists(folder.In("missing.bin")));
    EXPECT_FALSE(std::filesystem::exists(folder.In("short.bin")));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.In("")))
        EXPECT_EQ(entry.path().string().find(".download"), std::string::npos) << entry.path();
}

TEST_F(DownloadManagerTest, TwoAddressesWithOneOutputWriteTheFirstAndHoldTheSecond) {
    const std::string output = folder.In("out.txt");
    std::string second;
    DownloadParameters parameters;
    parameters.onFinished = [&](DownloadResult& r) { second = Text(r.FileResults()[1]->Content); };
    const std::vector<std::string> urls{http.Url("/file/first"), http.Url("/file/second")};
    // One output for two addresses: the second has no entry in the list, so its content stays in
    // memory.
    const std::vector<std::string> outputs{output};
    manager.Download(urls, &outputs, parameters);
    RunQueue();
    EXPECT_EQ(Text(Base::File::ReadAllBytes(output)), "body first");
    EXPECT_EQ(second, "body second");
}

TEST_F(DownloadManagerTest, CancelStopsAfterTheFileInFlightAndLeavesWaitingDownloads) {
    // With no current download this must leave nothing behind that would cancel the next one.
    manager.Cancel();  // idle: nothing
    DownloadParameters first;
    int finishedFiles = 0;
    first.onFinished = [&](DownloadResult& r) {
        EXPECT_TRUE(r.Canceled);
        EXPECT_FALSE(r.Success());
        EXPECT_FALSE(r.AllFilesDownloaded());
        // A file gets its result when it starts, so the third, which did not start, has none.
        EXPECT_EQ(r.FileResults().size(), 2u);
        events.push_back("first ended");
    };
    DownloadResult& result = manager.Download(
        std::vector<FileRequest>{FileRequest(http.Url("/file/a")), FileRequest(http.Url("/file/b")), FileRequest(http.Url("/file/c"))},
        first);
    // Cancelled while the second file is in flight.
    int startedFiles = 1;  // the first started inside Download
    result.AddFileDownloadStarted([&](DownloadFileResult&) {
        // The count goes from 1 to 2 as the second file starts, so the cancel falls in the middle
        // of the download.
        if (++startedFiles == 2) manager.Cancel();
    });
    result.AddFileDownloadFinished([&](DownloadFileResult&) { ++finishedFiles; });
    // Found in the running download by part of its address.
    ASSERT_NE(manager.GetStatus("/file/a"), nullptr);
    EXPECT_EQ(manager.GetStatus("/file/zz"), nullptr);
    DownloadParameters second;
    second.onFinished = [&](DownloadResult& r) {
        EXPECT_TRUE(r.Success());
        // The finished callback still runs with its download as the current one, so its file can
        // be found.
        EXPECT_EQ(manager.GetStatus("/file/d"), r.FileResults()[0].get());
        events.push_back("second ended");
    };
    // Queued behind the first download, to show that Cancel ends the current one and not the
    // queue.
    manager.Download(http.Url("/file/d"), "", second);
    EXPECT_TRUE(manager.TokenExists(result.Token()));
    RunQueue();
    EXPECT_EQ(finishedFiles, 2);  // the second file completed, the third never started
    EXPECT_EQ(events, (std::vector<std::string>{"first ended", "second ended"}));
}

TEST_F(DownloadManagerTest, AResultIsResetAfterItsFinishedCallbackAndPauseChangesNothing) {
    manager.Pause();
    EXPECT_TRUE(manager.IsPaused());
    int started = 0;
    DownloadParameters parameters;
    // The file list is still filled here; the same result is empty once the callback has returned.
    parameters.onFinished = [&](DownloadResult& r) { EXPECT_EQ(r.FileResults().size(), 1u); };
    DownloadResult& result = manager.Download(http.Url("/file/p"), "", parameters);
    // The transfer runs on its own thread from inside the call: its progress here can be anything from 0 to 1.
    EXPECT_GE(result.Progress(), 0.0f);
    EXPECT_LE(result.Progress(), 1.0f);
    // Added after the first file's start event has fired, and this download has no other file, so
    // the counter stays 0 for now.
    result.AddFileDownloadStarted([&](DownloadFileResult&) { ++started; });
    RunQueue();  // ran although paused
    // The reference now points to a reset result: no token, no files, no error.
    EXPECT_TRUE(result.Token().empty());
    EXPECT_TRUE(result.FileResults().empty());
    EXPECT_FALSE(result.HasError);
    EXPECT_FLOAT_EQ(result.Progress(), 0.0f);
    // The same pooled result serves the next download without the old subscriber.
    manager.Download(std::vector<FileRequest>{FileRequest(http.Url("/file/q")), FileRequest(http.Url("/file/r"))});
    RunQueue();
    EXPECT_EQ(started, 0);
    // A download with no file starts and ends inside the call.
    bool ended = false;
    DownloadParameters none;
    none.onFinished = [&](DownloadResult& r) { ended = r.Success(); };
    manager.Download(std::vector<FileRequest>{}, none);
    // With no file there is nothing to fail, so the download counts as a success.
    EXPECT_TRUE(ended);
    EXPECT_EQ(manager.CurrentDownload(), nullptr);
}

TEST_F(DownloadManagerTest, ADownloadAskedForWithoutTheDispatcherWaitsAndStartsAfterTheNextOne) {
    DownloadParameters parameters;
    parameters.onStarted = [&](DownloadResult& r) { events.push_back("start " + r.Requests()[0].Url); };
    parameters.onFinished = [&](DownloadResult& r) {
        events.push_back("end " + r.Requests()[0].Url + " " + Text(r.FileResults()[0]->Content));
    };
    // A dispatcher once made and then destroyed is not replaced.
    Loom* loom = Loom::Current();
    ASSERT_NE(loom, nullptr);
    // The object goes away with the next frame, which is why one is run before the check.
    Engine::Object::Destroy(loom->gameObject());
    Frame();
    ASSERT_EQ(Loom::Current(), nullptr);

    const std::string a = http.Url("/file/a"), b = http.Url("/file/b");
    manager.Download(a, "", parameters);
    // The request is kept but nothing is started, and no event has been raised.
    EXPECT_EQ(manager.CurrentDownload(), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(LoggedWith("A download cannot start without the main-thread dispatcher"), 1);

    Loom::Reset();  // the next use makes a dispatcher again
    // This call starts b at once, as nothing is current; a, asked for earlier, follows when b
    // ends.
    manager.Download(b, "", parameters);
    RunQueue();
    EXPECT_EQ(events, (std::vector<std::string>{"start " + b, "end " + b + " body b", "start " + a, "end " + a + " body a"}));
}

}  // namespace

TEST_F(DownloadManagerTest, AManagerDestroyedDuringADownloadStopsItsRoutine) {
    bool finished = false;
    // A manager of its own, as the fixture's lives until the test is over and could not be
    // destroyed here.
    auto owned = std::make_unique<DownloadManager>();
    DownloadParameters parameters;
    parameters.onFinished = [&finished](DownloadResult&) { finished = true; };
    // The route gives no answer until answerHeld is set, so the download is certain to be
    // unfinished below.
    owned->Download(http.Url("/held"), "", parameters);
    Frame();
    // Destroyed before the answer is let go; the other way round, the download might end first and
    // the test would show nothing.
    owned.reset();
    answerHeld = true;
    // The answer arrives and frames go on: the routine must not come back to the freed manager.
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    // The finished callback belongs to the manager's download, so it is dropped with it and not
    // called as cancelled.
    EXPECT_FALSE(finished);
}
