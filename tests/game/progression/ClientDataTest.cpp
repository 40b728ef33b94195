// The client data files: registered as engine resources under their paths; a file that does
// not read is logged with the file and the field and its resource stays absent.

#include "game/common/ClientData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/progression/CharacterData.h"
#include "platform/engine/Resources.h"
#include "tests/core/TempFolder.h"
#include "tests/game/progression/ProfileFixture.h"

namespace {

using Game::CharacterData;

class ClientDataTest : public ProgressionTests::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // ProfileTest::SetUp has already registered the real client files, so the characters asset
        // is taken out again. Otherwise a broken file could go unnoticed behind the asset loaded
        // earlier.
        Engine::Resources::Register(CharacterData::ResourcePath, nullptr);
        // Write() opens files inside this folder, and a file stream does not create missing
        // folders.
        std::filesystem::create_directories(data.In("client"));
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the folder is read. An existing file of that name is overwritten.
    void Write(const std::string& name, const std::string& text) { std::ofstream(data.In("client/" + name)) << text; }

    CoreTests::TempFolder data;
};

TEST_F(ClientDataTest, TheDefaultFilesRegisterTheirAssets) {
    // The result is the number of files registered, so adding or removing a client file means
    // changing this number.
    EXPECT_EQ(Game::ClientData::RegisterFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client"), 7);
    ASSERT_TRUE(CharacterData::Instance());
    EXPECT_EQ(CharacterData::Instance()->characters.size(), 9u);
    EXPECT_EQ(CharacterData::Instance()->name(), "CharacterData");
}

TEST_F(ClientDataTest, AFileThatDoesNotReadIsLoggedWithItsFieldAndItsResourceStaysAbsent) {
    // Each broken text is paired with a part of the message it must cause. The path in the message
    // leads to the exact place: the second entry of "characters" has the bad index, so the field
    // is characters[1].index.
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {"{ nope", "client/CharacterData.json: not JSON"},
        {R"({"defaultCharaKey": "A"})", "client/CharacterData.json: field '$class'"},
        {R"({"$class": "Characters"})", "no asset class 'Characters'"},
        {R"({"$class": "CharacterData", "coeffStats": 1})", "field 'coeffStats': unknown field"},
        {R"({"$class": "CharacterData", "characters": [{"key": "A"}, {"key": "B", "index": "one"}]})",
         "field 'characters[1].index': expected an integer, found a string"},
        {R"({"$class": "CharacterData", "cops": [{"baseStats": {"stats": {"moveSpeed": "fast"}}}]})",
         "field 'cops[0].baseStats.stats.moveSpeed': expected a number, found a string"},
        {R"({"$class": "CharacterData", "tokensCostByLevel": [1, 2.5]})", "field 'tokensCostByLevel[1]'"},
        {R"({"$class": "CharacterData", "tokensCostByLevel": [1, 3000000000]})", "integer out of range"},
    };
    for (const auto& c : cases) {
        Write("CharacterData.json", c.text);
        // A good file beside the broken one shows that one failure does not stop the folder: the
        // count is 1 and "Other" loads.
        Write("Other.json", R"({"$class": "CharacterData", "defaultCharaKey": "X"})");
        // Counted again for each row, since the log keeps the messages of the rows before.
        const int before = logger->Count(c.logged);
        EXPECT_EQ(Game::ClientData::RegisterFolder(data.In("client")), 1) << c.text;
        EXPECT_EQ(logger->Count(c.logged), before + 1) << c.text;
        // The whole asset stays absent, even where just one nested field is wrong and the rest
        // could be read.
        EXPECT_EQ(Engine::Resources::Load(CharacterData::ResourcePath, Engine::ObjectKind::Object), nullptr) << c.text;
        EXPECT_NE(Engine::Resources::Load("Other", Engine::ObjectKind::Object), nullptr) << c.text;
    }
    EXPECT_EQ(CharacterData::Instance(), nullptr);
}

}  // namespace
