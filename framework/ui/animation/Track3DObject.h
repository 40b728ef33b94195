#pragma once
// Keeps a 2D UI object over a 3D object seen by a camera (a marker above a character), in
// the window toolkit's layout space: every frame the own local position becomes the
// target's viewport point, centred on the screen (edges at ±0.5), times the window
// manager's layout size, with z 0.
//
// Every frame (Update): with no Target or no main camera, the local position is
// (0, 100, 0) and nothing else happens. With autoChangeCamera, CameraTarget becomes the main
// camera. Without damping the position is set at once; with damping (damp seconds), x is
// held within ±0.45 of the screen and the position moves there by the engine's smooth-damp,
// its velocity kept in Velocity.
// HardUpdate places at once with the current camera, without those checks or damping.
// UpdateTest is the frame step for the test mode: it also shows Container only while the
// target is out of screen (onlyDisplayWhenOutOfScreen) and keeps the result within
// screenLimit.
//
// Settings are filled on object templates or by scripts.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::UI {

class Track3DObject : public Engine::Behaviour {
public:
    Engine::Transform* Target = nullptr;
    Engine::Vector3 offset;
    QuorWin::QRWElement* Container = nullptr;
    Engine::Camera* CameraTarget = nullptr;
    float damp = 0;
    Engine::Vector3 Velocity;
    bool autoChangeCamera = false;
    Engine::Vector2 screenLimit{1, 1};
    bool onlyDisplayWhenOutOfScreen = false;
    Engine::Transform* tr = nullptr;

    void HardUpdate();
    void UpdateTest();

    static void Reflect(TypeBuilder<Track3DObject>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    // Steps 1 and 2 of a frame: false (after parking the object) when there is nothing to
    // track.
    bool PrepareFrame();
    // The target's viewport point with the screen centre at (0, 0).
    Engine::Vector3 CentredViewportPoint() const;
    static Engine::Vector2 LayoutSize();
    void SmoothTowards(float x, float y, const Engine::Vector2& layout);
};

}  // namespace Framework::UI
