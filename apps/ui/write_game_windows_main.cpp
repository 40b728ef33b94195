// write-game-windows FOLDER: writes the game's window files (data/ui/MainMenu.protoqrw and
// the others of Game::GameWindowFiles) into FOLDER.

#include <fstream>
#include <iostream>
#include <string>

#include "framework/ui/toolkit/ToolkitModule.h"
#include "game/flow/GameWindowFiles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write-game-windows FOLDER\n";
        return 2;
    }
    Framework::QuorWin::RegisterToolkitModule();
    for (const Game::GameWindowFiles::File& file : Game::GameWindowFiles::Files()) {
        const std::string path = std::string(argv[1]) + "/" + file.FileName();
        const auto bytes = Game::GameWindowFiles::Layout(file);
        std::ofstream out(path, std::ios::binary);
        if (!bytes || !out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()))) {
            std::cerr << "write-game-windows: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
