#pragma once
// The game's window files in the toolkit's layout file format (data/ui/<name>.protoqrw):
// the six that the start-up task "GameSystems" loads, the debug file "UI/DebugCalder" and
// "UI/Main" with the initialisation screen, which nothing loads at start; write-game-windows
// writes them. "UI/MainMenu", "UI/CharactersMenu", "UI/TransitionPanel" and "UI/Main" hold
// every window and element their scripts name, each scripted element with "@" + its class as
// its script text, and so does "UI/DebugCalder" for the debug windows; the others are, for
// now, one window with an empty root.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class GameWindowFiles {
public:
    struct File {
        // The asset path the game loads it by ("UI/MainMenu").
        std::string path;
        // The id of its window.
        std::string window;
        // The file's name in data/ui ("MainMenu.protoqrw").
        std::string FileName() const;
    };

    static const std::vector<File>& Files();
    // The file's bytes; none when the layout cannot be written.
    static std::optional<std::vector<std::uint8_t>> Layout(const File& file);
};

}  // namespace Game
