/*
 * Blends named virtual axes and buttons with the engine's own input, all held in one
 * function-local registry. Button reads and writes share one lookup that creates a missing name as
 * up.
 */
#include "platform/engine/VirtualInput.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"

namespace Engine {

VirtualInput::Registry& VirtualInput::State() {
    static Registry registry;
    return registry;
}

bool& VirtualInput::Button(std::string_view name) {
    auto& buttons = State().buttons;
    auto it = buttons.find(name);
    // The key string is built on a miss only; map nodes stay put, so the returned reference
    // survives later inserts.
    if (it == buttons.end()) it = buttons.emplace(std::string(name), false).first;
    return it->second;
}

bool VirtualInput::RegisterVirtualAxis(VirtualInputAxis& axis) {
    auto& axes = State().axes;
    if (axes.contains(axis.Name())) {
        Debug::LogError("There is already a virtual axis named " + axis.Name() + " registered.");
        return false;
    }
    axes.emplace(axis.Name(), &axis);
    return true;
}

// The map holds a bare pointer, so an axis must be unregistered before it is destroyed.
void VirtualInput::UnRegisterVirtualAxis(std::string_view name) {
    auto& axes = State().axes;
    if (const auto it = axes.find(name); it != axes.end()) axes.erase(it);
}

bool VirtualInput::AxisExists(std::string_view name) { return State().axes.contains(name); }

float VirtualInput::GetAxis(std::string_view name) {
    const auto& axes = State().axes;
    const auto it = axes.find(name);
    // The sum is not clamped: a virtual 0.75 plus an engine 0.5 reads 1.25.
    return it != axes.end() ? it->second->GetValue() + Input::GetAxis(name) : 0.0f;
}

bool VirtualInput::GetButton(std::string_view name) { return Button(name) || Input::GetButton(name); }
void VirtualInput::SetButtonDown(std::string_view name) { Button(name) = true; }
void VirtualInput::SetButtonUp(std::string_view name) { Button(name) = false; }

void VirtualInput::Reset() { State() = Registry{}; }

}  // namespace Engine
