#include "framework/script/ScriptCompilerSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/AssemblyHelper.h"
#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"

namespace ScriptSettingsTest {

using Framework::AssemblyHelper;
using Framework::TypeOf;
using QuorScript::ScriptCompilerSettings;

namespace Old {
struct Widget {
    static void Reflect(Framework::TypeBuilder<Widget>& t) { t.Name("Ui", "Widget"); }
};
}  // namespace Old
namespace Calder {
struct Widget {
    static void Reflect(Framework::TypeBuilder<Widget>& t) { t.Name("Ui", "Widget"); }
};
}  // namespace Calder

// "ScriptHost" then "Calder", both holding a type "Ui.Widget".
void RegisterModules() {
    static bool done = [] {
        auto& registry = Framework::TypeRegistry::Instance();
        Framework::AddType<Old::Widget>(registry.AddModule("ScriptHost"));
        Framework::AddType<Calder::Widget>(registry.AddModule("Calder"));
        return true;
    }();
    (void)done;
}

TEST(ScriptCompilerSettings, ResetHoldsTheTwoDefaults) {
    ScriptCompilerSettings::Reset();
    EXPECT_TRUE(ScriptCompilerSettings::IsAssemblyExcluded("Boo.Lang"));
    EXPECT_TRUE(ScriptCompilerSettings::IsAssemblyExcluded("Calder"));
    EXPECT_FALSE(ScriptCompilerSettings::IsAssemblyExcluded("calder"));
    EXPECT_FALSE(ScriptCompilerSettings::IsAssemblyExcluded("Calder, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"));

    const std::vector<std::string> configured{"Extra"};
    ScriptCompilerSettings::ExcludeAssembly(&configured);
    ScriptCompilerSettings::ExcludeAssembly(nullptr);
    EXPECT_TRUE(ScriptCompilerSettings::IsAssemblyExcluded("Extra"));
    ScriptCompilerSettings::Reset();
    EXPECT_FALSE(ScriptCompilerSettings::IsAssemblyExcluded("Extra"));
}

TEST(ScriptCompilerSettings, FindTypeSkipsExcludedModulesBySimpleName) {
    RegisterModules();
    ScriptCompilerSettings::Reset();
    EXPECT_EQ(AssemblyHelper::FindType("No.Such.Type"), nullptr);  // remembers the oldest module
    // "Calder" is newer, but excluded: the search goes on to "ScriptHost".
    EXPECT_EQ(AssemblyHelper::FindType("Ui.Widget"), TypeOf<Old::Widget>());

    AssemblyHelper::SetModuleExcludedPredicate(nullptr);
    EXPECT_EQ(AssemblyHelper::FindType("No.Such.Type"), nullptr);
    EXPECT_EQ(AssemblyHelper::FindType("Ui.Widget"), TypeOf<Calder::Widget>());
    ScriptCompilerSettings::Reset();
}

}  // namespace ScriptSettingsTest
