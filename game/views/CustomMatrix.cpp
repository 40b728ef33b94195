/*
 * Blends two projections and hands the result to a camera. Each step reads what the one before it
 * stored, so the order matters: camera, aspect, both matrices, then the blend.
 */
#include "game/views/CustomMatrix.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace Game {

Engine::Matrix4x4 CustomMatrix::MatrixLerp(const Engine::Matrix4x4& from, const Engine::Matrix4x4& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Engine::Matrix4x4 blend;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) blend(row, col) = from(row, col) + (to(row, col) - from(row, col)) * t;
    return blend;
}

void CustomMatrix::Calculate() {
    // A camera assigned beforehand is kept. While the handle is empty the lookup is repeated on
    // every call.
    if (camera.Get() == nullptr)
        if (Engine::Camera* own = gameObject()->GetComponent<Engine::Camera>()) camera = Engine::Handle<Engine::Camera>(own);
    const int height = Engine::Screen::height();
    // A height of 0 gives aspect 1 instead of a division by zero.
    aspect = height != 0 ? static_cast<float>(Engine::Screen::width()) / static_cast<float>(height) : 1.0f;
    ortho = Engine::Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                     orthographicSize, near, far);
    perspective = Engine::Matrix4x4::Perspective(fov, aspect, near, far);
    used = MatrixLerp(ortho, perspective, lerp);
    if (Engine::Camera* driven = camera.Get()) driven->SetProjectionMatrix(used);
}

}  // namespace Game
