#pragma once
// TP: the shoulder (third-person) camera preset. The rig stands on its target and turns with
// it: every frame its position closes on the target's at moveLerpSpeed per second and its
// rotation is the target's, but only while the target stands at height 0 exactly (the
// escape jump leaves the camera where it was). Its `reference` child is the frame of
// reference of stick and aim input. A screen shake turns the `screenShake` node by a
// rotation shake tween; a field-of-view kick moves the camera's field of view from the one
// it had when the preset started up to that plus the strength and back, by smooth steps,
// each half taking half the duration; overlapping kicks each run to their end, all from the
// same start.
//
// UpdateCameraOld is the orbit mode, which the manager does not call: look input turns the
// rig (yaw) and the XRotator pivot (pitch, clamped), and for preset 4 the pivot moves
// forward out of walls tagged "Obstacle" between it and the main player.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "game/views/CamPreset.h"

namespace Game {

class TP final : public CamPreset {
public:
    TP() { isTP = true; }

    // ---- Scene content ----
    Engine::Handle<Engine::GameObject> reference;
    Engine::Handle<Engine::GameObject> XRotator;
    Engine::Handle<Engine::GameObject> screenShake;
    Engine::Handle<Engine::GameObject> initPosTransform;
    float sensitivity = 2;
    float sensitivityWhileShooting = 1.5f;
    float moveLerpSpeed = 10;
    float rotSLerpSpeed = 10;
    float xSensitivity = 0.2f;
    float XRotRecovery = 2;
    float resetTime = 3;
    Engine::Vector2 XRotClamp{-30, 30};

    // ---- State ----
    Engine::Quaternion Yrot;
    Engine::Quaternion Xrot;
    Engine::Vector3 initPos;
    float _initFov = 60;

    void Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation) override;
    void Reset() override;
    Engine::Transform* Transform() override;
    void ScreenShake(float duration, const Engine::Vector3& strength, int vibrations) override;
    void FovShake(float duration, float strength) override;
    void UpdateCamera(Engine::Transform& target) override;
    void UpdateCameraOld(Engine::Transform& target);

    static constexpr float ShakeRandomness = 20;

private:
    // The start of the preset: the pivot's position and the camera's field of view, once.
    void EnsureStarted();
    void FollowPosition(const Engine::Transform& target);
    Engine::Routine FovKick(float duration, float strength);

    bool _started = false;
};

}  // namespace Game
