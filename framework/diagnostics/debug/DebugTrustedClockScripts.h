#pragma once
// The trusted-clock inspector "TrustedClockDebug": every second its root rebuilds the rows
// (the trusted time, the device time corrected by each offset, the offsets themselves) and
// writes their labels into "Texts" and their values into "Values", two aligned columns; a
// value that is absent reads "null ". The chain ends when the root is destroyed. The toggle
// flips the clock's developer switch DebugOnlineDisabled and shows it red while set, green
// otherwise.
//
// Without a user record the two rows that read its clock correction show the absent value
// and the refresh goes on.

#include <string>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/DebugWindowScripts.h"

namespace Base {
class DateTime;
}

namespace Framework::Diagnostics {

// TrustedClockDebug/Root.
class CalderFramework_UI_Debug_TrustedClockDebug_Root {
public:
    static constexpr float RefreshSeconds = 1;
    static constexpr const char* TimePattern = "dd/MM/yyyy - HH:mm:ss";
    static constexpr const char* AbsentValue = "null ";

    // The rows of the last refresh: labels and values.
    static inline std::vector<std::string> texts;
    static inline std::vector<std::string> values;

    static void OnInit(QuorWin::QRWElement* element, QuorWin::QRWContainer* window);
    // One run of the refresh; the next one is scheduled on the same element.
    static void UpdateTime(QuorWin::QRWElement* element);
    // One row: the value's text form, AbsentValue for none.
    static void AddValue(QuorWin::QRWElement* element, const std::string& text, const Any& value);
    static std::string TimeText(const Base::DateTime& time);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_TrustedClockDebug_Root>& t);
};

// TrustedClockDebug/Root/BG: a click does nothing.
class CalderFramework_UI_Debug_TrustedClockDebug_Root_BG : public DebugBackdropScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_TrustedClockDebug_Root_BG>& t);
};

// TrustedClockDebug/Root/Close: closes the window.
class CalderFramework_UI_Debug_TrustedClockDebug_Root_Close : public DebugCloseScript {
public:
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_TrustedClockDebug_Root_Close>& t);
};

// TrustedClockDebug/Root/Toggle.
class CalderFramework_UI_Debug_TrustedClockDebug_Root_Toggle {
public:
    static constexpr const char* DisabledColor = "FF0000";
    static constexpr const char* EnabledColor = "00FF00";
    static void UpdateColor(QuorWin::QRWElement* element);
    static void OnActivated(QuorWin::QRWElement* element, QuorWin::QRWContainer* window);
    static void OnClick(QuorWin::QRWElement* element, QuorWin::QRWContainer* window);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_TrustedClockDebug_Root_Toggle>& t);
};

// Adds the classes above to the module.
void AddDebugTrustedClockScripts(Module& module);

}  // namespace Framework::Diagnostics
