/*
 * Declares sample types and how they describe themselves to the reflection layer: through a static
 * Reflect, or through a TypeDescription specialisation for the class template. The name given to
 * the builder, not the C++ name, is what a search by name sees, so AsmA::Thing and AsmB::Thing
 * share one full name while staying distinct types. The Plugins types form a chain from interface
 * through abstract base to concrete class, with an attribute and a nested type beside it.
 */
#pragma once
// The types of the test modules (see TestModules.h).

#include "core/util/Registration.h"

namespace UtilTest {

namespace AsmA {
struct Thing {
    static void Reflect(Framework::TypeBuilder<Thing>& t) { t.Name("Dup", "Thing"); }
};
struct Gadget {
    static void Reflect(Framework::TypeBuilder<Gadget>& t) { t.Name("Zoo", "Gadget"); }
};
}  // namespace AsmA

namespace AsmB {
struct Thing {
    static void Reflect(Framework::TypeBuilder<Thing>& t) { t.Name("Dup", "Thing"); }
};
struct Gadget {
    // The simple name differs from the one in AsmA only in case, so a search that ignores case can
    // meet both.
    static void Reflect(Framework::TypeBuilder<Gadget>& t) { t.Name("Park", "GADGET"); }
};
}  // namespace AsmB

namespace Plugins {
class TagAttribute : public Framework::Attribute {
public:
    static void Reflect(Framework::TypeBuilder<TagAttribute>& t) {
        t.Name("Plugins", "TagAttribute").Base<Framework::Attribute>();
    }
};
class IPlugin {
public:
    virtual ~IPlugin() = default;
    static void Reflect(Framework::TypeBuilder<IPlugin>& t) { t.Name("Plugins", "IPlugin").Interface(); }
};
class ISubPlugin : public IPlugin {
public:
    static void Reflect(Framework::TypeBuilder<ISubPlugin>& t) {
        t.Name("Plugins", "ISubPlugin").Interface().Implements<IPlugin>();
    }
};
class PluginBase : public IPlugin {
public:
    virtual void Run() = 0;
    static void Reflect(Framework::TypeBuilder<PluginBase>& t) {
        t.Name("Plugins", "PluginBase").Implements<IPlugin>();
    }
};
class ConcretePlugin : public PluginBase {
public:
    void Run() override {}
    static void Reflect(Framework::TypeBuilder<ConcretePlugin>& t) {
        t.Name("Plugins", "ConcretePlugin").Base<PluginBase>();
    }
};
template <class T>
class GenericPlugin : public PluginBase {
public:
    void Run() override {}
};
class Tagged {
public:
    static void Reflect(Framework::TypeBuilder<Tagged>& t) {
        t.Name("Plugins", "Tagged").TypeAttribute(Framework::Any(std::make_shared<TagAttribute>()));
    }
};
class TaggedChild : public Tagged {
public:
    // Declares no attribute itself; the Base link is the only path from here to the one on Tagged.
    static void Reflect(Framework::TypeBuilder<TaggedChild>& t) { t.Name("Plugins", "TaggedChild").Base<Tagged>(); }
};
class Outer {
public:
    struct Inner {
        // NestedIn ties the type to its encloser, which yields the full name Plugins.Outer+Inner.
        static void Reflect(Framework::TypeBuilder<Inner>& t) { t.Name("", "Inner").NestedIn<Outer>(); }
    };
    static void Reflect(Framework::TypeBuilder<Outer>& t) { t.Name("Plugins", "Outer").Nested<Inner>(); }
};
}  // namespace Plugins

namespace Broken {
struct Fine {
    static void Reflect(Framework::TypeBuilder<Fine>& t) { t.Name("Broken", "Fine"); }
};
}  // namespace Broken

}  // namespace UtilTest

template <class T>
struct Framework::TypeDescription<UtilTest::Plugins::GenericPlugin<T>> {
    static void Describe(TypeBuilder<UtilTest::Plugins::GenericPlugin<T>>& t) {
        // The template keyword is required because the type of t depends on T; without it the <
        // would be read as less-than.
        t.Name("Plugins", "GenericPlugin`1").template GenericArguments<T>().template Base<UtilTest::Plugins::PluginBase>();
    }
};
