#pragma once
// Gesture behaviours on window elements: the input fixture's 100 × 100 pixel screen, touch
// recogniser and hub, the toolkit's templates and a window manager with a 100 × 100 layout
// (one layout unit per pixel, the window's centre at the screen's), the UI layer's types
// described, and the behaviour trace that element scripts report to.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/toolkit/model/QRWBehaviorModel.h"
#include "tests/framework/ui/behaviours/BehaviourTrace.h"
#include "tests/framework/ui/input/InputFixture.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

namespace TouchBehaviourTesting {

using namespace Framework::QuorWin;
using Strings = std::vector<std::string>;

class TouchBehaviourTest : public InputTests::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        QuorScript::RegisterProgramModule();
        Framework::UI::RegisterUIModule();
        ElementTesting::PrepareElements();
        QRWWindowManager::Instance()->SetLayoutSize({100, 100});
        BehaviourTesting::BehaviourTrace::Clear();
    }
    void TearDown() override {
        window.reset();
        QRWWindowManager::Release();
        BehaviourTesting::BehaviourTrace::Clear();
        InputTest::TearDown();
    }

    // An element of the given size centred at the layout point (x, y) of a new window (the
    // previous one destroyed), with one behaviour and a script, initialised like an opened
    // window's.
    std::shared_ptr<QRWElement> Element(const std::string& behaviour, std::string script, float x = 0, float y = 0,
                                        float w = 40, float h = 40) {
        if (window) window->Destroy();
        auto model = std::make_shared<QRWToggleModel>();
        model->Id = "pad", model->X = x, model->Y = y, model->Width = w, model->Height = h;
        model->Script = std::move(script);
        model->QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>(behaviour));
        auto box = std::make_shared<QRWContainerModel>();
        box->Id = "w", box->Width = 100, box->Height = 100;
        box->Children = {model};
        window = std::dynamic_pointer_cast<QRWContainer>(QRWFactory::Create(box));
        window->SetRootWindow(window);
        window->Update();
        window->OnInit(false);
        return window->FindChild(0);
    }
    template <class B>
    static B* Behaviour(const QRWElement& e) {
        return e.SceneObject()->GetComponent<B>();
    }
    // The words the scripts reported since the last call.
    static Strings Take() {
        Strings notes = BehaviourTesting::BehaviourTrace::notes;
        BehaviourTesting::BehaviourTrace::Clear();
        return notes;
    }

    std::shared_ptr<QRWContainer> window;
};

}  // namespace TouchBehaviourTesting
