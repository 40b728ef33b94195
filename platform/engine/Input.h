#pragma once
// The player's input of the current frame: the touches, the mouse pointer and its main
// button, three keys (Escape is also the device's back key), and the engine's own named
// axes and buttons (what an input manager maps devices to: "Horizontal", "Fire"...). There is
// no device: a program (or a test) sets each frame's input before the frame runs, and it
// stays as set until it is set again.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/TouchPhase.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {

// One finger on the screen in this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;

    Touch() = default;
    // Raw position = position.
    Touch(int fingerId, Vector2 position, TouchPhase phase, Vector2 deltaPosition = {})
        : fingerId(fingerId), position(position), rawPosition(position), deltaPosition(deltaPosition), phase(phase) {}
};

enum class KeyCode { LeftControl, LeftShift, Escape };

class Input {
public:
    static int touchCount();
    // The touch at `index` of this frame, in the order they were set; out of range is an
    // out-of-range error.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static void SetTouches(const std::vector<Touch>& touches);

    // Pixels from the bottom left of the screen (z = 0).
    static Vector3 mousePosition();
    static void SetMousePosition(const Vector3& position);
    // Only button 0 exists; any other button is never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The button's state in this frame: went down, is held, went up.
    static void SetMouseButton(bool down, bool held, bool up);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static void SetKey(KeyCode key, bool down, bool held, bool up);

    // The named axis's value; 0 for a name never set.
    static float GetAxis(std::string_view name);
    static void SetAxis(std::string_view name, float value);
    // Whether the named button is held; false for a name never set.
    static bool GetButton(std::string_view name);
    static void SetButton(std::string_view name, bool held);

    // No touch, pointer at (0, 0), nothing pressed, no named axis or button. Runtime::Reset calls it.
    static void Reset();
};

}  // namespace Engine
