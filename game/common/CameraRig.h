#pragma once
// The match camera rig as the game flow, the input sampling and the heads-up display use
// it; the views library registers the scene's camera manager.

#include <string>

#include "game/common/Hook.h"
#include "platform/engine/Camera.h"

namespace Engine {
class Transform;
}

namespace Game {

class ICameraRig {
public:
    virtual ~ICameraRig() = default;
    // The active preset's reference transform: the frame of stick and aim input.
    virtual Engine::Transform* Transform() = 0;
    // Switches between the shoulder camera and the active exit's helicopter camera.
    virtual void SwitchCamera(bool helicopter) = 0;
    // Activates the next camera preset.
    virtual void CyclePresets() = 0;
    // The camera of the active preset, through which the display places things on screen;
    // null while there is none.
    virtual Engine::Camera* camera() { return nullptr; }
    // The active preset is a shoulder (third-person) one.
    virtual bool isThirdPerson() const { return true; }

    // The scene's rig for the length of one call; null without one.
    static inline Hook<ICameraRig*()> current;

    // The camera that places things on screen: the rig's, else the main camera; null without either.
    static Engine::Camera* ScreenCamera() {
        ICameraRig* rig = current();
        Engine::Camera* own = rig != nullptr ? rig->camera() : nullptr;
        return own != nullptr ? own : Engine::Camera::main();
    }
};

// The name of the active camera preset, as the analytics report it.
struct CameraPreset {
    static constexpr const char* NotSet = "notSet";
    // The registered name; "notSet" while the scene's camera manager has registered none.
    static std::string Name() { return name.IsRegistered() ? name() : std::string(NotSet); }

    static inline Hook<std::string()> name;
};

// The helicopter camera of the active exit.
class IHelicopterCamera {
public:
    virtual ~IHelicopterCamera() = default;
    // Plays the end animation of a match: the victory clip, or the defeat clip.
    virtual void StartEndAnimation(bool victory) = 0;

    static inline Hook<IHelicopterCamera*()> current;
};

}  // namespace Game
