#pragma once
// Modules registered for the tests of type search, in this order after the base and core
// modules: "TestAsmA", "TestAsmB", "TestAsmBroken", "Systematic", "System.Extra".
//
//   TestAsmA: Dup.Thing, Zoo.Gadget, Plugins.IPlugin, Plugins.PluginBase (abstract),
//             Plugins.ConcretePlugin, Plugins.ISubPlugin, Plugins.GenericPlugin`1,
//             Plugins.Tagged (carries TagAttribute), Plugins.TaggedChild (inherits it),
//             Plugins.Outer with the public nested Plugins.Outer+Inner
//   TestAsmB: Dup.Thing (another type of the same full name), Park.GADGET
//   TestAsmBroken: Broken.Fine, then a type whose description fails

#include "core/util/Module.h"

namespace UtilTest {

struct TestModules {
    const Framework::Module* a;
    const Framework::Module* b;
    const Framework::Module* broken;
    const Framework::Module* systematic;
    const Framework::Module* systemExtra;
};
const TestModules& GetTestModules();

}  // namespace UtilTest
