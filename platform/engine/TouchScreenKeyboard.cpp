/*
 * Keeps one process-wide record of the hide-input switch and the keyboard last opened. Open fills
 * a new keyboard and stores it there, current shares ownership of it, and Reset puts both back to
 * their defaults.
 */
#include "platform/engine/TouchScreenKeyboard.h"

namespace Engine {

namespace {

struct KeyboardState {
    bool hideInput = false;
    std::shared_ptr<TouchScreenKeyboard> current;
};

KeyboardState& SharedKeyboardState() {
    static KeyboardState state;
    return state;
}

}  // namespace

bool TouchScreenKeyboard::hideInput() { return SharedKeyboardState().hideInput; }
void TouchScreenKeyboard::SetHideInput(bool value) { SharedKeyboardState().hideInput = value; }

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type,
                                                               bool autocorrection, bool multiline) {
    auto keyboard = std::make_shared<TouchScreenKeyboard>();
    keyboard->_text = std::move(text);
    keyboard->_type = type;
    keyboard->_autocorrection = autocorrection;
    keyboard->_multiline = multiline;
    // Drops only this record's share of the earlier keyboard: a caller still holding it keeps a
    // valid object with its status unchanged.
    SharedKeyboardState().current = keyboard;
    return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::current() { return SharedKeyboardState().current; }
void TouchScreenKeyboard::Reset() { SharedKeyboardState() = KeyboardState{}; }

}  // namespace Engine
