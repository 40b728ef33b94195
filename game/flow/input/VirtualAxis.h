#pragma once
// One named axis of the virtual-input registry, owned by the control that sets it (an
// on-screen pad): it holds the value the registry reads.

#include <string>
#include <utility>

#include "platform/engine/VirtualInput.h"

namespace Game {

class VirtualAxis final : public Engine::VirtualInputAxis {
public:
    explicit VirtualAxis(std::string name) : VirtualAxis(std::move(name), true) {}
    VirtualAxis(std::string name, bool matchToInputSettings)
        : name(std::move(name)), matchWithInputManager(matchToInputSettings) {}

    const std::string& Name() const override { return name; }
    float GetValue() const override { return m_Value; }
    float GetValueRaw() const { return m_Value; }
    void Update(float value) { m_Value = value; }
    // Unregisters the axis's name from the registry.
    void Remove() { Engine::VirtualInput::UnRegisterVirtualAxis(name); }

    const std::string name;
    float m_Value = 0;
    bool matchWithInputManager = true;
};

}  // namespace Game
