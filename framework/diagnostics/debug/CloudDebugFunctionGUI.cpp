#include "framework/diagnostics/debug/CloudDebugFunctionGUI.h"

#include "core/Log.h"
#include "core/SystemUpdaterComponent.h"
#include "core/util/Registration.h"
#include "framework/app/SystemCore.h"
#include "framework/diagnostics/debug/CloudDebugFunction.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/util/EngineHelper.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogViewer.h"

namespace Framework::Diagnostics {

namespace {

Engine::Handle<CloudDebugFunctionGUI>& Held() {
    static Engine::Handle<CloudDebugFunctionGUI> instance;
    return instance;
}

}  // namespace

CloudDebugFunctionGUI* CloudDebugFunctionGUI::instance() { return Held().Get(); }

CloudDebugFunctionGUI* CloudDebugFunctionGUI::Initialize() {
    Log::TraceCategory(kLogCategory, "Initialize");
    if (CloudDebugFunctionGUI* present = Held().Get()) return present;
    SystemUpdaterComponent* updater = SystemCore::Updater.Get();
    if (updater == nullptr) {
        Log::ErrorCategory(kLogCategory, "No update loop to carry the window");
        return nullptr;
    }
    CloudDebugFunctionGUI* window = updater->gameObject()->GetComponent<CloudDebugFunctionGUI>();
    if (window == nullptr) window = updater->gameObject()->AddComponent<CloudDebugFunctionGUI>();
    Held() = Engine::Handle<CloudDebugFunctionGUI>(window);
    return window;
}

void CloudDebugFunctionGUI::Show() {
    if (CloudDebugFunctionGUI* window = instance()) window->ShowImpl();
}

void CloudDebugFunctionGUI::Close() {
    if (CloudDebugFunctionGUI* window = instance()) window->CloseImpl();
}

void CloudDebugFunctionGUI::ShowImpl() {
    if (displayMode != DisplayMode::Hidden) return;
    displayMode = DisplayMode::FunctionsList;
    currentScreen = UI::UIManager::Instance()->SwitchScreen(kScreenName, kScreenLayer);
    if (UI::Finger* finger = UI::Finger::Instance()) finger->LockControl(LogId);
    if (Engine::LogViewer* reporter = Engine::LogViewer::FindInScene()) reporter->SetEnabled(false);
    for (Engine::LayoutSurface* canvas : Engine::LayoutSurface::FindActive()) {
        Engine::GameObject* object = canvas->gameObject();
        if (object->parent() != nullptr) continue;
        rootCanvas = Engine::Handle<Engine::LayoutSurface>(canvas);
        canvasActiveBackup = object->activeSelf();
        object->SetActive(false);
        break;
    }
    allFunctions = CloudDebugFunctionManager::GetFunctions();
    if (allFunctions.empty()) {
        CloudDebugFunctionManager::Fetch();
        return;
    }
    for (const std::shared_ptr<CloudDebugFunction>& function : allFunctions)
        if (function) function->RefreshValue();
}

void CloudDebugFunctionGUI::CloseImpl() {
    displayMode = DisplayMode::Hidden;
    if (UI::Finger* finger = UI::Finger::Instance()) finger->UnlockControl(0, LogId);
    UI::UIManager::Instance()->CloseScreen(currentScreen.get());
    currentScreen.reset();
    if (Engine::LogViewer* reporter = Engine::LogViewer::FindInScene()) reporter->SetEnabled(true);
    if (!EngineHelper::IsNull(rootCanvas)) {
        rootCanvas.Get()->gameObject()->SetActive(canvasActiveBackup);
        rootCanvas = {};
    }
}

void CloudDebugFunctionGUI::Reflect(TypeBuilder<CloudDebugFunctionGUI>& t) {
    t.Name("Framework.Diagnostics", "CloudDebugFunctionGUI")
        .StaticMethod("Initialize", &CloudDebugFunctionGUI::Initialize)
        .StaticMethod("Show", &CloudDebugFunctionGUI::Show)
        .StaticMethod("Close", &CloudDebugFunctionGUI::Close);
}

}  // namespace Framework::Diagnostics
