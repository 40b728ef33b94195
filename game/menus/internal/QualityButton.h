#pragma once
// What the settings' three quality buttons share: each stands for one level of the quality
// manager. Shown with its level in force, a button takes the image of the current choice;
// a click applies its level and goes back to the main window.

#include <cstdint>

#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Game::QualityButton {

inline constexpr const char* CurrentChoiceImage = "UI/Textures/SquareBlue2.psd";

void Activate(Framework::QuorWin::QRWElement* button, std::int32_t level);
void Choose(std::int32_t level);

}  // namespace Game::QualityButton
