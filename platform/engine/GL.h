#pragma once
// Immediate-mode drawing: a batch begun in a primitive mode, vertices emitted with the colour
// set last, and ended. Nothing is drawn headless; each ended batch is recorded, in order,
// until Reset (Runtime::Reset calls it). A vertex outside a batch, or End without Begin, is
// ignored. Main thread only.

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class GL {
public:
    static constexpr int LINES = 1;
    static constexpr int TRIANGLES = 4;
    static constexpr int QUADS = 7;

    static void Begin(int mode);
    // The colour of the vertices that follow (white at the start of a batch).
    static void Color(const Engine::Color& color);
    static void Vertex3(float x, float y, float z);
    static void End();

    struct Vertex {
        Vector3 position;
        Engine::Color color;
    };
    struct Batch {
        int mode = QUADS;
        std::vector<Vertex> vertices;
    };
    static const std::vector<Batch>& Batches();
    static void Reset();
};

}  // namespace Engine
