#pragma once
// The unsafe-margin views "IPhoneInterfaceDebug" and "IPhoneSafeAreaDebug": every 0.1 s
// their root sizes "Top" and "Bottom" (heights) and "Left" and "Right" (widths) to the
// distances between the working area's and the safe area's edges, read afresh ("Left" the
// right-hand edges', "Right" the left-hand edges'), the safe-area view 5 units more; then the
// root's layout pass runs. The chain ends when the root is destroyed.

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::Diagnostics {

struct DebugMarginView {
    static constexpr float RefreshSeconds = 0.1f;
    // One run: sizes, layout pass, the next run scheduled on the root.
    static void Update(QuorWin::QRWElement* root, float extra);
};

class CalderFramework_UI_Debug_IPhoneInterfaceDebug_Root {
public:
    static void OnInit(QuorWin::QRWElement* element, QuorWin::QRWContainer* window);
    static void Update(QuorWin::QRWElement* element);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_IPhoneInterfaceDebug_Root>& t);
};

class CalderFramework_UI_Debug_IPhoneSafeAreaDebug_Root {
public:
    static constexpr float Extra = 5;
    static void OnInit(QuorWin::QRWElement* element, QuorWin::QRWContainer* window);
    static void Update(QuorWin::QRWElement* element);
    static void Reflect(TypeBuilder<CalderFramework_UI_Debug_IPhoneSafeAreaDebug_Root>& t);
};

}  // namespace Framework::Diagnostics
