// The game's window files in data/ui are what the code writes, and each holds its window.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "game/flow/GameWindowFiles.h"
#include "platform/engine/Runtime.h"

namespace {

using Game::GameWindowFiles;

// A file that can't be opened gives an empty vector instead of an error, so a missing layout shows
// up below as a byte mismatch. Binary mode keeps line endings from being translated, since the
// comparison is byte for byte.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameWindowFilesTest, TheFilesOfDataUiAreTheWrittenLayoutsEachWithItsWindow) {
    Framework::QuorWin::RegisterToolkitModule();
    Engine::Runtime::Reset();
    Framework::QuorWin::QRWWindowManager* manager = Framework::QuorWin::QRWWindowManager::Instantiate();
    std::vector<std::string> names;
    for (const GameWindowFiles::File& file : GameWindowFiles::Files()) {
        names.push_back(file.FileName());
        const auto bytes = GameWindowFiles::Layout(file);
        // An assertion, not an expectation, because the lines below dereference the optional.
        ASSERT_TRUE(bytes.has_value()) << file.path;
        EXPECT_EQ(ReadFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/ui/" + file.FileName()), *bytes)
            << file.FileName() << " differs from what write-game-windows writes";
        // The manager gets the freshly written bytes, not those on disk; the equality check above
        // is what ties the result to the file in data/ui.
        manager->RegisterWindow(*bytes, file.path);
        EXPECT_TRUE(manager->HasModel(file.window)) << file.path;
    }
    // Vector equality checks order as well as content, so adding, removing or reordering an entry
    // in Files() means changing this list too.
    EXPECT_EQ(names, (std::vector<std::string>{"MainMenu.protoqrw", "PopUpChestOpening.protoqrw", "TrophyRoad.protoqrw",
                                               "CharactersMenu.protoqrw", "TransitionPanel.protoqrw", "Widgets.protoqrw",
                                               "DebugCalder.protoqrw", "Main.protoqrw"}));
    Framework::QuorWin::QRWWindowManager::Release();
    Engine::Runtime::Reset();
}

}  // namespace
