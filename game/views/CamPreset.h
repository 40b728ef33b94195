#pragma once
// CamPreset: one camera preset of the match camera rig, a direct child of the camera
// manager's object. The manager keeps exactly one preset object active, makes it follow its
// target every frame and hands it the shakes and field-of-view kicks. A preset's camera is
// the first camera among its children, inactive ones included, found on first use.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Game {

class CameraManager;

class CamPreset : public Engine::Behaviour {
public:
    // A shoulder (third-person) preset: the display shows the shoot button and look area.
    bool isTP = false;

    // The preset's camera; null when it has none.
    Engine::Camera* camera();

    // Puts the rig at once where it should be.
    virtual void Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation) = 0;
    // Called when the preset becomes the active one.
    virtual void Reset() = 0;
    // The frame of reference of stick and aim input while the preset is active.
    virtual Engine::Transform* Transform() = 0;
    virtual void ScreenShake(float duration, const Engine::Vector3& strength, int vibrations) = 0;
    virtual void FovShake(float duration, float strength) = 0;
    // One frame of following the target.
    virtual void UpdateCamera(Engine::Transform& target) = 0;

protected:
    // The manager this preset belongs to (on the parent object); null when there is none.
    CameraManager* manager() const;

private:
    Engine::Handle<Engine::Camera> _camera;
};

}  // namespace Game
