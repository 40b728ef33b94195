#pragma once
// The editor's debug drawings. The runtime shows none: each draw (meshes, lines, wire boxes) is
// recorded with the colour current at the time, for tests to read. DrawSelected is the
// editor's drawing of a selected object: its behaviours' OnDrawGizmosSelected. Runtime::Reset
// forgets the draws and sets the colour back to white. Main thread only.

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class GameObject;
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

    struct LineDraw {
        Vector3 from;
        Vector3 to;
        Color color;
    };
    // The edges of an axis-aligned box.
    struct WireCubeDraw {
        Vector3 center;
        Vector3 size;
        Color color;
    };

    static Color color();
    static void SetColor(const Color& value);
    static void DrawMesh(const Mesh* mesh, const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static void DrawLine(const Vector3& from, const Vector3& to);
    static void DrawWireCube(const Vector3& center, const Vector3& size);
    // The selected object's behaviours draw (OnDrawGizmosSelected), in their order.
    static void DrawSelected(GameObject& selected);

    static const std::vector<MeshDraw>& MeshDraws();
    static const std::vector<LineDraw>& LineDraws();
    static const std::vector<WireCubeDraw>& WireCubeDraws();
    static void Reset();
};

}  // namespace Engine
