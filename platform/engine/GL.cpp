#include "platform/engine/GL.h"

#include <optional>
#include <utility>

namespace Engine {

namespace {
struct GLState {
    std::optional<GL::Batch> open;
    Engine::Color color{1, 1, 1, 1};
    std::vector<GL::Batch> batches;
};

GLState& GLRecord() {
    static GLState state;
    return state;
}
}  // namespace

void GL::Begin(int mode) {
    GLState& s = GLRecord();
    s.open = Batch{mode, {}};
    s.color = {1, 1, 1, 1};
}

void GL::Color(const Engine::Color& color) { GLRecord().color = color; }

void GL::Vertex3(float x, float y, float z) {
    GLState& s = GLRecord();
    if (s.open) s.open->vertices.push_back({Vector3(x, y, z), s.color});
}

void GL::End() {
    GLState& s = GLRecord();
    if (!s.open) return;
    s.batches.push_back(std::move(*s.open));
    s.open.reset();
}

const std::vector<GL::Batch>& GL::Batches() { return GLRecord().batches; }

void GL::Reset() { GLRecord() = GLState{}; }

}  // namespace Engine
