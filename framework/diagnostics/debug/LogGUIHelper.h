#pragma once
// A debug window listing the log's context properties, key and value, one row each (no
// scroll view: rows past the bottom of the screen are not seen). Without a current table it
// shows the last one it had; with neither, only the "Close" bar.

#include <optional>
#include <string>

#include "core/Log.h"
#include "framework/diagnostics/debug/DebugHelperGUI.h"

namespace Framework::DebugHelpers {

class LogGUIHelper : public DebugHelperGUI<LogGUIHelper> {
public:
    // One text cell W × width wide; H × height high unless height is -1.
    static void Label(const std::string& content, float width, float height);
    // The value's text, or "null" for an empty value.
    static std::string GetString(const Base::FormatArg& obj);

    static inline std::optional<Log::Properties> lastDic;

protected:
    void OnGUIImpl() override;
};

}  // namespace Framework::DebugHelpers
