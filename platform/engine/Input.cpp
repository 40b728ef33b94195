/*
 * Holds one shared input state that the setters write and the getters read back unchanged. Nothing
 * here derives one value from another or advances a frame: down, held and up are stored exactly as
 * given, so whoever feeds the input must also clear them. Names of axes and buttons are added on
 * first write, while reading an unknown name adds nothing.
 */
#include "platform/engine/Input.h"

#include <array>
#include <functional>
#include <map>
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
    // One slot per KeyCode, indexed by the enumerator's value; a fourth key needs a larger array
    // here.
    std::array<Button, 3> keys;
    // Looked up by string_view (std::less<>), so a read allocates nothing.
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, bool, std::less<>> buttons;
};

// The value stored under the name, created (with the default value) on first write.
template <class Value>
Value& Entry(std::map<std::string, Value, std::less<>>& entries, std::string_view name) {
    // Searching by view first means a std::string is built only for a new name; setting a known
    // axis each frame reuses its entry.
    auto it = entries.find(name);
    if (it == entries.end()) it = entries.emplace(std::string(name), Value{}).first;
    return it->second;
}

InputState& SharedInputState() {
    static InputState state;
    return state;
}

// The index is not checked, so the key must be one of the declared enumerators.
const Button& Key(KeyCode key) { return SharedInputState().keys[static_cast<std::size_t>(key)]; }

}  // namespace

int Input::touchCount() { return static_cast<int>(SharedInputState().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = SharedInputState().touches;
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    // With two touches, 0 and 1 pass and 2 throws.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw Base::ArgumentOutOfRangeException("index", "Touch index " + std::to_string(index) + " is out of range.");
    return touches[static_cast<std::size_t>(index)];
}

// Returns a reference to the shared list, so a later SetTouches or Reset changes what the caller
// sees; keep a copy to compare frames.
const std::vector<Touch>& Input::touches() { return SharedInputState().touches; }
void Input::SetTouches(const std::vector<Touch>& touches) { SharedInputState().touches = touches; }

Vector3 Input::mousePosition() { return SharedInputState().mouse; }
void Input::SetMousePosition(const Vector3& position) { SharedInputState().mouse = position; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && SharedInputState().mouseButton.down; }
bool Input::GetMouseButton(int button) { return button == 0 && SharedInputState().mouseButton.held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && SharedInputState().mouseButton.up; }
void Input::SetMouseButton(bool down, bool held, bool up) { SharedInputState().mouseButton = {down, held, up}; }

bool Input::GetKeyDown(KeyCode key) { return Key(key).down; }
bool Input::GetKey(KeyCode key) { return Key(key).held; }
bool Input::GetKeyUp(KeyCode key) { return Key(key).up; }
void Input::SetKey(KeyCode key, bool down, bool held, bool up) {
    SharedInputState().keys[static_cast<std::size_t>(key)] = {down, held, up};
}

float Input::GetAxis(std::string_view name) {
    const auto& axes = SharedInputState().axes;
    const auto it = axes.find(name);
    return it != axes.end() ? it->second : 0.0f;
}
void Input::SetAxis(std::string_view name, float value) { Entry(SharedInputState().axes, name) = value; }

bool Input::GetButton(std::string_view name) {
    const auto& buttons = SharedInputState().buttons;
    const auto it = buttons.find(name);
    return it != buttons.end() && it->second;
}
void Input::SetButton(std::string_view name, bool held) { Entry(SharedInputState().buttons, name) = held; }

// Assigning a fresh state also forgets the names of axes and buttons, not just their values.
void Input::Reset() { SharedInputState() = InputState{}; }

}  // namespace Engine
