#pragma once
// The window manager of a benchmark program as the start-up makes it: the toolkit's module,
// templates and prefab cache, a 1334 x 750 screen, and a "UI Root" with its root component
// as the window root of a 1334 x 750 project layout. Made on the first call; the manager is
// one per process, so every benchmark of the program shares it.

#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"

namespace UIBench {

inline Framework::QuorWin::QRWWindowManager* ScreenWindowManager() {
    using namespace Framework::QuorWin;
    static QRWWindowManager* manager = [] {
        RegisterToolkitModule();
        DefaultElementTemplates::Register();
        PrefabCacheManager::Initialize("");
        Engine::Screen::SetSize(1334, 750);
        QRWWindowManager* m = QRWWindowManager::Instantiate();
        Engine::GameObject* root = Engine::GameObject::Create("UI Root");
        root->AddComponent<Widgets::UIRoot>();
        m->SetWindowRoot(root);
        m->SetProjectLayoutSize({1334, 750});
        return m;
    }();
    return manager;
}

}  // namespace UIBench
