#include "framework/diagnostics/debug/ScriptExecGUI.h"

#include "core/util/Registration.h"
#include "framework/diagnostics/debug/CloudDebugFunction.h"
#include "framework/diagnostics/debug/CloudDebugFunctionManager.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework::Diagnostics {

namespace {

Engine::Handle<ScriptExecGUI>& Held() {
    static Engine::Handle<ScriptExecGUI> instance;
    return instance;
}

}  // namespace

ScriptExecGUI::ScriptExecGUI() : _cloudFunction(std::make_shared<CloudDebugFunction>()) {}

ScriptExecGUI* ScriptExecGUI::Instance() {
    if (ScriptExecGUI* present = Held().Get()) return present;
    Engine::GameObject* holder = Engine::GameObject::Create("GlobalInspectorGUI");
    ScriptExecGUI* made = holder->AddComponent<ScriptExecGUI>();
    Held() = Engine::Handle<ScriptExecGUI>(made);
    return made;
}

void ScriptExecGUI::Show(const std::optional<std::string>& functionId) { Instance()->ShowImpl(functionId); }

void ScriptExecGUI::CreateNewFunction(const std::optional<std::string>& defaultFunctionPath) {
    Show(std::string(SHOW_MODE_NEW_DEBUG_FUNCTION));
    Instance()->_functionPath = defaultFunctionPath;
}

void ScriptExecGUI::ShowImpl(const std::optional<std::string>& functionId) {
    _visible = true;
    _currentScreen = UI::UIManager::Instance()->SwitchScreen(kScreenName, kScreenLayer);
    _functionId = functionId;
    if (functionId && functionId->empty()) {
        _cloudFunction = std::make_shared<CloudDebugFunction>();
        _cloudFunction->codeText = std::string(kNewFunctionTemplate);
    } else if (functionId) {
        std::shared_ptr<CloudDebugFunction> stored = CloudDebugFunctionManager::GetFunction(functionId);
        if (!stored) throw Base::ArgumentException("No cloud debug function has the id " + *functionId, "functionId");
        _functionPath = stored->path;
        _cloudFunction = std::make_shared<CloudDebugFunction>();
        _cloudFunction->codeText = stored->codeText;
    }
    _scriptResult.clear();
}

void ScriptExecGUI::Reflect(TypeBuilder<ScriptExecGUI>& t) {
    t.Name("Framework.Diagnostics", "ScriptExecGUI")
        .StaticMethod("Show", &ScriptExecGUI::Show, {"functionId"})
        .StaticMethod("CreateNewFunction", &ScriptExecGUI::CreateNewFunction, {"defaultFunctionPath"});
}

}  // namespace Framework::Diagnostics
