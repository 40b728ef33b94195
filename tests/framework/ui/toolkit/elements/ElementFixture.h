#pragma once
// Elements over a fresh engine runtime with the toolkit's own templates and a window
// manager, and small record builders.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "platform/engine/Runtime.h"

namespace ElementTesting {

using namespace Framework::QuorWin;


// A plain (non-container) record.
inline std::shared_ptr<QRWToggleModel> Leaf(std::string id, float x = 0, float y = 0, float w = 10, float h = 10) {
    auto m = std::make_shared<QRWToggleModel>();
    m->Id = std::move(id), m->X = x, m->Y = y, m->Width = w, m->Height = h;
    return m;
}

inline std::shared_ptr<QRWContainerModel> Box(std::string id, std::vector<std::shared_ptr<QRWElementModel>> children = {},
                                              float w = 1000, float h = 600) {
    auto m = std::make_shared<QRWContainerModel>();
    m->Id = std::move(id), m->Width = w, m->Height = h;
    m->Children = std::move(children);
    return m;
}

inline std::shared_ptr<QRWContainer> Window(const std::shared_ptr<QRWContainerModel>& model) {
    auto window = std::dynamic_pointer_cast<QRWContainer>(QRWFactory::Create(model));
    window->SetRootWindow(window);
    return window;
}

inline std::shared_ptr<QRWElement> Plain(std::shared_ptr<QRWElementModel> model) {
    return QRWElement::Make<QRWElement>(std::move(model));
}

// Over a fresh runtime: the toolkit's templates, plain elements for toggle records and a
// window manager with a 1000 x 600 layout (release it at the end).
inline void PrepareElements() {
    RegisterToolkitModule();
    DefaultElementTemplates::Register();
    PrefabCacheManager::Initialize("");
    // Plain elements stand for the widget classes, which register their own rows. The
    // window manager registers the events of the rows' classes when it is made (an
    // element's script is bound to its class's events).
    QRWFactory::Register(
        typeid(QRWToggleModel), [](const auto& m) { return QRWElement::Make<QRWElement>(m); }, typeid(QRWElement));
    QRWWindowManager::Instantiate();
    QRWWindowManager::Instance()->SetLayoutSize({1000, 600});
}

class ElementFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterToolkitModule();
        Engine::Runtime::Reset();
        PrepareElements();
    }
    void TearDown() override {
        QRWWindowManager::Release();
        Engine::Runtime::Reset();
    }

    // A child of a new 1000 x 600 window, kept in `window`.
    std::shared_ptr<QRWElement> Child(const std::shared_ptr<QRWElementModel>& model) {
        window = Window(Box("w"));
        return window->AddChild(model);
    }
    std::shared_ptr<QRWContainer> window;
};

}  // namespace ElementTesting
