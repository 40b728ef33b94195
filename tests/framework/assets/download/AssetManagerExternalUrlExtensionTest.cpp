/*
 * Drives the external address calls against a local server and checks where each answer comes
 * from: memory, the file cache or a new request. A call returns true when it has already called
 * back, and false when a download is queued or nothing can be done; the queued ones need frames to
 * finish. The storage base, the downloader and the file cache are shared by all tests, so the
 * fixture resets the base and the cache around each one. The request counts and recorded callbacks
 * are the evidence the tests compare.
 */
#include "framework/assets/download/AssetManagerExternalUrlExtension.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/FileCache.h"
#include "core/internal/FileCacheState.h"
#include "framework/assets/download/internal/ExternalUrl.h"
#include "tests/framework/assets/AssetsFixture.h"
#include "tests/platform/engine/LocalHttpServer.h"
#include "tests/platform/engine/TestImages.h"

namespace {

using Framework::AssetManagement::AssetManagerExternalUrlExtension;
using Framework::IO::FileCache;
using Bytes = std::vector<std::uint8_t>;
using Ext = AssetManagerExternalUrlExtension;

std::string BytesText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class ExternalUrlTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // Done before and after each test, so that a file cached by one cannot answer a call in
        // another.
        Framework::IO::Internal::ResetFileCacheForTests();
        // The size is what callbacks record as "4x3"; tests with a second picture use another size
        // to tell them apart.
        png = EngineTests::MakePng(4, 3);
        // Every path answers a PNG, except those below /bytes/ (their own name) and /missing.
        http.server.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            // The path comes without its query and already decoded, so requests that differ only
            // in the query share one count.
            ++hits[req.path];
            if (req.path.starts_with("/missing")) {
                res.status = 404;
            } else if (req.path.starts_with("/bytes/")) {
                // Skips the 7 characters of "/bytes/": "/bytes/b1" answers "bytes of b1".
                res.set_content("bytes of " + req.path.substr(7), "application/octet-stream");
            } else {
                res.set_content(BytesText(png), "image/png");
            }
        });
        http.Start();
        Ext::StorageBaseUrl = http.Url("/");
    }
    void TearDown() override {
        Ext::StorageBaseUrl.clear();
        AssetsTest::TearDown();
        Framework::IO::Internal::ResetFileCacheForTests();
    }
    // Frames until the shared queue is idle.
    void RunQueue() {
        // The transfers need real time, so each frame is preceded by a short sleep. The 2000
        // rounds bound the wait at a little over two seconds plus the frames themselves.
        for (int i = 0; i < 2000 && Ext::Downloader().CurrentDownload(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(Ext::Downloader().CurrentDownload(), nullptr);
    }
    // Records each image callback as "<address> <width>x<height>" ("<address> none").
    Ext::TextureCallback Record() {
        // The callback receives the address as the caller wrote it, so a relative one is recorded
        // without the storage base.
        return [this](Engine::Texture2D* texture, const std::string& url) {
            calls.push_back(url + " " +
                            (texture ? std::to_string(texture->width()) + "x" + std::to_string(texture->height()) : "none"));
        };
    }
    // The cache file of an address.
    std::string Local(const std::string& address) const { return Ext::getLocalPathFromExternalUrl(*manager, address); }
    // Counts files and not the folders around them. The cache folder must exist, as the iterator
    // throws otherwise.
    int CachedFileCount() const {
        int n = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(FileCache::CachePath()))
            n += entry.is_regular_file() ? 1 : 0;
        return n;
    }

    Bytes png;
    std::map<std::string, int> hits;
    std::vector<std::string> calls;
    EngineTests::LocalHttpServer http;  // stopped first, before what its routes use
};

TEST_F(ExternalUrlTest, LocalPathOfAnAddress) {
    // Replaces the local server's address, so that the expected path of a relative address is
    // fixed.
    Ext::StorageBaseUrl = "http://files.example/";
    using Framework::AssetManagement::Internal::CacheKey;
    struct Case {
        std::string address, localPath;
    };
    // The first folder is the key of scheme, host and port; a query adds "-" and its own key. The
    // rest is the decoded path, without the fragment.
    const std::string h = "/" + CacheKey("http://h");
    for (const Case& c : {
             Case{"http://a.example/a/b.png", "/" + CacheKey("http://a.example") + "/a/b.png"},
             Case{"https://b.example:8080/a/b.png?size=2#top",
                  "/" + CacheKey("https://b.example:8080") + "-" + CacheKey("size=2") + "/a/b.png"},
             Case{"avatars/7.png", "/" + CacheKey("http://files.example") + "/avatars/7.png"},  // after the storage base
             Case{"http://h/a/../b/./c.png", h + "/b/c.png"},                  // dot segments resolved
             Case{"http://h/../../c.png", h + "/c.png"},                       // never above the host's folder
             Case{"http://h/%7Euser/a%20b.png", h + "/~user/a b.png"},         // escapes decoded
             Case{"http://h/dir/?q=1", h + "-" + CacheKey("q=1") + "/dir/250290401"},  // hash of path and query
             Case{"http://h/dir/", h + "/dir/-824883413"},
             Case{"http://h", h + "/372029315"},
             Case{"http:no-authority", ""},
         }) {
        // An address with no host gives an empty path, which means it has no place in the cache.
        EXPECT_EQ(Ext::getLocalPathFromExternalUrl(*manager, c.address), c.localPath) << c.address;
    }
    // Fixed values: if either hash changed, files already cached would no longer be found under
    // their names.
    EXPECT_EQ(Framework::AssetManagement::Internal::PathHash(""), 371857150);
    // The key is cut to 16 hex digits, the first 8 of the hash's 32 bytes.
    EXPECT_EQ(CacheKey(""), "e3b0c44298fc1c14");  // SHA-256 of nothing
}

TEST_F(ExternalUrlTest, AddressesThatDifferInHostSchemePortOrQueryNeverShareACacheFile) {
    // An empty query counts as a query: "b.png?" and "b.png" are two files. The user part and the
    // port belong to the host's key too.
    const std::vector<std::string> distinct = {
        "http://one.example/x/b.png", "http://two.example/x/b.png?user=2", "http://two.example/x/b.png",
        "http://two.example/x/b.png?user=3", "http://two.example/x/b.png?", "https://two.example/x/b.png",
        "http://two.example:81/x/b.png", "http://u@two.example/x/b.png",
        // A path cannot pose as another host's or query's folder.
        "http://one.example/" + Framework::AssetManagement::Internal::CacheKey("http://two.example") + "/x/b.png",
    };
    std::map<std::string, std::string> byLocalPath;
    for (const std::string& address : distinct) {
        const std::string local = Ext::getLocalPathFromExternalUrl(*manager, address);
        // emplace keeps the earlier entry when the path is taken, so the message can name both
        // addresses that collide.
        const auto [it, added] = byLocalPath.emplace(local, address);
        EXPECT_TRUE(added) << address << " shares " << local << " with " << it->second;
    }
    // One address written two ways is one file.
    for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{
             {"http://h/x.png#top", "http://h/x.png"}, {"http://h/a/../x.png", "http://h/x.png"},
             {"http://h/x.png?q=1#f", "http://h/x.png?q=1"}})
        EXPECT_EQ(Ext::getLocalPathFromExternalUrl(*manager, a), Ext::getLocalPathFromExternalUrl(*manager, b)) << a;

    // Two hosts serving one path: each gets its own picture.
    EngineTests::LocalHttpServer other;
    // Another size than the first server's 4x3, so a mixed-up cache file shows in the recorded
    // calls.
    const Bytes wide = EngineTests::MakePng(6, 1);
    other.server.Get(R"(/(.*))", [&](const httplib::Request&, httplib::Response& res) { res.set_content(BytesText(wide), "image/png"); });
    other.Start();
    const std::string first = http.Url("/x/b.png"), second = other.Url("/x/b.png?user=2");
    // Both addresses have the path /x/b.png; the host and the query keep them apart.
    EXPECT_FALSE(Ext::DownloadExternalUrl(*manager, first, Record()));
    RunQueue();
    EXPECT_FALSE(Ext::DownloadExternalUrl(*manager, second, Record()));
    RunQueue();
    // Asked for again after both are cached, since a shared file would show only now, as the
    // second picture under the first address.
    EXPECT_TRUE(Ext::DownloadExternalUrl(*manager, first, Record()));
    EXPECT_TRUE(Ext::DownloadExternalUrl(*manager, second, Record()));
    EXPECT_EQ(calls, (std::vector<std::string>{first + " 4x3", second + " 6x1", first + " 4x3", second + " 6x1"}));
    EXPECT_EQ(CachedFileCount(), 2);
}

TEST_F(ExternalUrlTest, AnImageIsDownloadedThenAnsweredFromTheFileCacheThenFromMemory) {
    // Not beginning with "http": fetched from the storage base.
    EXPECT_FALSE(Ext::DownloadExternalUrl(*manager, "avatars/7.png", Record()));
    EXPECT_TRUE(calls.empty());
    RunQueue();
    EXPECT_EQ(calls, std::vector<std::string>{"avatars/7.png 4x3"});
    EXPECT_EQ(hits["/avatars/7.png"], 1);
    EXPECT_EQ(FileCache::Read(Local("avatars/7.png")), png);
    EXPECT_TRUE(Ext::IsExternalUrlPreloaded(*manager, "avatars/7.png"));

    // The second call decodes the cached file and calls back before returning true.
    EXPECT_TRUE(Ext::DownloadExternalUrl(*manager, "avatars/7.png", Record()));
    EXPECT_EQ(calls.size(), 2u);
    // The third is answered from memory: the file is not needed any more.
    FileCache::Delete(Local("avatars/7.png"));
    EXPECT_TRUE(Ext::DownloadExternalUrl(*manager, "avatars/7.png", Record()));
    EXPECT_EQ(calls.back(), "avatars/7.png 4x3");
    // Still one request, so neither the second nor the third call went to the server.
    EXPECT_EQ(hits["/avatars/7.png"], 1);

    // Released from memory and not on file: downloaded again.
    Ext::ReleaseExternalAsset(*manager, "avatars/7.png");
    EXPECT_FALSE(Ext::IsExternalUrlPreloaded(*manager, "avatars/7.png"));
    EXPECT_FALSE(Ext::DownloadExternalUrl(*manager, "avatars/7.png", Record()));
    RunQueue();
    EXPECT_EQ(hits["/avatars/7.png"], 2);
    // One callback for each of the four calls, whichever way it was answered.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(ExternalUrlTest, ACachedFileThatDecodesToThePlaceholderIsDeletedAndFetchedAgain) {
    const std::string local = Local(http.Url("/img/p.png"));
    // The bytes spell "not an image", so the file exists but cannot be decoded.
    FileCache::Write(local, Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    EXPECT_FALSE(Ext::DownloadExternalUrl(*manager, http.Url("/img/p.png"), Record()));
    // The bad file is gone before the download ends; otherwise a failed download would leave it to
    // be decoded again.
    EXPECT_FALSE(FileCache::Contains(local));
    EXPECT_EQ(LoggedWith("invalid texture detected, removing from cache " + local), 1);
    RunQueue();
    EXPECT_EQ(calls, std::vector<std::string>{http.Url("/img/p.png") + " 4x3"});
    // The download has put the real picture under the same cache path.
    EXPECT_EQ(FileCache::Read(local), png);
}

TEST_F(ExternalUrlTest, BytesComeFromTheFileCacheAndAnEmptyCachedFileIsFetchedAgain) {
    const std::string address = http.Url("/bytes/b1");
    const std::string b1 = Local(address), b2 = Local(http.Url("/bytes/b2"));
    // An empty file counts as not cached, although it exists.
    FileCache::Write(b1, Bytes{});
    std::vector<std::string> got;
    // Unlike the image callback, this one receives the local path and not the address; null bytes
    // mean that there is no content.
    const Ext::BytesCallback record = [&](const Bytes* bytes, const std::string& localPath) {
        got.push_back(localPath + " " + (bytes ? BytesText(*bytes) : "none"));
    };
    EXPECT_FALSE(Ext::DownloadBytesExternalUrl(*manager, address, record));
    EXPECT_FALSE(FileCache::Contains(b1));
    RunQueue();
    EXPECT_EQ(got, std::vector<std::string>{b1 + " bytes of b1"});
    EXPECT_TRUE(Ext::DownloadBytesExternalUrl(*manager, address, record));
    EXPECT_EQ(got.back(), b1 + " bytes of b1");
    // The one request is the first call's; the second was answered from the file.
    EXPECT_EQ(hits["/bytes/b1"], 1);

    // The file operation returns the local path at once; a cached file calls nothing back.
    int fileCalls = 0;
    // The three calls are a cached address, an empty one and a new one. Only the new one
    // downloads, so the counter ends at 1.
    EXPECT_EQ(Ext::DownloadAndCacheExternalFile(*manager, address, [&](const std::string&) { ++fileCalls; }), b1);
    EXPECT_EQ(Ext::DownloadAndCacheExternalFile(*manager, "", [&](const std::string&) { ++fileCalls; }), "");
    EXPECT_EQ(Ext::DownloadAndCacheExternalFile(*manager, http.Url("/bytes/b2"), [&](const std::string& path) {
                  ++fileCalls;
                  EXPECT_EQ(path, b2);
              }),
              b2);
    RunQueue();
    // A caller that waits for the callback on a cached file would wait for ever; the returned path
    // is its answer.
    EXPECT_EQ(fileCalls, 1);
    EXPECT_EQ(FileCache::Read(b2), (Bytes{'b', 'y', 't', 'e', 's', ' ', 'o', 'f', ' ', 'b', '2'}));
}

TEST_F(ExternalUrlTest, AnUnsafeDecodedPathIsNeitherReadNorWrittenButTheContentIsHandedOver) {
    // "u/..%2Fsecret.png" decodes to "/u/../secret.png": the cache must not take it for
    // "secret.png", which holds another image.
    const Bytes other = EngineTests::MakePng(2, 2);
    // A different picture (2x2) under the name the first path would reach if its ".." were
    // followed.
    FileCache::Write("secret.png", other);
    // After decoding, the three paths hold a parent step, a backslash and a zero byte. None of
    // them may become a file name.
    for (const std::string path : {"/u/..%2Fsecret.png", "/u/a%5Cb.png", "/u/a%00b.png"}) {
        SCOPED_TRACE(path);
        calls.clear();
        EXPECT_FALSE(Ext::DownloadExternalUrl(*manager, http.Url(path), Record()));
        RunQueue();
        // The picture is the server's 4x3 and not the planted 2x2, so the content came from the
        // request.
        EXPECT_EQ(calls, std::vector<std::string>{http.Url(path) + " 4x3"});
        // Nothing is kept for such an address, on file or in memory, so a later call has to
        // download again.
        EXPECT_FALSE(Ext::IsExternalUrlPreloaded(*manager, http.Url(path)));
        // This call can only hand over a file, so without a local path it returns an empty string.
        EXPECT_EQ(Ext::DownloadAndCacheExternalFile(*manager, http.Url(path), nullptr), "");
    }
    std::vector<std::string> got;
    EXPECT_FALSE(Ext::DownloadBytesExternalUrl(*manager, http.Url("/bytes/..%2Fsecret.png"),
                                               [&](const Bytes* bytes, const std::string&) { got.push_back(bytes ? BytesText(*bytes) : "none"); }));
    RunQueue();
    // The server saw the decoded path, so its text shows the ".." that the cache refused.
    EXPECT_EQ(got, std::vector<std::string>{"bytes of ../secret.png"});
    EXPECT_EQ(FileCache::Read("secret.png"), other);
    // Only the planted file is there, so none of the four downloads wrote anything.
    EXPECT_EQ(CachedFileCount(), 1);
}

TEST_F(ExternalUrlTest, AFailedDownloadCallsBackWithNoneAndLogsTheAddressWithoutItsQuery) {
    const std::string address = http.Url("/missing/a.png?token=s3cret");
    // The image call and the preload ask for the same address, which is why the download error is
    // logged twice and the preload error once.
    EXPECT_FALSE(Ext::DownloadExternalUrl(*manager, address, Record()));
    Ext::PreloadExternalUrl(*manager, address);
    RunQueue();
    // The caller gets its address back whole, with the query; only the log leaves it out.
    EXPECT_EQ(calls, std::vector<std::string>{address + " none"});
    EXPECT_EQ(LoggedWith("Failed downloading: " + http.Url("/missing/a.png") + " ...\nLocal save target: " + Local(address) + "\nError: HTTP 404"), 2);
    EXPECT_EQ(LoggedWith("PreloadExternalUrl for " + http.Url("/missing/a.png") + " failed !"), 1);
    // The local path in the message holds the key of the query and not its text, so it does not
    // give the token away.
    EXPECT_EQ(LoggedWith("s3cret"), 0);
    EXPECT_FALSE(FileCache::Contains(Local(address)));
    // No callback or no address: nothing happens.
    EXPECT_FALSE(Ext::DownloadExternalUrl(*manager, "", Record()));
    EXPECT_FALSE(Ext::DownloadExternalUrl(*manager, address, nullptr));
    // The empty address and the null callback both return false without queuing, so false alone
    // does not promise a callback.
    EXPECT_EQ(Ext::Downloader().CurrentDownload(), nullptr);
}

}  // namespace
