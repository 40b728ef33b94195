#pragma once
// One button of a debug button row: its content and the action a press runs (may be empty).

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/GUIStyle.h"

namespace Framework::DebugHelpers {

struct DebugUIButtonInfo {
    DebugUIButtonInfo(std::string text, std::function<void()> action)
        : content(std::move(text)), callback(std::move(action)) {}

    Engine::GUIContent content;
    std::function<void()> callback;
};

}  // namespace Framework::DebugHelpers
