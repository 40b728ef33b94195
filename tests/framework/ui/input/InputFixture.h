#pragma once
// A runtime with the update loop, a 100 × 100 pixel screen seen by an orthographic main
// camera that is also the kit's event camera (one world unit per pixel, the screen centre at
// the origin), and the input objects: recogniser, hub and the component that runs them.
// Each Frame sets the frame's touches and runs one frame of the given length.

#include <vector>

#include "framework/ui/input/Finger.h"
#include "framework/ui/input/InputUpdater.h"
#include "framework/ui/input/Pinch.h"
#include "framework/ui/input/TouchHandler.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventCamera.h"
#include "tests/core/UpdateLoopFixture.h"

namespace InputTests {

using Engine::Touch;
using Engine::TouchPhase;
using Framework::UI::Actions;
using Framework::UI::Directions;
using Framework::UI::Finger;
using Framework::UI::Pinch;
using Framework::UI::TouchHandler;
using Framework::UI::TouchInstance;

inline Touch Down(int id, float x, float y) { return Touch(id, {x, y}, TouchPhase::Began); }
inline Touch Move(int id, float x, float y, float dx, float dy) { return Touch(id, {x, y}, TouchPhase::Moved, {dx, dy}); }
inline Touch Hold(int id, float x, float y) { return Touch(id, {x, y}, TouchPhase::Stationary); }

class InputTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Engine::Screen::SetSize(100, 100);
        Pinch::Reset();
        Engine::GameObject* eye = Engine::GameObject::Create("eye");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(50);
        eye->AddComponent<Widgets::EventCamera>();
        Engine::GameObject* host = Engine::GameObject::Create("Input");
        handler = host->AddComponent<TouchHandler>();
        hub = host->AddComponent<Finger>();
        host->AddComponent<Framework::UI::InputUpdater>();
    }
    void TearDown() override {
        Pinch::Reset();
        Engine::Screen::SetSize(1920, 1080);
        UpdateLoopTest::TearDown();
    }

    void Frame(std::vector<Touch> touches, double seconds = 0.05) {
        Engine::Input::SetTouches(touches);
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    // A box under the screen pixel (x, y), `size` pixels wide.
    Engine::GameObject* BoxAt(const char* name, float x, float y, float size = 20) {
        Engine::GameObject* o = Engine::GameObject::Create(name);
        o->transform()->SetPosition({x - 50, y - 50, 0});
        o->transform()->SetLocalScale({size, size, 1});
        o->AddComponent<Engine::BoxCollider>();
        return o;
    }
    static const TouchInstance* Record(int fingerId) {
        for (const TouchInstance& r : TouchHandler::Inputs())
            if (r.fingerId == fingerId) return &r;
        return nullptr;
    }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const TouchInstance& r : TouchHandler::Inputs()) ids.push_back(r.fingerId);
        return ids;
    }

    TouchHandler* handler = nullptr;
    Finger* hub = nullptr;
};

}  // namespace InputTests
