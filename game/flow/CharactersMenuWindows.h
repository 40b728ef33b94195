#pragma once
// The windows of the window file "UI/CharactersMenu": the characters carousel
// "CharactersMenu", the card model "CharacterObject" it makes one of per character, and the
// stats window "CharacterStats".

#include <memory>
#include <vector>

#include "framework/ui/toolkit/model/QRWContainerModel.h"

namespace Game {

std::vector<std::shared_ptr<Framework::QuorWin::QRWContainerModel>> CharactersMenuWindows();

}  // namespace Game
