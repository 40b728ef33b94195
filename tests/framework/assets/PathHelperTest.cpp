/*
 * Checks how an asset id becomes an origin and a source, using real files in the two temporary
 * folders. An id is looked for in the persistent folder, then the streaming folder, and otherwise
 * counts as a resource, unless it names a bundle. The last tests change the platform, which
 * changes how the streaming folder is asked: by request on Android, by a packed file list on the
 * web player.
 */
#include <gtest/gtest.h>

#include "framework/assets/PathHelper.h"
#include "tests/framework/assets/AssetsFixture.h"
#include "tests/platform/engine/LocalHttpServer.h"

namespace AssetsTests {
namespace {

class PathHelperTest : public AssetsTest {};

TEST_F(PathHelperTest, IdsResolveToTheirPlaceAndSource) {
    // The same id in both folders, with different text, sets up the case where two places could
    // answer.
    Write(persistent, "Data/both.txt", "p");
    Write(streaming, "Data/both.txt", "s");
    Write(streaming, "Data/packed.txt", "s");
    // A bundle id is cut at the first '#' after the bundle name: "a.bdlpack#b.bdlpack#c.txt" gives
    // bundle "a.bdlpack" and source "b.bdlpack#c.txt". Without a '#', "packs/x.bdlpack" is an
    // ordinary id, and being in neither folder it falls to Resources.
    struct Case {
        std::string id;
        AssetOrigin origin;
        std::string source;
        std::string extension;
        std::optional<std::string> bundle;
    } cases[] = {
        // The persistent copy wins; a rooted folder gives four slashes.
        {"Data/both.txt", AssetOrigin::PersistentDataPath, "file:///" + persistent + "/Data/both.txt", ".txt", {}},
        {"Data/packed.txt", AssetOrigin::StreamingAssets, "file:///" + streaming + "/Data/packed.txt", ".txt", {}},
        {"UI/Icons/a.png", AssetOrigin::Resources, "UI/Icons/a.png", ".png", {}},
        {"packs/ui.bdlpack#icons/a.png", AssetOrigin::AssetBundle, "icons/a.png", ".png", "packs/ui.bdlpack"},
        {"a.bdlpack#b.bdlpack#c.txt", AssetOrigin::AssetBundle, "b.bdlpack#c.txt", ".txt", "a.bdlpack"},
        {"a.bdlpack#", AssetOrigin::AssetBundle, "", "", "a.bdlpack"},
        {"packs/x.bdlpack", AssetOrigin::Resources, "packs/x.bdlpack", ".bdlpack", {}},
    };
    for (const Case& c : cases) {
        const auto entry = PathHelper::GetPathInfo(c.id);
        EXPECT_EQ(entry->Origin(), c.origin) << c.id;
        EXPECT_EQ(entry->Source(), c.source) << c.id;
        EXPECT_EQ(entry->Extension(), c.extension) << c.id;
        EXPECT_EQ(entry->BundleName(), c.bundle) << c.id;
        EXPECT_TRUE(entry->HasChanged()) << c.id;
        // Resolving an id gives only the bundle's name; no bundle is attached yet.
        EXPECT_EQ(entry->Bundle(), nullptr) << c.id;
    }
    EXPECT_TRUE(PathHelper::GetFullAssetPath("Data/both.txt", AssetOrigin::PersistentDataPath).starts_with("file:////"));
}

TEST_F(PathHelperTest, ProtocolHelpersAndJoins) {
    struct Case {
        std::string got, expected;
    } cases[] = {
        {PathHelper::AddFileProtocol("/a/b.txt"), "file:///a/b.txt"},
        {PathHelper::AddFileProtocol("//a"), "file:////a"},
        {PathHelper::CleanPath("file:////abs/a.txt"), "/abs/a.txt"},
        {PathHelper::CleanPath("file://host/a.txt"), "file://host/a.txt"},
        {PathHelper::CleanPath("http://x/a"), "http://x/a"},
        {PathHelper::GetAssetPath("a/b.txt", AssetOrigin::StreamingAssets), streaming + "/a/b.txt"},
        {PathHelper::GetAssetPath("/abs/b.txt", AssetOrigin::PersistentDataPath), "/abs/b.txt"},
        {PathHelper::GetAssetPath("a/b.txt", AssetOrigin::Resources), "a/b.txt"},
        {PathHelper::GetAssetPath(AssetOrigin::AssetBundle), ""},
        {PathHelper::GetFullAssetPath("a.png", AssetOrigin::AssetBundle), "a.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    auto split = PathHelper::GetAssetBundlePath("p/q.bdlpack#r/s.png");
    ASSERT_TRUE(split);
    EXPECT_EQ(split->first, "p/q.bdlpack");
    EXPECT_EQ(split->second, "r/s.png");
    // Without a '#' there is no pair at all, not a pair with an empty second part.
    EXPECT_FALSE(PathHelper::GetAssetBundlePath("p/q.bdlpack"));
}

TEST_F(PathHelperTest, RepointingAndTextForm) {
    AssetPath entry("Data/a.txt");
    // Cleared first, so that the check below can tell whether the update sets it again.
    entry.SetHasChanged(false);
    // No file was written for this id: the update takes the given origin without looking on disk.
    PathHelper::UpdatePathInfo("Data/a.txt", AssetOrigin::PersistentDataPath, entry);
    EXPECT_EQ(entry.Source(), "file:///" + persistent + "/Data/a.txt");
    EXPECT_FALSE(entry.HasChanged());
    // The bundle id outweighs the origin passed in, so the entry becomes AssetBundle and not
    // StreamingAssets.
    PathHelper::UpdatePathInfo("p.bdlpack#a.txt", AssetOrigin::StreamingAssets, entry);
    EXPECT_EQ(entry.Origin(), AssetOrigin::AssetBundle);
    EXPECT_EQ(entry.Source(), "a.txt");
    // The entry keeps the id it was made with; only path, origin and parent follow the update.
    EXPECT_EQ(entry.ToString(), "Id : Data/a.txt / Path : a.txt Origin : AssetBundle / Parent : p.bdlpack");
    // An empty source leaves the extension of the last one in place.
    entry.SetSource("");
    EXPECT_EQ(entry.Extension(), ".txt");
}

TEST_F(PathHelperTest, EscapeUrlCodesOnlyTheTableCharacters) {
    // Each coded letter becomes one single-byte code, not its UTF-8 bytes: "é" is two bytes here
    // but gives "%E9". Signs such as "×" and "«" stay, and so do spaces and "%", so an existing
    // "%20" is not coded twice.
    struct Case {
        std::string url, escaped;
    } cases[] = {
        {"é Ž×ø", "%E9 %8E×ø"},
        {"žŸ", "%9E%9F"},
        {"¡ª«¿", "%A1%AA«¿"},
        {"ÀÖ×ØÙ", "%C0%D6×Ø%D9"},
        {"ö÷øùÿ", "%F6÷ø%F9%FF"},
        {"a b%20?&\xC2\xA0€", "a b%20?&\xC2\xA0€"},
    };
    for (const Case& c : cases) EXPECT_EQ(PathHelper::EscapeURL(c.url), c.escaped) << c.url;
}

TEST_F(PathHelperTest, AndroidAsksTheStreamingFolderByRequest) {
    EngineTests::LocalHttpServer http;
    http.server.Get("/packed/Data/a.txt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("a", "text/plain");
    });
    http.Start();
    UsePlatform(Engine::RuntimePlatform::Android);
    Engine::Application::SetStreamingAssetsPath(http.Url("/packed"));

    const auto found = PathHelper::GetPathInfo("Data/a.txt");
    EXPECT_EQ(found->Origin(), AssetOrigin::StreamingAssets);
    EXPECT_EQ(found->Source(), http.Url("/packed/Data/a.txt"));
    // The server has no route for this path and answers 404, which sends the id on to Resources.
    EXPECT_EQ(PathHelper::GetPathInfo("Data/none.txt")->Origin(), AssetOrigin::Resources);
}

TEST_F(PathHelperTest, WebPlayerUsesThePackedFileList) {
    // Both files are on disk but one is listed, so the checks show that the list decides and not
    // the disk.
    Write(streaming, "Data/listed.txt", "x");
    Write(streaming, "Data/unlisted.txt", "x");
    Write(streaming, "fileList.txt", "Data/listed.txt\n");
    UsePlatform(Engine::RuntimePlatform::WebPlayer);
    EXPECT_FALSE(PathHelper::FileExistAtPath("Data/listed.txt", AssetOrigin::StreamingAssets));  // list not read yet
    updater->StartCoroutine(manager->RegisterStreamingAssetContent());
    // One frame is enough for the routine to read the list.
    Frame();
    EXPECT_TRUE(PathHelper::FileExistAtPath("Data/listed.txt", AssetOrigin::StreamingAssets));
    EXPECT_FALSE(PathHelper::FileExistAtPath("Data/unlisted.txt", AssetOrigin::StreamingAssets));
    // On the web player the streaming folder is a URL: no protocol is put in front.
    EXPECT_EQ(PathHelper::GetFullAssetPath("Data/listed.txt", AssetOrigin::StreamingAssets), streaming + "/Data/listed.txt");
}

}  // namespace
}  // namespace AssetsTests
