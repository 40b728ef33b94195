/*
 * Checks that the key-value store survives a fresh read from its file, that a save replaces the
 * file whole, and how damaged and unwritable files are met. The fixture works in a folder of its
 * own under the system's temporary directory and points the engine's persistent data path there.
 * Tests write through the static store, save, and then call Reload to look at what really reached
 * the disk.
 */
#include "platform/engine/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "tests/platform/engine/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;

class PreferencesTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fs::create_directories(folder);
        fs::create_directories(elsewhere);
        Reload();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The tests of one process share this root name, so a file left here would be read by the
        // next test.
        fs::remove_all(root);
    }
    static void UseFolder(const fs::path& path) { Engine::Application::SetPersistentDataPath(path.string()); }
    // The store as a new run would see it: read again from the file.
    void Reload() {
        UseFolder(elsewhere);
        // Called for its side effect, and the answer is dropped: the query makes the store load
        // while the path points elsewhere, so going back to the real folder counts as a change and
        // forces a new read.
        Preferences::HasKey("");
        UseFolder(folder);
    }
    // The process id keeps test programs running at the same time apart. The two paths below are
    // built from this one, so it has to be declared before them.
    const fs::path root = fs::temp_directory_path() / ("preferences-" + std::to_string(::getpid()));
    const fs::path folder = root / "persistent";
    const fs::path elsewhere = root / "elsewhere";
};

TEST_F(PreferencesTest, SavedValuesComeBackInANewRunAndUnsavedOnesDoNot) {
    Preferences::SetString("auth-prod-active-token", "{\"id\":\"p1\"}");
    Preferences::SetInt("count", -7);
    Preferences::SetString("gone", "x");
    Preferences::SetInt("kind", 1);
    // A key holds one type at a time: the text replaces the number, so GetInt falls back to its
    // default below.
    Preferences::SetString("kind", "now text");
    Preferences::SetString("empty", "");
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("unsaved", "lost");
    Reload();

    struct Case {
        std::string key;
        bool has;
        std::string text;
        int number;
    };
    // A missing key and a key of the other type both give the caller's default, \"dflt\" or 5. An
    // empty text counts as present and comes back as it is.
    const Case cases[] = {
        {"auth-prod-active-token", true, "{\"id\":\"p1\"}", 5},
        {"count", true, "dflt", -7},
        {"kind", true, "now text", 5},
        {"empty", true, "", 5},
        {"gone", false, "dflt", 5},
        {"unsaved", false, "dflt", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Preferences::HasKey(c.key), c.has);
        EXPECT_EQ(Preferences::GetString(c.key, "dflt"), c.text);
        EXPECT_EQ(Preferences::GetInt(c.key, 5), c.number);
    }
}

TEST_F(PreferencesTest, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
    Preferences::SetString("a", "1");
    ASSERT_TRUE(Preferences::Save());
    // The key is already in the saved file, so a save that merged into the old content would bring
    // it back.
    Preferences::DeleteKey("a");
    Preferences::SetString("b", "2");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::FilePath(), (folder / "Preferences.json").string());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Preferences.json"});
    Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetString("b"), "2");
}

TEST_F(PreferencesTest, ADamagedFileIsAnEmptyStoreAndAnUnwritableOneFailsTheSave) {
    // The text breaks off inside an object. The unnamed stream is destroyed at the end of the
    // statement, which closes the file before Reload reads it.
    std::ofstream(folder / "Preferences.json") << "{\"ints\": {\"a\": ";
    // Emptied first, so that a record found afterwards comes from loading the damaged file.
    Engine::Debug::console().ClearRecords();
    Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Engine::Debug::console().Records().empty());
    // A file where the folder should be: nothing can be written.
    std::ofstream(root / "blocked") << "file";
    UseFolder(root / "blocked");
    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Preferences::Save());
}

}  // namespace
