#pragma once
// A debug label component: a text shown at a world position. Both operations do nothing in
// this build.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace Framework::DebugHelpers {

class DebugLabel : public Engine::Behaviour {
public:
    static void Debug(const std::string& /*_text*/, const Engine::Vector3& /*_pos*/, float /*_time*/, float /*_size*/) {}
    static void DrawLabel(const Engine::Vector3& /*_pos*/, float /*_size*/, const std::string& /*_label*/,
                          const Engine::Vector3& /*_offset*/, const Engine::Color& /*_color*/,
                          bool /*useCameraAngleAsAlpha*/) {}
};

}  // namespace Framework::DebugHelpers
