/*
 * Draws a filled rectangle in immediate mode, turning position and size into two opposite corners:
 * (10, 20) sized 30 by 40 reaches (40, 60).
 */
#include "framework/diagnostics/render/GLHelper.h"

#include "platform/engine/GL.h"

namespace Framework::Diagnostics {

void GLHelper::DrawQuad(const Engine::Rect& rect, const Engine::Material* mat, const Engine::Color& color) {
    (void)mat;
    const float xMin = rect.x, yMin = rect.y, xMax = rect.x + rect.width, yMax = rect.y + rect.height;
    Engine::GL::Begin(Engine::GL::QUADS);
    // Set before the vertices, because each vertex takes the colour current at its call.
    Engine::GL::Color(color);
    Engine::GL::Vertex3(xMin, yMin, 0);
    Engine::GL::Vertex3(xMin, yMax, 0);
    Engine::GL::Vertex3(xMax, yMax, 0);
    Engine::GL::Vertex3(xMax, yMin, 0);
    Engine::GL::End();
}

}  // namespace Framework::Diagnostics
