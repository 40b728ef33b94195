#pragma once
// CustomMatrix: gives the camera on its object a projection between orthographic (lerp 0)
// and perspective (lerp 1). Calculate builds both projections from the settings below and the
// screen's aspect (width / height), blends them element by element at lerp clamped to 0..1
// and sets the blend as the camera's projection matrix. It runs when the component is made
// (once a camera is on the object) and every frame, so a change of the screen's size shows
// on the next frame. The top-down camera preset moves lerp; nothing else writes it.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Matrix4x4.h"

namespace Game {

class CustomMatrix final : public Engine::Behaviour {
public:
    // The last projections built, and the blend last given to the camera.
    Engine::Matrix4x4 ortho;
    Engine::Matrix4x4 perspective;
    Engine::Matrix4x4 used;
    // Vertical field of view of the perspective projection, degrees.
    float fov = 60;
    // Clipping distances of both projections.
    float near = 0.3f;
    float far = 100;
    // Half the height of the orthographic view.
    float orthographicSize = 10;
    // Screen width / height at the last Calculate.
    float aspect = 1;
    // The camera driven; the one on this object when not set.
    Engine::Handle<Engine::Camera> camera;
    // 0: orthographic, 1: perspective.
    float lerp = 0;

    void Calculate();
    // Element i of the result is the blend of element i of from and to at t clamped to 0..1.
    static Engine::Matrix4x4 MatrixLerp(const Engine::Matrix4x4& from, const Engine::Matrix4x4& to, float t);

protected:
    void Awake() override { Calculate(); }
    void Update() override { Calculate(); }
};

}  // namespace Game
