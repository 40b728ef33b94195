#include "framework/diagnostics/debug/LogGUIHelper.h"

#include "platform/engine/GUILayout.h"
#include "platform/engine/Screen.h"

namespace Framework::DebugHelpers {

void LogGUIHelper::Label(const std::string& content, float width, float height) {
    const float w = width * static_cast<float>(Engine::Screen::width());
    if (height == -1) {
        const Engine::GUILayoutOption options[] = {Engine::GUILayout::Width(w)};
        Engine::GUILayout::TextArea(content, options);
        return;
    }
    const Engine::GUILayoutOption options[] = {
        Engine::GUILayout::Width(w), Engine::GUILayout::Height(height * static_cast<float>(Engine::Screen::height()))};
    Engine::GUILayout::TextArea(content, options);
}

std::string LogGUIHelper::GetString(const Base::FormatArg& obj) {
    return obj.kind() == Base::FormatArg::Kind::Null ? "null" : obj.ToString();
}

void LogGUIHelper::OnGUIImpl() {
    Log::Properties current = Log::GetCurrentProperties();
    if (current.Count() > 0) lastDic = std::move(current);
    if (!lastDic) return;
    for (const auto& [key, value] : *lastDic) {
        Engine::GUILayout::BeginHorizontal();
        Label(key, 0.3f, -1);
        Label(GetString(value), 0.7f, -1);
        Engine::GUILayout::EndHorizontal();
    }
}

}  // namespace Framework::DebugHelpers
