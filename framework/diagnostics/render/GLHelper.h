#pragma once
// Immediate-mode helpers.

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"

namespace Engine {
class Material;
}

namespace Framework::Diagnostics {

class GLHelper {
public:
    // One solid quad of the colour at depth 0, corners (x min, y min), (x min, y max),
    // (x max, y max), (x max, y min) in that order. The material is not bound: the quad draws
    // with whatever pass and matrices the caller has set.
    static void DrawQuad(const Engine::Rect& rect, const Engine::Material* mat, const Engine::Color& color);
};

}  // namespace Framework::Diagnostics
