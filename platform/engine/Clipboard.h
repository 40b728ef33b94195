#pragma once
// The device clipboard: one text, shared by the whole process. Any thread.
//
//   Engine::Clipboard::SetText("copied");

#include <string>

namespace Engine {

class Clipboard {
public:
    static std::string Text();
    static void SetText(std::string value);
};

}  // namespace Engine
