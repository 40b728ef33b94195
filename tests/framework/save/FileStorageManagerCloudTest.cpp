/*
 * Checks the path of save files to and from the cloud: which files belong to it, how they are read
 * raw or decoded, how downloads become objects and how those objects replace the data of live
 * storages. The declared test classes set up the cases, and their order of registration matters to
 * the expected file list. The reading and decoding routines handle one file per frame and start on
 * the first inside StartCoroutine, so the tests step frames to see each result. Decoding gathers a
 * whole download before anything is applied, which is what lets one damaged file stop all of it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/TypeRegistry.h"
#include "framework/assets/download/CompressionHelper.h"
#include "framework/save/CloudSaveService.h"
#include "framework/save/FileStorageFactory.h"
#include "framework/save/FileStorageManager.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveObject.h"
#include "tests/framework/save/MemoryStorage.h"
#include "tests/framework/save/SaveManagerFixture.h"

namespace {

using namespace Framework;
using namespace Framework::Save;
using Bytes = std::vector<std::uint8_t>;

class Hero : public SaveObject {
public:
    int Level() { return GetProperty<int>("Level"); }
    void SetLevel(int v) { SetProperty("Level", v); }
    static void Reflect(TypeBuilder<Hero>& t) {
        t.Name("CloudFileTests", "Hero").Base<SaveObject>().Constructor<>();
        t.Property("Level", &Hero::Level, &Hero::SetLevel);
        t.TypeAttribute(DeclareStorage<Hero>("Hero", "Hero.dat"));
    }
};
// Listed before Hero under the same file: Hero takes its place.
class OldHero : public SaveObject {
public:
    static void Reflect(TypeBuilder<OldHero>& t) {
        t.Name("CloudFileTests", "OldHero").Base<SaveObject>().Constructor<>();
        t.TypeAttribute(DeclareStorage<OldHero>("OldHero", "Hero.dat"));
    }
};
// The last of its declarations counts.
class Ads : public SaveObject {
public:
    static void Reflect(TypeBuilder<Ads>& t) {
        t.Name("CloudFileTests", "Ads").Base<SaveObject>().Constructor<>();
        t.TypeAttribute(DeclareStorage<Ads>("AdsOld", "AdsOld.dat"));
        t.TypeAttribute(DeclareStorage<Ads>("Ads", "Ads.dat", SaveFrequency::Seconds, 1));
    }
};
// Has a declared file that no test puts on disk, which makes it the missing file of the raw
// reading.
class Mail : public SaveObject {
public:
    static void Reflect(TypeBuilder<Mail>& t) {
        t.Name("CloudFileTests", "Mail").Base<SaveObject>().Constructor<>();
        t.TypeAttribute(DeclareStorage<Mail>("Mail", "Mail.dat"));
    }
};
// The last argument of its declaration is false, which keeps it out of the cloud-saved files; the
// applying test uses it as the storage that must not change.
class Coins : public SaveObject {
public:
    static void Reflect(TypeBuilder<Coins>& t) {
        t.Name("CloudFileTests", "Coins").Base<SaveObject>().Constructor<>();
        t.TypeAttribute(DeclareStorage<Coins>("Coins", "Coins.dat", SaveFrequency::Frame, 0, false));
    }
};

Bytes Gzip(const std::string& text) {
    return Download::CompressionHelper::GZipCompress(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

class CloudFilesTest : public SaveTests::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // The type registry outlives a single test, so the static lets the types be added once per
        // process. OldHero goes in before Hero because the file list test relies on the later
        // class taking over "Hero.dat".
        static const bool registered = [] {
            Module& m = SaveTests::AddTestModule("CloudFileTests");
            AddType<OldHero>(m);
            AddType<Hero>(m);
            AddType<Ads>(m);
            AddType<Mail>(m);
            AddType<Coins>(m);
            return true;
        }();
        (void)registered;
        // Comes after the registration, so that the module already holds its types when the
        // detector is set up for it.
        FreshDetector({"CloudFileTests"});
        std::filesystem::create_directories(folder);
    }
    void WriteFile(const std::string& name, const Bytes& bytes) {
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadFile(const std::string& name) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // A hero saved as this device saves it.
    Bytes SavedHero(int level, bool protect) {
        auto hero = std::make_shared<Hero>();
        hero->SetLevel(level);
        // Leaves "Hero.dat" in the save folder as well as returning its bytes; a second call
        // replaces the file, while bytes returned earlier stay as they were.
        WriteSaveFile("Hero", protect, hero);
        return ReadFile("Hero.dat");
    }
    // Gives -1 when the value holds no Hero, a level no test uses, so a failed decoding cannot
    // pass for a real one.
    static int LevelOf(const Any& data) {
        Hero* hero = data.TryGet<Hero>();
        return hero ? hero->Level() : -1;
    }
};

TEST_F(CloudFilesTest, TheCloudSavedFilesFollowTheDetectorOrderAndEachClassLastDeclaration) {
    const FileStorageManager::SavedTypes& types = FileStorageManager::savedTypes();
    // Five classes come down to three files: Hero stands in for OldHero, Ads counts once under its
    // last declaration, and Coins is left out.
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].first, "Hero.dat");
    EXPECT_EQ(types[0].second, TypeOf<Hero>());
    EXPECT_EQ(types[1].first, "Ads.dat");
    EXPECT_EQ(types[2].first, "Mail.dat");
    EXPECT_EQ(FileStorageManager::saveFolderFullPath(), folder);
}

TEST_F(CloudFilesTest, RawReadingTakesOneFilePerFrameKeyedByBareNamesAndSkipsEmptyAndMissingFiles) {
    WriteFile("Hero.dat", {1, 2, 3});
    WriteFile("Ads.dat", {});
    std::map<std::string, Bytes> out;
    // The routine runs up to its first yield inside this call, so "Hero.dat" is already there
    // before any frame. The next frame takes the empty "Ads.dat" and the one after it the missing
    // "Mail.dat"; both are logged and neither gets an entry.
    probe->StartCoroutine(FileStorageManager::GetAllSaveDataRaw(out));
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(out["Hero.dat"], (Bytes{1, 2, 3}));
    EXPECT_EQ(LoggedWith("Skipping a"), 0);
    Frame();
    EXPECT_EQ(LoggedWith("Skipping a " + folder + "/Ads.dat for upload because it had 0 length"), 1);
    EXPECT_EQ(LoggedWith("Exception reading"), 0);
    Frame();
    EXPECT_EQ(LoggedWith("Exception reading: " + folder + "/Mail.dat"), 1);
    Frames(2);
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(CloudFilesTest, TheFilesAreReadFromTheSaveFolderOfTheCurrentPersistentFolder) {
    WriteFile("Hero.dat", {1, 2, 3});
    EXPECT_EQ(FileStorageManager::saveFolderFullPath(), folder);
    // A later start of the framework in this process, with a persistent folder of its own.
    const Base::TemporaryFolder other("cellblock-cloud-");
    ASSERT_FALSE(other.Path().empty());
    Engine::Application::SetPersistentDataPath(other.Path());
    const std::string otherFolder = other.Path() + "/game_save";
    std::filesystem::create_directories(otherFolder);
    // A single byte of 4 tells this file from the 1, 2, 3 in the first folder, so the result shows
    // which folder was read.
    std::ofstream(otherFolder + "/Hero.dat", std::ios::binary) << '\x04';
    EXPECT_EQ(FileStorageManager::saveFolderFullPath(), otherFolder);
    std::map<std::string, Bytes> out;
    probe->StartCoroutine(FileStorageManager::GetAllSaveDataRaw(out));
    EXPECT_EQ(out["Hero.dat"], (Bytes{4}));
    // Lets the routine run out while the other folder is still the current one; after that the
    // path goes back to the fixture's root, before the temporary folder is destroyed at the end of
    // the test.
    Frames(3);
    Engine::Application::SetPersistentDataPath(root);
}

TEST_F(CloudFilesTest, ContentReadingDecodesEachSaveFileAndCanGzipIt) {
    SavedHero(4, true);
    std::map<std::string, std::string> contents;
    std::map<std::string, Bytes> compressed;
    probe->StartCoroutine(FileStorageManager::GetAllSaveData(contents));
    probe->StartCoroutine(FileStorageManager::GetAllSaveDataCompressed(compressed));
    Frames(3);
    ASSERT_EQ(contents.size(), 1u);
    // What comes back is the list of objects from inside the record, already decrypted, and not
    // the record around it.
    EXPECT_NE(contents["Hero.dat"].find("\"Level\":4"), std::string::npos) << contents["Hero.dat"];
    const Bytes unzipped = Download::CompressionHelper::GZipDecompress(compressed["Hero.dat"]);
    EXPECT_EQ(std::string(unzipped.begin(), unzipped.end()), contents["Hero.dat"]);
}

TEST_F(CloudFilesTest, DownloadsDecodeAsGzipOrAsThisDeviceSaveFiles) {
    const Bytes protectedFile = SavedHero(6, true);
    // This save overwrites the protected "Hero.dat" on disk, but protectedFile keeps its own copy
    // of the bytes. The unprotected form is used because its text can be searched and changed.
    Bytes tampered = SavedHero(2, false);
    const std::string text(tampered.begin(), tampered.end());
    // The content is a JSON text held as a string inside the record's JSON, so its quotes are
    // escaped. The pattern is 11 characters long, which puts the digit at offset 10; turning the 2
    // into a 9 leaves valid JSON whose digest no longer matches.
    const std::size_t level = text.find("\\\"Level\\\":2");
    ASSERT_NE(level, std::string::npos) << text;
    tampered[level + 10] = '9';

    const int before = static_cast<int>(logger->Messages().size());
    // The three entries take different ways: gzip of a list, the device's own protected form, and
    // a file name that no class declares. The last gives an empty value at its place in the
    // results rather than shortening them.
    const std::vector<Any> results = FileStorageManager::DecompressSaveData({
        {"down/Hero.dat", Gzip(R"([{"Level":3},{"Level":8}])")},
        {"Hero.dat", protectedFile},
        {"x/Other.dat", Gzip("[{}]")},
    });
    ASSERT_EQ(results.size(), 3u);
    // In the map's order: "Hero.dat", "down/Hero.dat", "x/Other.dat".
    EXPECT_EQ(LevelOf(results[0]), 6);
    EXPECT_EQ(LevelOf(results[1]), 3);  // the first object only
    EXPECT_FALSE(results[2].HasValue());
    EXPECT_EQ(LoggedWith("retro-compatibility triggered for file Hero.dat"), 1);
    EXPECT_EQ(LoggedWith("CloudSave Deserialization"), 0);
    // The one new message is the one about the older form, so the unknown "x/Other.dat" is passed
    // over without a word.
    EXPECT_EQ(static_cast<int>(logger->Messages().size()), before + 1);

    // A digest that does not match, a text that is not JSON and an empty list give nothing;
    // only the first two are deserialisation failures.
    const std::vector<Any> bad = FileStorageManager::DecompressSaveData({
        {"Hero.dat", tampered},
        {"Ads.dat", Gzip("not json")},
        {"Mail.dat", Gzip("[]")},
    });
    for (const Any& result : bad) EXPECT_FALSE(result.HasValue());
    EXPECT_EQ(LoggedWith("CloudSave Deserialization: Processing Hero.dat with type CloudFileTests.Hero"), 1);
    EXPECT_EQ(LoggedWith("CloudSave Deserialization: Processing Ads.dat with type CloudFileTests.Ads"), 1);
    EXPECT_EQ(LoggedWith("Processing Mail.dat"), 0);
    EXPECT_EQ(LoggedWith("holds no object"), 1);
}

TEST_F(CloudFilesTest, TheDecodingRoutineAppendsOneDecodedFilePerFrame) {
    const std::map<std::string, Bytes> raw = {
        {"Ads.dat", Gzip("[{}]")},
        {"Hero.dat", Gzip(R"([{"Level":5}])")},
        {"Other.dat", Gzip("[{}]")},
    };
    std::vector<Any> objects;
    // Ads comes first in the map and is decoded within this call, Hero on the next frame.
    // "Other.dat" belongs to no class, so this form appends nothing for it, unlike the form above
    // that returns a list.
    probe->StartCoroutine(FileStorageManager::DecompressSaveData(raw, &objects));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_TRUE(objects[0].TryGet<Ads>());
    Frame();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(LevelOf(objects[1]), 5);
    Frames(2);
    EXPECT_EQ(objects.size(), 2u);
}

TEST_F(CloudFilesTest, ApplyingReplacesOnlyTheCloudSavedStoragesAndADamagedDownloadAppliesNothing) {
    SaveManager& manager = SaveManager::Instance();
    // The manager takes over the storage and hands back a plain pointer; the test uses that
    // pointer while the manager still holds it.
    LocalStorage* heroes = manager.AddLocalStorage(std::make_unique<SaveTests::MemoryStorage>("Hero", TypeOf<Hero>()));
    LocalStorage* coins = manager.AddLocalStorage(std::make_unique<SaveTests::MemoryStorage>("Coins", TypeOf<Coins>()));
    heroes->Enable();
    coins->Enable();
    auto oldHero = std::make_shared<Hero>();
    oldHero->SetLevel(1);
    heroes->Push(Any(oldHero));
    coins->Push(Any(std::make_shared<Coins>()));
    ASSERT_EQ(coins->GetData().size(), 1u);
    auto decode = [&](const std::map<std::string, Bytes>& raw) {
        std::vector<Any> objects;
        probe->StartCoroutine(CloudSaveService::DeserializeSaveData(raw, objects));
        // One frame per file and one more lets the routine finish before its results are returned;
        // until then it writes into the local list.
        Frames(static_cast<int>(raw.size()) + 1);
        return objects;
    };

    // One cloud-saved file that does not decode: nothing is applied.
    const std::vector<Any> damaged = decode({{"Hero.dat", Gzip(R"([{"Level":5}])")}, {"Ads.dat", Gzip("not json")}});
    EXPECT_TRUE(damaged.empty());
    EXPECT_FALSE(CloudSaveService::ApplySaveData(damaged));
    ASSERT_EQ(heroes->GetData().size(), 1u);
    EXPECT_EQ(LevelOf(heroes->GetData()[0]), 1);

    // A download that decompresses beyond the cap is refused by name; nothing is applied.
    {
        // Reads the cap when it is created, so it has to be declared before the cap is lowered.
        // Its destructor restores the cap even when a failed ASSERT leaves the test early;
        // otherwise later tests would run with 16 bytes.
        struct Restore {
            std::size_t cap = Download::CompressionHelper::MaxDecompressedBytes;
            ~Restore() { Download::CompressionHelper::MaxDecompressedBytes = cap; }
        } restore;
        Download::CompressionHelper::MaxDecompressedBytes = 16;
        // The text is 25 bytes long, over the cap of 16. A refusal for size is final: the data is
        // not tried again as a device save file.
        const std::vector<Any> large = decode({{"Hero.dat", Gzip(R"([{"Level":5},{"Level":6}])")}});
        EXPECT_TRUE(large.empty());
        EXPECT_EQ(LoggedWith("The gzip data holds more than 16 bytes"), 1);
        EXPECT_EQ(LoggedWith("retro-compatibility triggered"), 0);
        EXPECT_FALSE(CloudSaveService::ApplySaveData(large));
        ASSERT_EQ(heroes->GetData().size(), 1u);
        EXPECT_EQ(LevelOf(heroes->GetData()[0]), 1);
    }

    // A file of no cloud-saved storage is left out; the cloud-saved storage is replaced
    // whole and the others stay.
    const std::vector<Any> good = decode({{"Hero.dat", Gzip(R"([{"Level":5}])")}, {"Other.dat", Gzip("[{}]")}});
    ASSERT_EQ(good.size(), 1u);
    EXPECT_TRUE(CloudSaveService::ApplySaveData(good));
    ASSERT_EQ(heroes->GetData().size(), 1u);
    EXPECT_EQ(LevelOf(heroes->GetData()[0]), 5);
    EXPECT_EQ(coins->GetData().size(), 1u);
    EXPECT_TRUE(manager.CanSaveLocally());
}

}  // namespace
