#pragma once
// A fresh engine runtime on a manual clock, an empty touch hub and no registered camera rig
// for each input test; a camera rig whose reference transform the test places.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/input/TouchHandler.h"
#include "game/common/CameraRig.h"
#include "game/flow/input/LocalInput.h"
#include "game/flow/input/UIEventCaster.h"
#include "game/flow/input/VirtualAxis.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/VirtualInput.h"
#include "tests/game/flow/GameRunState.h"

namespace GameTests {

class FakeCameraRig final : public Game::ICameraRig {
public:
    Engine::Transform* Transform() override { return reference; }
    void SwitchCamera(bool) override {}
    void CyclePresets() override {}
    Engine::Transform* reference = nullptr;
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    void Clean() {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Engine::Screen::SetSize(1920, 1080);
        Framework::UI::TouchHandler::Inputs().clear();
        Game::ICameraRig::current.Reset();
        Game::LocalInput::UIInput = 0;
        Game::LocalInput::interactibleObject = Match::EntityRef::None;
        // A game manager made by a test starts the game and marks the entry object as asked for.
        GameFlowTests::ResetGameRunState();
    }
    // One frame that lasted `seconds` of real time.
    void Step(double seconds = 0.1) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    // The rig of the scene, its reference transform turned by these Euler angles (degrees).
    void UseCamera(const Engine::Vector3& eulerAngles) {
        Engine::GameObject* frame = Engine::GameObject::Create("CameraFrame");
        frame->transform()->SetEulerAngles(eulerAngles);
        rig.reference = frame->transform();
        Game::ICameraRig::current.Register([this] { return static_cast<Game::ICameraRig*>(&rig); });
    }
    // A registered axis the test sets.
    Game::VirtualAxis& Axis(const std::string& name) {
        auto& axis = axes.emplace_back(std::make_unique<Game::VirtualAxis>(name));
        Engine::VirtualInput::RegisterVirtualAxis(*axis);
        return *axis;
    }

    std::shared_ptr<Engine::ManualClock> clock;
    FakeCameraRig rig;
    std::vector<std::unique_ptr<Game::VirtualAxis>> axes;
};

}  // namespace GameTests
