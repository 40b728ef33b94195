#pragma once
// The editor's debug drawings. The runtime shows none: each draw is recorded with the colour
// current at the time, for tests to read. Runtime::Reset forgets them and sets the colour
// back to white. Main thread only.

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class Mesh;

class Gizmos {
public:
    struct MeshDraw {
        const Mesh* mesh = nullptr;  // may be none: drawn as it is
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Color color;
    };

    static Color color();
    static void SetColor(const Color& value);
    static void DrawMesh(const Mesh* mesh, const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    static const std::vector<MeshDraw>& MeshDraws();
    static void Reset();
};

}  // namespace Engine
