/*
 * Checks the static settings that decide which modules a type lookup passes over, which namespace
 * texts are barred, and which modules supply replacement types. These settings and the type
 * registry outlive a single test, so the first three tests call Reset both before and after
 * changing anything. Overrides survive Reset, so the last test works on a module name of its own.
 */
#include "framework/script/ScriptCompilerSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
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
// Shares its registered name with Calder::Widget but is a distinct C++ type, so comparing with
// TypeOf tells which module a lookup chose.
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
    // The static local runs the registration once, however often the function is called. The order
    // matters: "Calder" must come second to be the newer module, the one a lookup without
    // exclusions prefers.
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
    // The match is exact: letter case counts, and a full name with its version does not match the
    // simple name, so a caller has to pass the simple one.
    EXPECT_FALSE(ScriptCompilerSettings::IsAssemblyExcluded("calder"));
    EXPECT_FALSE(ScriptCompilerSettings::IsAssemblyExcluded("Calder, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"));

    const std::vector<std::string> configured{"Extra"};
    ScriptCompilerSettings::ExcludeAssembly(&configured);
    // A null list is accepted and leaves earlier entries in place, as "Extra" shows.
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

    // With no predicate nothing is skipped, so the newer "Calder" wins. The failed lookup is
    // repeated first so that this search starts from the same remembered module as the one above.
    AssemblyHelper::SetModuleExcludedPredicate(nullptr);
    EXPECT_EQ(AssemblyHelper::FindType("No.Such.Type"), nullptr);
    EXPECT_EQ(AssemblyHelper::FindType("Ui.Widget"), TypeOf<Calder::Widget>());
    ScriptCompilerSettings::Reset();
}

TEST(ScriptCompilerSettings, NamespaceTextsMatchInsideNamesInAnyLetterCase) {
    ScriptCompilerSettings::Reset();
    EXPECT_FALSE(ScriptCompilerSettings::IsNameSpaceExcluded("Game.Debug.Console"));
    ScriptCompilerSettings::ExcludeNameSpace("DEBUG");
    // The dot is part of the text: "Game.Editor.Grid" contains "Editor." and is excluded, while
    // "Game.Editor" does not and stays allowed.
    const std::vector<std::string> configured{"Editor."};
    ScriptCompilerSettings::ExcludeNameSpace(&configured);
    ScriptCompilerSettings::ExcludeNameSpace(nullptr);
    struct Case {
        const char* text;
        bool excluded;
    } cases[] = {
        {"Game.Debug.Console", true}, {"Game.DebugTools", true}, {"debug", true},       {"Game.Editor.Grid", true},
        {"Game.Editor", false},       {"Game.Debu", false},      {"", false},           {"System.Int32", false},
    };
    // Matching ignores name boundaries, so "DEBUG" also catches "Game.DebugTools"; "Game.Debu"
    // holds only part of the text and passes.
    for (const Case& c : cases) EXPECT_EQ(ScriptCompilerSettings::IsNameSpaceExcluded(c.text), c.excluded) << c.text;
    ScriptCompilerSettings::Reset();
    EXPECT_FALSE(ScriptCompilerSettings::IsNameSpaceExcluded("Game.Debug.Console"));
}

TEST(ScriptCompilerSettings, OverridesGiveTheTypesThatLoaded) {
    auto& registry = Framework::TypeRegistry::Instance();
    Framework::Module& original = registry.AddModule("SettingsPatched");
    const Framework::TypeInfo* kept = registry.DescribeByName(original, "Patched", "Kept", 0);
    // Same module name as the original, yet a separate module: each describes its own
    // "Patched.Kept", and the two pointers tell them apart.
    Framework::Module& patch = registry.LoadModule("SettingsPatched", "1.0.0.0", "Patch/SettingsPatched.dll");
    // This type throws when it is described, which makes GetTypes fail for the whole patch. The
    // override must still supply "Kept", which did load.
    patch.AddDescribed([]() -> const Framework::TypeInfo* { throw std::runtime_error("Patched.Bad failed"); });
    const Framework::TypeInfo* patched = registry.DescribeByName(patch, "Patched", "Kept", 0);
    ASSERT_THROW(patch.GetTypes(), Framework::ReflectionTypeLoadException);

    // Before the patch is listed as an override, the lookup gives null rather than the type passed
    // in.
    EXPECT_EQ(ScriptCompilerSettings::GetTypeFromOverride(kept), nullptr);
    const std::vector<const Framework::Module*> overrides{&patch};
    ScriptCompilerSettings::OverrideAssembly(&overrides);
    EXPECT_TRUE(ScriptCompilerSettings::IsAssemblyOverride(patch.FullName()));
    EXPECT_EQ(ScriptCompilerSettings::GetTypeFromOverride(kept), patched);
    // A reset keeps the overrides.
    ScriptCompilerSettings::Reset();
    // Asks with the original's full name, which counts as overridden too although only the patch
    // was listed.
    EXPECT_TRUE(ScriptCompilerSettings::IsAssemblyOverride(original.FullName()));
}

}  // namespace ScriptSettingsTest
