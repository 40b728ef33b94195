#pragma once
// The scrolling and dragging behaviours over real input: a 1000 × 600 pixel screen and a
// 1000 × 600 layout (one layout unit per pixel), seen by an orthographic main camera that is
// also the kit's event camera and the window manager's UI camera (one world unit per pixel,
// the screen centre at the origin), the gesture recogniser, the touch hub and the component
// that runs them. Elements are children of one window at the origin; their scripts report
// each call to the behaviour trace.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/input/InputUpdater.h"
#include "framework/ui/input/TouchHandler.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventCamera.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/framework/ui/behaviours/BehaviourTrace.h"
#include "tests/framework/ui/input/InputFixture.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

namespace ScrollDragTests {

using Engine::Touch;
using Engine::TouchPhase;
using Framework::Any;
using Framework::QuorWin::QRWContainer;
using Framework::QuorWin::QRWElement;

// One script call: the word and the values given after it.
struct Call {
    std::string what;
    Any a, b;
};

// The calls the elements' scripts reported, in order.
inline std::vector<Call> Calls() {
    using BehaviourTesting::BehaviourTrace;
    std::vector<Call> calls;
    for (std::size_t i = 0; i < BehaviourTrace::notes.size(); ++i) {
        const std::vector<Any>& v = BehaviourTrace::values[i];
        calls.push_back({BehaviourTrace::notes[i], v.size() > 0 ? v[0] : Any(), v.size() > 1 ? v[1] : Any()});
    }
    return calls;
}

using InputTests::Down;
using InputTests::Hold;
using InputTests::Move;

class ScrollDragTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        QuorScript::RegisterProgramModule();
        Framework::UI::RegisterUIModule();
        Engine::Screen::SetSize(1000, 600);
        using namespace Framework::QuorWin;
        ElementTesting::PrepareElements();
        BehaviourTesting::BehaviourTrace::Clear();

        Engine::GameObject* eye = Engine::GameObject::Create("eye");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(300);
        eye->AddComponent<Widgets::EventCamera>();
        QRWWindowManager::Instance()->Camera = Engine::MakeHandle(camera);
        Engine::GameObject* host = Engine::GameObject::Create("Input");
        host->AddComponent<Framework::UI::TouchHandler>();
        hub = host->AddComponent<Framework::UI::Finger>();
        host->AddComponent<Framework::UI::InputUpdater>();
        window = std::dynamic_pointer_cast<QRWContainer>(QRWFactory::Create(WindowModel()));
        window->SetRootWindow(window);
    }
    void TearDown() override {
        BehaviourTesting::BehaviourTrace::Clear();
        window.reset();
        Framework::QuorWin::QRWWindowManager::Release();
        Engine::Screen::SetSize(1920, 1080);
        Engine::Screen::SetDpi(96);
        UpdateLoopTest::TearDown();
    }

    static std::shared_ptr<Framework::QuorWin::QRWContainerModel> WindowModel() {
        auto m = std::make_shared<Framework::QuorWin::QRWContainerModel>();
        m->Id = "w", m->Width = 1000, m->Height = 600;
        return m;
    }

    // A child of the window centred at the layout point (x, y) (pixels from the screen
    // centre), with the behaviours named, the script given (the trace's class is known to
    // it) and the touch tolerance (the collider's share of the size), laid out and
    // initialised.
    std::shared_ptr<QRWElement> Add(const std::string& id, float x, float y, float w, float h,
                                    std::vector<std::string> behaviours, const std::string& script = {},
                                    float touchTolerance = 1) {
        auto m = std::make_shared<Framework::QuorWin::QRWToggleModel>();
        m->Id = id, m->X = x, m->Y = y, m->Width = w, m->Height = h;
        for (std::string& name : behaviours)
            m->QRWBehaviors.push_back(std::make_shared<Framework::QuorWin::QRWBehaviorModel>(std::move(name)));
        std::shared_ptr<QRWElement> e = window->AddChild(m);
        e->TouchTolerance = touchTolerance;
        if (!script.empty()) e->SetScript(std::make_shared<QuorScript::QuorScriptProgram>(script));
        if (window->HasCalledOnInit())
            e->OnInit(false);
        else
            window->OnInit(false);
        window->Update();
        return e;
    }
    template <class T>
    static T* Behaviour(const std::shared_ptr<QRWElement>& e) {
        return e->SceneObject()->GetComponent<T>();
    }

    // Sets the frame's touches (and the pointer, which the engine moves with the first
    // touch) and runs one frame of `seconds`.
    void Frame(std::vector<Touch> touches, double seconds = 0.05) {
        Engine::Input::SetTouches(touches);
        if (!touches.empty()) Engine::Input::SetMousePosition({touches[0].position.x, touches[0].position.y, 0});
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    // Frames without a finger until `seconds` have passed.
    void Idle(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) Frame({}, step);
    }

    Engine::Camera* camera = nullptr;
    Framework::UI::Finger* hub = nullptr;
    std::shared_ptr<QRWContainer> window;
};

}  // namespace ScrollDragTests
