#pragma once
// The match camera rig of the level, made in code: the object "Cameras" under the level with
// the camera manager and its two presets, the shoulder "TP" (its pitch pivot, shake node and
// camera, the default shoulder camera, and its input reference) and the "TopDown" (its camera
// with the blended projection). The top-down preset comes last, so it is the one a first run
// starts with.
//
// BuildIntro adds the intro camera beside it: the object "CameraIntro" under the level
// (CameraIntro) with its camera "IntroCamera" (inactive) carrying the fly-over clip "FlyOver",
// highlighting the first room view under the level (the rooms are placed before).

namespace Engine {
class GameObject;
}

namespace Game {

class CameraIntro;
class CameraManager;

class CameraRigSetup {
public:
    static constexpr float ShoulderHeight = 2.5f;
    static constexpr float ShoulderSide = 0.8f;
    static constexpr float ShoulderDistance = 4;
    static constexpr float TopDownHeight = 18;
    static constexpr float TopDownBack = 8;
    static constexpr float TopDownLookAhead = 4;

    static constexpr float FlyOverClipLength = 5;
    static constexpr float IntroHeight = 30;

    static CameraManager& Build(Engine::GameObject& level);
    static CameraIntro& BuildIntro(Engine::GameObject& level);
};

}  // namespace Game
