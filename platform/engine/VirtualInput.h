#pragma once
// The virtual-input registry: named axes and buttons that on-screen controls set and game
// code reads by name, on top of the engine's own named axes and buttons (Input).
//
//   - An axis is an object registered under its name; the registry holds it (it does not own
//     it) until its name is unregistered, and reads its value when asked. Reading a registered
//     axis gives its value plus the engine's own axis of that name; a name that is not
//     registered reads as 0.
//   - A button is a name that is down or up. Reading a button registers the name when it is
//     not registered yet, and gives true when the virtual button is down, else the engine's
//     own button of that name. Setting a button down or up registers a missing name too.
//
// Reads allocate nothing (names are looked up by string_view); only the first use of a
// button name does. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

// What the registry reads of a registered axis.
class VirtualInputAxis {
public:
    virtual ~VirtualInputAxis() = default;
    virtual const std::string& Name() const = 0;
    virtual float GetValue() const = 0;
};

class VirtualInput {
public:
    // Registers the axis under its name. A name already registered keeps its axis: the call
    // is refused (false) and logged.
    static bool RegisterVirtualAxis(VirtualInputAxis& axis);
    // Nothing when the name is not registered.
    static void UnRegisterVirtualAxis(std::string_view name);
    static bool AxisExists(std::string_view name);
    static float GetAxis(std::string_view name);

    static bool GetButton(std::string_view name);
    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);

    // No axis, no button. Runtime::Reset calls it.
    static void Reset();

private:
    struct Registry {
        std::map<std::string, VirtualInputAxis*, std::less<>> axes;
        std::map<std::string, bool, std::less<>> buttons;  // down
    };
    static Registry& State();
    static bool& Button(std::string_view name);
};

}  // namespace Engine
