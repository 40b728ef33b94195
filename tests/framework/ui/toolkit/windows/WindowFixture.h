#pragma once
// A window manager over a fresh engine runtime: the touch hub made first, a window root with
// a UI root component, the toolkit's templates, a 1334 x 750 design layout on a 1334 x 750
// screen, and record builders.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/input/Finger.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"

namespace WindowTesting {

using namespace Framework::QuorWin;

inline std::shared_ptr<QRWToggleModel> Leaf(std::string id, float w = 10, float h = 10) {
    auto m = std::make_shared<QRWToggleModel>();
    m->Id = std::move(id), m->Width = w, m->Height = h;
    return m;
}

inline std::shared_ptr<QRWContainerModel> Box(std::optional<std::string> id,
                                              std::vector<std::shared_ptr<QRWElementModel>> children = {}) {
    auto m = std::make_shared<QRWContainerModel>();
    m->Id = std::move(id);
    m->Children = std::move(children);
    return m;
}

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterToolkitModule();
        Engine::Runtime::Reset();
        Engine::Screen::SetSize(1334, 750);
        Engine::Screen::ResetSafeArea();
        DefaultElementTemplates::Register();
        PrefabCacheManager::Initialize("");
        QRWFactory::Register(
            typeid(QRWToggleModel), [](const auto& m) { return QRWElement::Make<QRWElement>(m); }, typeid(QRWElement));
        hubObject = Engine::GameObject::Create("hub");
        hub = hubObject->AddComponent<Framework::UI::Finger>();
        manager = QRWWindowManager::Instantiate();
        root = Engine::GameObject::Create("UI Root");
        uiRoot = root->AddComponent<Widgets::UIRoot>();
        manager->SetWindowRoot(root);
        manager->SetProjectLayoutSize({1334, 750});
    }
    void TearDown() override {
        QRWWindowManager::Release();
        Engine::Runtime::Reset();
        Engine::Screen::SetSize(1920, 1080);
        Engine::Screen::ResetSafeArea();
        OpenWindowInfo::AnimateElement = nullptr;
    }

    void Register(std::vector<std::shared_ptr<QRWContainerModel>> windows, const std::string& file = "UI/Test.protoqrw") {
        manager->RegisterWindow(windows, file);
    }

    Engine::GameObject* hubObject = nullptr;
    Framework::UI::Finger* hub = nullptr;
    QRWWindowManager* manager = nullptr;
    Engine::GameObject* root = nullptr;
    Widgets::UIRoot* uiRoot = nullptr;
};

}  // namespace WindowTesting
