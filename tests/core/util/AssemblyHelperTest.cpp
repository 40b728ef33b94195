/*
 * Checks the lookup of types by full name, simple name, parent and attribute, and the choice of
 * modules that the detectors search. The tests share one TypeRegistry and the modules from
 * GetTestModules, so a module added by one test is still there for the next. AssemblyHelper also
 * remembers the module of its last search, which makes the result of FindType depend on the calls
 * before it. Types of the same name in two modules show which module was asked first.
 */
#include "core/util/AssemblyHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TestModuleTypes.h"
#include "TestModules.h"
#include "core/util/AssemblyDetector.h"
#include "core/util/Registration.h"
#include "core/util/TypeDetector.h"
#include "core/util/TypeRegistry.h"

namespace AssemblyHelperTest {

using Framework::AssemblyHelper;
using Framework::Module;
using Framework::TypeInfo;
using Framework::TypeOf;
using Framework::Reflection::AssemblyDetector;
using Framework::Reflection::TypeDetector;
using namespace UtilTest;

// Compares addresses, not names: two types with equal names in different modules count as
// different, which the tests on duplicates rely on.
bool Contains(const std::vector<const TypeInfo*>& types, const TypeInfo* t) {
    return std::find(types.begin(), types.end(), t) != types.end();
}
bool Contains(const std::vector<const Module*>& modules, const Module* m) {
    return std::find(modules.begin(), modules.end(), m) != modules.end();
}

// Brings the remembered module back to a known one before each test. Without this a hit in one
// test would decide which module the next test asks first.
class AssemblyHelperSearch : public ::testing::Test {
protected:
    void SetUp() override {
        GetTestModules();
        // A miss leaves the oldest module remembered, so that each test starts alike.
        EXPECT_EQ(AssemblyHelper::FindType("No.Such.Type"), nullptr);
        EXPECT_EQ(AssemblyHelper::LastAssembly(), &Framework::TypeRegistry::Instance().BaseModule());
    }
};

TEST_F(AssemblyHelperSearch, FindTypePrefersTheNewestModule) {
    // Both test modules define Dup.Thing. With the base module remembered, which has no such type,
    // the scan from the newest module meets b before a.
    EXPECT_EQ(AssemblyHelper::FindType("Dup.Thing"), TypeOf<AsmB::Thing>());
    EXPECT_EQ(AssemblyHelper::LastAssembly(), GetTestModules().b);
}

TEST_F(AssemblyHelperSearch, FindTypeAsksTheRememberedModuleFirst) {
    EXPECT_EQ(AssemblyHelper::FindType("Zoo.Gadget"), TypeOf<AsmA::Gadget>());
    EXPECT_EQ(AssemblyHelper::LastAssembly(), GetTestModules().a);
    // The hit on Zoo.Gadget left a remembered, so its Dup.Thing wins here, although a plain scan
    // from the newest module would give the one in b.
    EXPECT_EQ(AssemblyHelper::FindType("Dup.Thing"), TypeOf<AsmA::Thing>());
}

TEST_F(AssemblyHelperSearch, SimpleNamesIgnoreCaseAndScanInOppositeOrders) {
    // FindType scans from the newest module, the simple-name lookup from the oldest.
    EXPECT_EQ(AssemblyHelper::FindType("gadget"), TypeOf<AsmB::Gadget>());
    // The search just before found the type in b, yet this lookup still gives the one in a: it is
    // not swayed by what FindType found.
    EXPECT_EQ(AssemblyHelper::GetTypeFromPartialName("gAdGeT"), TypeOf<AsmA::Gadget>());
    EXPECT_EQ(AssemblyHelper::GetTypeFromPartialName("GAdget"), TypeOf<AsmA::Gadget>());
    // The lookup goes by the registered simple name, so int is found as Int32 and not under its
    // C++ name.
    EXPECT_EQ(AssemblyHelper::GetTypeFromPartialName("int32"), TypeOf<int>());
    EXPECT_EQ(AssemblyHelper::GetTypeFromPartialName("NoSuchName"), nullptr);
}

// Belongs to no module until its test adds it, so that a first search can miss it.
struct LateLantern {
    static void Reflect(Framework::TypeBuilder<LateLantern>& t) { t.Name("Late", "LateLantern"); }
};

TEST(AssemblyHelperModules, ATypeAddedToAModuleAfterASearchIsFoundByTheNextOne) {
    Module& module = Framework::TypeRegistry::Instance().AddModule("TestAsmLate");
    EXPECT_EQ(AssemblyHelper::GetTypeFromPartialName("latelantern"), nullptr);  // lists the module
    // The miss above has already made the lookup go through the module while it was empty. A list
    // of names kept from then and never renewed would hide this type for good.
    Framework::AddType<LateLantern>(module);
    EXPECT_EQ(AssemblyHelper::GetTypeFromPartialName("latelantern"), TypeOf<LateLantern>());
}

TEST(AssemblyHelperModules, GetAssemblyNeedsTheWholeSimpleName) {
    GetTestModules();
    EXPECT_EQ(AssemblyHelper::GetAssembly("TestAsmA"), GetTestModules().a);
    // A common beginning of several module names is not enough for a match.
    EXPECT_EQ(AssemblyHelper::GetAssembly("TestAsm"), nullptr);
    EXPECT_EQ(AssemblyHelper::GetAssembly("CalderFramework-Core"), &Framework::TypeRegistry::Instance().CoreModule());
    // The full name carries version, culture and key token after the simple name; GetAssembly is
    // given just the part before the first comma.
    EXPECT_EQ(GetTestModules().a->FullName(), "TestAsmA, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
}

TEST(AssemblyHelperModules, TypesByParentAndAttribute) {
    const Module* a = GetTestModules().a;
    const auto all = AssemblyHelper::GetTypeByParent<Plugins::IPlugin>(a);
    // The parent itself is part of the result, and so are types that cannot be created. A generic
    // type is listed by its definition, hence the step from GenericPlugin<int> back to it.
    // Comparing whole vectors also fixes the order.
    EXPECT_EQ(all, (std::vector<const TypeInfo*>{TypeOf<Plugins::IPlugin>(), TypeOf<Plugins::PluginBase>(),
                                                 TypeOf<Plugins::ConcretePlugin>(), TypeOf<Plugins::ISubPlugin>(),
                                                 TypeOf<Plugins::GenericPlugin<int>>()->GetGenericTypeDefinition()}));
    // With the flag set only ConcretePlugin remains: IPlugin, PluginBase, ISubPlugin and the
    // generic definition drop out.
    EXPECT_EQ(AssemblyHelper::GetTypeByParent<Plugins::IPlugin>(a, true),
              std::vector<const TypeInfo*>{TypeOf<Plugins::ConcretePlugin>()});
    // Without a module the search is not limited to a, so another concrete IPlugin type in a
    // further test module would break this expectation.
    EXPECT_EQ(AssemblyHelper::GetTypeByParent<Plugins::IPlugin>(true),
              std::vector<const TypeInfo*>{TypeOf<Plugins::ConcretePlugin>()});

    const auto tagged = AssemblyHelper::GetTypeByAttribute(TypeOf<Plugins::TagAttribute>());
    EXPECT_EQ(tagged, (std::vector<const TypeInfo*>{TypeOf<Plugins::Tagged>(), TypeOf<Plugins::TaggedChild>()}));
    // The third argument narrows the result to types that fit the given parent: Tagged carries the
    // attribute too but is no TaggedChild.
    EXPECT_EQ(AssemblyHelper::GetTypeByAttribute(a, TypeOf<Plugins::TagAttribute>(), TypeOf<Plugins::TaggedChild>()),
              std::vector<const TypeInfo*>{TypeOf<Plugins::TaggedChild>()});
}

TEST(AssemblyHelperModules, PartlyBrokenModules) {
    const Module* broken = GetTestModules().broken;
    EXPECT_THROW(broken->GetTypes(), Framework::ReflectionTypeLoadException);
    // Where GetTypes throws for the whole module, TryGetTypes keeps what loaded and puts null in
    // the place of the failed type, so its callers have to expect null entries.
    EXPECT_EQ(AssemblyHelper::TryGetTypes(broken), (std::vector<const TypeInfo*>{TypeOf<Broken::Fine>(), nullptr}));
    // The simple-name lookup remembers the module as having no types.
    EXPECT_EQ(AssemblyHelper::GetTypeFromPartialName(broken, "Fine"), nullptr);

    // Set up before the search, so that the warning the search logs is caught.
    UtilTest::LogCapture log;
    const TypeDetector detector(std::make_shared<const AssemblyDetector>());
    // The detector gives up the whole module, even Fine, which did load, and reports it with a
    // single warning instead of an exception.
    EXPECT_FALSE(Contains(detector.GetTypeByParent<Framework::Any>(false), TypeOf<Broken::Fine>()));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, broken->FullName() + "::Unable to load one or more of the requested types.");
    EXPECT_EQ(log.lines[0].level, Framework::LogSeverity::Warning);
}

TEST(AssemblyHelperModules, AllTypesListsPublicNestedTypesTwice) {
    auto sequence = AssemblyHelper::AllTypes(GetTestModules().a);
    const auto listed = sequence.ToVector();
    const auto outer = std::find(listed.begin(), listed.end(), TypeOf<Plugins::Outer>());
    ASSERT_NE(outer, listed.end());
    EXPECT_EQ(*(outer + 1), TypeOf<Plugins::Outer::Inner>());
    // Inner is listed once right behind Outer and once more as a type of the module itself.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), TypeOf<Plugins::Outer::Inner>()), 2);
    auto e = sequence.GetEnumerator();
    EXPECT_TRUE(e.MoveNext());
    // An enumerator runs forward only. To start again, ask the sequence for a new one, as was done
    // here after ToVector had already walked it.
    EXPECT_THROW(e.Reset(), Base::NotSupportedException);
    // The short name joins nested types with a dot and leaves out the namespace, while the full
    // name joins them with a plus sign.
    EXPECT_EQ(AssemblyHelper::GetTypeName(TypeOf<Plugins::Outer::Inner>()), "Outer.Inner");
    EXPECT_EQ(TypeOf<Plugins::Outer::Inner>()->FullName(), "Plugins.Outer+Inner");
    EXPECT_EQ(AssemblyHelper::GetTypeName(nullptr), std::nullopt);
}

TEST(AssemblyHelperModules, TypesWithNestedListEachTypeOnceAndSurviveFailures) {
    const auto listed = AssemblyHelper::TryGetTypesWithNested(GetTestModules().a);
    const auto outer = std::find(listed.begin(), listed.end(), TypeOf<Plugins::Outer>());
    ASSERT_NE(outer, listed.end());
    ASSERT_NE(outer + 1, listed.end());
    EXPECT_EQ(*(outer + 1), TypeOf<Plugins::Outer::Inner>());
    // Here the nested type appears only behind its outer type, unlike in AllTypes, which gives it
    // twice.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), TypeOf<Plugins::Outer::Inner>()), 1);
    EXPECT_EQ(listed.front(), TypeOf<AsmA::Thing>());
    // The type that loaded is kept, the failed one left out.
    EXPECT_EQ(AssemblyHelper::TryGetTypesWithNested(GetTestModules().broken),
              std::vector<const TypeInfo*>{TypeOf<Broken::Fine>()});
    EXPECT_TRUE(AssemblyHelper::TryGetTypesWithNested(nullptr).empty());
}

TEST(AssemblyDetectorChoice, SystemModulesAndExclusions) {
    const TestModules& m = GetTestModules();
    const auto& base = Framework::TypeRegistry::Instance().BaseModule();
    // The third argument lets system modules in; without it they are left out, as the next
    // detector shows.
    const AssemblyDetector all(nullptr, nullptr, true);
    EXPECT_TRUE(Contains(all.Assemblies(), &base));
    EXPECT_TRUE(Contains(all.Assemblies(), m.systemExtra));

    const AssemblyDetector plain(nullptr, nullptr);
    EXPECT_FALSE(Contains(plain.Assemblies(), &base));
    EXPECT_FALSE(Contains(plain.Assemblies(), m.systemExtra));
    // systematic is kept although systemExtra is not, so the check for system modules has to tell
    // the two apart.
    EXPECT_TRUE(Contains(plain.Assemblies(), m.systematic));
    EXPECT_TRUE(Contains(plain.Assemblies(), m.a));

    const std::vector<std::string> names{"TestAsmA"};
    // Just long enough to catch the broken module and spare b, which the checks below confirm.
    const std::vector<std::string> prefixes{"TestAsmBr"};
    const AssemblyDetector excluding(&names, &prefixes);
    EXPECT_FALSE(Contains(excluding.Assemblies(), m.a));
    EXPECT_FALSE(Contains(excluding.Assemblies(), m.broken));
    EXPECT_TRUE(Contains(excluding.Assemblies(), m.b));
    // The flag overrides both exclusion lists as well: a is back although its name is still
    // listed.
    const AssemblyDetector ignoring(&names, &prefixes, true);
    EXPECT_TRUE(Contains(ignoring.Assemblies(), m.a));
}

TEST(TypeDetectorCurrent, AbsentRestoresTheDefault) {
    GetTestModules();
    auto custom = std::make_shared<TypeDetector>(std::make_shared<const AssemblyDetector>(nullptr, nullptr));
    TypeDetector::SetCurrent(custom);
    EXPECT_EQ(TypeDetector::Current(), custom);
    EXPECT_EQ(custom->GetTypeByParent<Plugins::PluginBase>(true),
              std::vector<const TypeInfo*>{TypeOf<Plugins::ConcretePlugin>()});
    // The current detector is shared by the whole process, so this also keeps the custom one from
    // reaching later tests.
    TypeDetector::SetCurrent(nullptr);
    EXPECT_EQ(TypeDetector::Current(), TypeDetector::Default());
}

}  // namespace AssemblyHelperTest
