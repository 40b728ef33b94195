/*
 * Fills the shared type registry with the test modules and hands out pointers to them. The
 * registration runs inside the initialiser of a function-local static, so the first call does the
 * work and later calls return the same struct.
 */
#include "TestModules.h"

#include <memory>
#include <stdexcept>

#include "core/util/Any.h"
#include "core/util/TypeRegistry.h"
#include "TestModuleTypes.h"

namespace UtilTest {

const TestModules& GetTestModules() {
    // The language runs this initialiser once, even with several threads calling; a second run
    // would add the same modules to the registry again.
    static const TestModules modules = [] {
        using namespace Framework;
        auto& registry = TypeRegistry::Instance();
        Module& a = registry.AddModule("TestAsmA");
        AddType<AsmA::Thing>(a);
        AddType<AsmA::Gadget>(a);
        AddType<Plugins::IPlugin>(a);
        AddType<Plugins::PluginBase>(a);
        AddType<Plugins::ConcretePlugin>(a);
        AddType<Plugins::ISubPlugin>(a);
        AddType<Plugins::GenericPlugin<int>>(a);
        AddType<Plugins::Tagged>(a);
        AddType<Plugins::TaggedChild>(a);
        AddType<Plugins::Outer>(a);
        AddType<Plugins::Outer::Inner>(a);
        Module& b = registry.AddModule("TestAsmB");
        AddType<AsmB::Thing>(b);
        AddType<AsmB::Gadget>(b);
        Module& broken = registry.AddModule("TestAsmBroken");
        // Added ahead of the failing entry, so the module holds one good type before the failure.
        AddType<Broken::Fine>(broken);
        broken.AddDescribed([]() -> const TypeInfo* { throw std::runtime_error("Broken.Bad could not be described"); });
        Module& systematic = registry.AddModule("Systematic");
        Module& extra = registry.AddModule("System.Extra");
        return TestModules{&a, &b, &broken, &systematic, &extra};
    }();
    return modules;
}

}  // namespace UtilTest
