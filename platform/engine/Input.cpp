#include "platform/engine/Input.h"

#include <array>
#include <string>

#include "platform/base/Exception.h"

namespace Engine {

namespace {

struct Button {
    bool down = false;
    bool held = false;
    bool up = false;
};

struct InputState {
    std::vector<Touch> touches;
    Vector3 mouse;
    Button mouseButton;
    std::array<Button, 2> keys;
};

InputState& State() {
    static InputState state;
    return state;
}

const Button& Key(KeyCode key) { return State().keys[static_cast<std::size_t>(key)]; }

}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw Base::ArgumentOutOfRangeException("index", "Touch index " + std::to_string(index) + " is out of range.");
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches; }
void Input::SetTouches(const std::vector<Touch>& touches) { State().touches = touches; }

Vector3 Input::mousePosition() { return State().mouse; }
void Input::SetMousePosition(const Vector3& position) { State().mouse = position; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().mouseButton.down; }
bool Input::GetMouseButton(int button) { return button == 0 && State().mouseButton.held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().mouseButton.up; }
void Input::SetMouseButton(bool down, bool held, bool up) { State().mouseButton = {down, held, up}; }

bool Input::GetKeyDown(KeyCode key) { return Key(key).down; }
bool Input::GetKey(KeyCode key) { return Key(key).held; }
bool Input::GetKeyUp(KeyCode key) { return Key(key).up; }
void Input::SetKey(KeyCode key, bool down, bool held, bool up) {
    State().keys[static_cast<std::size_t>(key)] = {down, held, up};
}

void Input::Reset() { State() = InputState{}; }

}  // namespace Engine
