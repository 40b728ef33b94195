#include "framework/ui/UIModule.h"

#include <mutex>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/ui/UIElementRefresher.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/ToolkitModule.h"

namespace Framework::UI {

void RegisterUIModule() {
    static std::once_flag once;
    std::call_once(once, [] {
        QuorWin::RegisterToolkitModule();
        Module& m = TypeRegistry::Instance().AddModule("Calder-Framework");
        AddType<UIManager>(m);
        AddType<UIElementRefresher>(m);
    });
}

}  // namespace Framework::UI
