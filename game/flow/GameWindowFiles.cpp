#include "game/flow/GameWindowFiles.h"

#include <memory>

#include "core/util/Any.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "game/flow/Main.h"

namespace Game {

using namespace Framework::QuorWin;

std::string GameWindowFiles::File::FileName() const {
    return path.substr(path.rfind('/') + 1) + Framework::UI::UIManager::UIExtension;
}

const std::vector<GameWindowFiles::File>& GameWindowFiles::Files() {
    static const std::vector<File> files{
        {"UI/MainMenu", Main::LoadingScreen},
        {"UI/PopUpChestOpening", "PopUpChestOpening"},
        {"UI/TrophyRoad", "TrophyRoad"},
        {"UI/CharactersMenu", "CharactersMenu"},
        {"UI/TransitionPanel", "Transition"},
        {"UI/Widgets", "Widgets"},
        {Main::DebugFile, Main::DebugScreen},
    };
    return files;
}

std::optional<std::vector<std::uint8_t>> GameWindowFiles::Layout(const File& file) {
    auto root = std::make_shared<QRWContainerModel>();
    root->Id = file.window;
    root->X = 0, root->Y = 0, root->Width = 1334, root->Height = 750;
    auto windows = std::make_shared<QRWWindowManager::WindowList>();
    windows->push_back(root);
    return Framework::Data::ProtobufSerializer().Write(Framework::Any::Shared(windows));
}

}  // namespace Game
