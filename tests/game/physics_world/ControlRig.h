#pragma once
// What the actor's control reads around it in a test: a camera rig with one preset whose own
// transform is the frame of stick input and which records where it was teleported, and the
// virtual sticks.

#include <array>
#include <optional>
#include <string>

#include "game/flow/input/VirtualAxis.h"
#include "game/views/CamPreset.h"
#include "game/views/CameraManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/VirtualInput.h"

namespace WorldTests {

class RecordingPreset final : public Game::CamPreset {
public:
    void Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation) override {
        teleported = position;
        (void)rotation;
    }
    void Reset() override {}
    Engine::Transform* Transform() override { return transform(); }
    void ScreenShake(float, const Engine::Vector3&, int) override {}
    void FovShake(float, float) override {}
    void UpdateCamera(Engine::Transform&) override {}

    std::optional<Engine::Vector3> teleported;
};

// The rig (shoulder or top-down preset) and the four sticks' axes, registered.
struct ControlRig {
    explicit ControlRig(bool thirdPerson) {
        Engine::GameObject* o = Engine::GameObject::Create("Rig");
        rig = o->AddComponent<Game::CameraManager>();
        Engine::GameObject* p = Engine::GameObject::Create("Preset");
        p->SetParent(o);
        preset = p->AddComponent<RecordingPreset>();
        preset->isTP = thirdPerson;
        rig->Transform();  // applies the preset
        for (Game::VirtualAxis& axis : axes) Engine::VirtualInput::RegisterVirtualAxis(axis);
    }
    ~ControlRig() {
        for (Game::VirtualAxis& axis : axes) axis.Remove();
    }
    ControlRig(const ControlRig&) = delete;
    ControlRig& operator=(const ControlRig&) = delete;

    void Sticks(float h, float v, float aimX = 0, float aimY = 0) {
        axes[0].Update(h);
        axes[1].Update(v);
        axes[2].Update(aimX);
        axes[3].Update(aimY);
    }
    static void Button(const char* name, bool down) {
        if (down)
            Engine::VirtualInput::SetButtonDown(name);
        else
            Engine::VirtualInput::SetButtonUp(name);
    }

    Game::CameraManager* rig = nullptr;
    RecordingPreset* preset = nullptr;
    std::array<Game::VirtualAxis, 4> axes{Game::VirtualAxis("Horizontal"), Game::VirtualAxis("Vertical"),
                                          Game::VirtualAxis("Mouse X"), Game::VirtualAxis("Mouse Y")};
};

}  // namespace WorldTests
