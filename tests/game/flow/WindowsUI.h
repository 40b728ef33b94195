#pragma once
// The window toolkit and the UI layer started as the application starts them, for the tests
// that open the game's windows: the script, UI and diagnostics modules, the default element
// templates, the touch hub and the window manager under its root, on a screen and a project
// layout of 1334 x 750. Each test starts it in its set-up (on a fresh runtime) and stops it
// in its tear-down.

#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "game/flow/GameWindowFiles.h"
#include "game/flow/Main.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIRoot.h"

namespace GameFlowTests {

inline constexpr int WindowsScreenWidth = 1334, WindowsScreenHeight = 750;

// The window manager, started; with `debugLayout` the debug layout file's windows registered.
inline Framework::QuorWin::QRWWindowManager* StartWindowsUI(bool debugLayout) {
    using namespace Framework::QuorWin;
    QuorScript::RegisterProgramModule();
    Framework::UI::RegisterUIModule();
    Framework::Diagnostics::RegisterDiagnosticsModule();
    Engine::Screen::SetSize(WindowsScreenWidth, WindowsScreenHeight);
    DefaultElementTemplates::Register();
    PrefabCacheManager::Initialize("");
    Engine::GameObject::Create("hub")->AddComponent<Framework::UI::Finger>();
    QRWWindowManager* windows = QRWWindowManager::Instantiate();
    Engine::GameObject* root = Engine::GameObject::Create("UI Root");
    root->AddComponent<Widgets::UIRoot>();
    windows->SetWindowRoot(root);
    windows->SetProjectLayoutSize({static_cast<float>(WindowsScreenWidth), static_cast<float>(WindowsScreenHeight)});
    if (debugLayout)
        for (const Game::GameWindowFiles::File& file : Game::GameWindowFiles::Files())
            if (file.path == Game::Main::DebugFile) windows->RegisterWindow(*Game::GameWindowFiles::Layout(file), file.path);
    return windows;
}

// Every screen closed, the window manager released and the screen size back to the default.
inline void StopWindowsUI() {
    Framework::UI::UIManager::Instance()->CloseAll();
    Framework::QuorWin::QRWWindowManager::Release();
    Engine::Screen::SetSize(1920, 1080);
}

}  // namespace GameFlowTests
