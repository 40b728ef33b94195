// write-game-windows FOLDER: writes the game's window files (data/ui/MainMenu.protoqrw and
// the others of Game::GameWindowFiles) into FOLDER.

#include "apps/writers/WriterProgram.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "game/flow/GameWindowFiles.h"

int main(int argc, char** argv) {
    const WriterApp::WriterUsage usage{"write-game-windows", "FOLDER",
                                       "  Writes the game's window files (MainMenu.protoqrw and the others of data/ui/)\n"
                                       "  into the folder FOLDER, which must exist.\n"};
    // The callback answers the path of the first file that failed, or nothing once all are
    // written.
    return WriterApp::RunWriter(usage, argc, argv, [](const std::string& folder) -> std::optional<std::string> {
        // Registered once, before the loop asks for any layout.
        Framework::QuorWin::RegisterToolkitModule();
        for (const Game::GameWindowFiles::File& file : Game::GameWindowFiles::Files()) {
            const std::string path = folder + "/" + file.FileName();
            // A failure stops the loop: files written earlier stay in the folder and later ones
            // are not tried.
            if (!WriterApp::WriteBytes(path, Game::GameWindowFiles::Layout(file))) return path;
        }
        return std::nullopt;
    });
}
