#pragma once
// The state of the debug window in which a developer edits the code of a cloud debug function.
// It lives as a component on a scene object named "GlobalInspectorGUI", made on first use;
// this class only prepares the state a debug editor shows.
//
// Show(functionId): marks the window visible and switches the debug layer (1000) to the black
// screen "Debug-EmptyBlackScreen" (none when no such window is registered), then:
//  - the empty text (SHOW_MODE_NEW_DEBUG_FUNCTION): a new function holding the two-line
//    template of the functions a cloud debug function may define;
//  - an id: a new function holding a copy of the stored function's code (so edits leave the
//    stored one alone), with the stored function's path as functionPath; an id that names no
//    stored function is a caller error (ArgumentException);
//  - none (SHOW_MODE_DEFAULT): the function being edited stays.
// In every case the last result text is emptied. CreateNewFunction(path) is Show("") with
// that path.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "framework/diagnostics/debug/CloudDebugFunction.h"
#include "platform/engine/Behaviour.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::QuorWin {
class QRWContainer;
}

namespace Framework::Diagnostics {

class ScriptExecGUI : public Engine::Behaviour {
public:
    static constexpr std::optional<const char*> SHOW_MODE_DEFAULT = std::nullopt;
    static constexpr const char* SHOW_MODE_NEW_DEBUG_FUNCTION = "";
    // The code a new function starts with.
    static constexpr const char* kNewFunctionTemplate = CloudDebugFunction::newFunctionPlaceHolder;
    static constexpr const char* kScreenName = "Debug-EmptyBlackScreen";
    static constexpr int kScreenLayer = 1000;

    ScriptExecGUI();

    static void Show(const std::optional<std::string>& functionId);
    static void CreateNewFunction(const std::optional<std::string>& defaultFunctionPath);

    // The instance, made with its scene object when there is none (or it was destroyed).
    static ScriptExecGUI* Instance();

    bool visible() const { return _visible; }
    const std::shared_ptr<QuorWin::QRWContainer>& currentScreen() const { return _currentScreen; }
    const std::shared_ptr<CloudDebugFunction>& cloudFunction() const { return _cloudFunction; }
    const std::string& scriptResult() const { return _scriptResult; }
    const std::optional<std::string>& functionId() const { return _functionId; }
    const std::optional<std::string>& functionPath() const { return _functionPath; }

    static void Reflect(TypeBuilder<ScriptExecGUI>& t);

private:
    void ShowImpl(const std::optional<std::string>& functionId);

    bool _visible = false;
    std::shared_ptr<QuorWin::QRWContainer> _currentScreen;
    std::shared_ptr<CloudDebugFunction> _cloudFunction;
    std::string _scriptResult;
    std::optional<std::string> _functionId;
    std::optional<std::string> _functionPath;
};

}  // namespace Framework::Diagnostics
