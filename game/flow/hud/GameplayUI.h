#pragma once
// The in-match panel's least form: the operations others call, each recording its call in
// Calls ("DisplayBigInfo All tokens are found 3", "UpdateInmatesCount 12"). Main thread only.

#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace Game {

class GameplayUI {
public:
    // The banner colours of the panel.
    Engine::Color inmateColor{1, 0.8f, 0.2f, 1};
    Engine::Color copColor{0.2f, 0.4f, 1, 1};

    // A big banner: the text, with or without a picture, for the seconds, in the colour.
    void DisplayBigInfo(const std::string& text, bool withPicture, float duration, Engine::Color colour);
    void UpdateInmatesCount(int count);
    void UpdateCopCount(int count);

    std::vector<std::string> Calls;
};

}  // namespace Game
