#pragma once
// Click scaling over elements in a 1000 x 600 window shown one pixel per layout unit (screen
// 1000 x 600, an orthographic main camera of half-height 300 at the origin, also the kit's
// event camera), with the update loop on a manual clock, the input objects (recogniser, touch
// hub and the component that runs them), and a sound engine that records the plays. Tests
// raise the hub's touch events themselves, or give a frame its touches (Tap).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Loom.h"
#include "core/SystemUpdater.h"
#include "core/internal/LogState.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/behaviours/ClickScaleFast.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/input/InputUpdater.h"
#include "framework/ui/input/Pinch.h"
#include "framework/ui/input/TouchHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventCamera.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/app/RecordingSoundEngine.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

namespace ClickScaleTesting {

using namespace Framework::QuorWin;
using Framework::UI::ClickScaleAnimationState;
using Framework::UI::ClickScaleFast;
using Framework::UI::Finger;
using State = ClickScaleAnimationState;

inline std::shared_ptr<SoundTesting::RecordingSoundEngine> Sounds() {
    static std::shared_ptr<SoundTesting::RecordingSoundEngine> engine = SoundTesting::RecordingSoundEngine::Register(
        {"UI_GenStartHover", "UI_GenSelect", "hover.own", "select.own"});
    return engine;
}

class ClickScaleFixture : public ElementTesting::ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        logger = LogTests::RecordLog();
        Framework::UI::RegisterUIModule();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Loom::Reset();
        Framework::SystemUpdater::Initialize(nullptr);
        Engine::Screen::SetSize(1000, 600);
        Engine::Screen::SetDpi(0);
        Framework::UI::Pinch::Reset();
        Engine::GameObject* eye = Engine::GameObject::Create("eye");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(300);
        eye->AddComponent<Widgets::EventCamera>();
        QRWWindowManager* manager = QRWWindowManager::Instance();
        manager->Camera = Engine::MakeHandle(camera);
        manager->Camera3D = manager->Camera;
        Engine::GameObject* input = Engine::GameObject::Create("Input");
        input->AddComponent<Framework::UI::TouchHandler>();
        hub = input->AddComponent<Finger>();
        input->AddComponent<Framework::UI::InputUpdater>();
        Sounds()->plays.clear();
    }
    void TearDown() override {
        Engine::Input::SetTouches({});
        Framework::UI::Pinch::Reset();
        Engine::Screen::SetSize(1920, 1080);
        Engine::Screen::SetDpi(0);
        Loom::Reset();
        ElementFixture::TearDown();
        Framework::Internal::ResetLogForTests();
    }

    // A 100 x 40 element at the window's centre whose clicks are counted, set up as a window
    // sets it up (its click callback bound, then OnInit), built with these behaviours.
    std::shared_ptr<QRWElement> Button(std::vector<std::string> behaviours = {"ClickScale"}, float xScale = 1,
                                       float yScale = 1) {
        auto model = ElementTesting::Leaf("button", 0, 0, 100, 40);
        model->XScale = xScale, model->YScale = yScale;
        for (std::string& name : behaviours) model->QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>(std::move(name)));
        std::shared_ptr<QRWElement> e = Child(model);
        e->BindClickEvent([this](QRWElement*) { ++clicks; });
        e->OnInit(true);
        return e;
    }
    static ClickScaleFast& Fast(const QRWElement& e) { return dynamic_cast<ClickScaleFast&>(*e.GetClickScaleFast()); }

    // The screen point of the element's centre.
    static Engine::Vector3 Centre(QRWElement& e) {
        const Framework::Geometry::Rect r = e.CalculateScreenRect();
        return {r.x() + r.width() / 2, r.y() + r.height() / 2, 0};
    }
    void Began(QRWElement& e, Engine::Vector3 at) { hub->OnTouchBegan.Raise(e.SceneObject(), at, {}); }
    void Began(Engine::GameObject* touched, Engine::Vector3 at) { hub->OnTouchBegan.Raise(touched, at, {}); }
    void Moved(Engine::Vector3 from, Engine::Vector3 to) { hub->OnTouchMoved.Raise(to - from, to, from, {}); }
    void Ended(QRWElement& e, Engine::Vector3 at) { hub->OnTouchEnded.Raise(e.SceneObject(), at, {}); }

    void Frames(int n, double seconds = 0.05) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(seconds);
            Engine::Runtime::RunFrame();
        }
    }
    // A frame whose only touch is finger 0 at the screen point in the given phase.
    void Touch(Engine::TouchPhase phase, Engine::Vector3 at, double seconds = 0.05) {
        Engine::Input::SetTouches({Engine::Touch(0, {at.x, at.y}, phase)});
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
        Engine::Input::SetTouches({});
    }
    static Engine::Vector3 Scale(const QRWElement& e) { return e.SceneObject()->transform()->localScale(); }
    std::vector<std::string> Played() const {
        std::vector<std::string> ids;
        for (const auto& p : Sounds()->plays) ids.push_back(p.soundId);
        return ids;
    }
    bool Locked() const { return hub->IsLockedById(ClickScaleFast::LockId); }

    std::shared_ptr<LogTests::RecordingLogger> logger;
    std::shared_ptr<Engine::ManualClock> clock;
    Finger* hub = nullptr;
    int clicks = 0;
};

// Component-wise closeness of two scales.
inline void ExpectScale(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace ClickScaleTesting
