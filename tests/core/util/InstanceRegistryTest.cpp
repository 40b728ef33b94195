/*
 * Checks a registry that keeps one shared object per type, and the read-only dictionary view that
 * can be laid over a dictionary. The type named in the call decides the key, not the object's own
 * type, so the tests store one class under the key of another and look at what comes back. The
 * view tests change the source behind the view and try each way of writing through it.
 */
#include "core/util/InstanceRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/util/ReadOnlyDictionary.h"
#include "platform/base/Exception.h"

namespace InstanceRegistryTest {

using Framework::Any;
using Varnok::Core::InstanceRegistry;
using Varnok::Core::ReadOnlyDictionary;

// Derived and Other are siblings, so an Other fits a registry of Root but cannot be cast to
// Derived.
struct Root {
    virtual ~Root() = default;
    static void Reflect(Framework::TypeBuilder<Root>& t) { t.Name("InstanceRegistryTest", "Root"); }
};
struct Derived : Root {
    static void Reflect(Framework::TypeBuilder<Derived>& t) { t.Name("InstanceRegistryTest", "Derived").Base<Root>(); }
};
struct Other : Root {
    static void Reflect(Framework::TypeBuilder<Other>& t) { t.Name("InstanceRegistryTest", "Other").Base<Root>(); }
};

TEST(InstanceRegistryKeys, TheKeyIsTheTypeGivenAtTheCall) {
    InstanceRegistry<Root> registry;
    auto d = std::make_shared<Derived>();
    registry.Set<Root>(d);
    EXPECT_FALSE(registry.Get<Derived>().HasValue());
    EXPECT_EQ(registry.Get<Root>().Value(), d);

    InstanceRegistry<Root> other;
    other.Set<Derived>(d);
    EXPECT_FALSE(other.Get<Root>().HasValue());
    EXPECT_EQ(other.Get<Derived>().Value(), d);
}

TEST(InstanceRegistryNull, SetNullRemovesButGetOrMakeStoresANullResult) {
    InstanceRegistry<Root> registry;
    registry.Set<Derived>(std::make_shared<Derived>());
    registry.Set<Derived>(nullptr);
    EXPECT_FALSE(registry.Get<Derived>().HasValue());
    EXPECT_EQ(registry.Count(), 0);

    int calls = 0;
    auto none = [&]() -> std::shared_ptr<Derived> {
        ++calls;
        return nullptr;
    };
    // The null result is stored as an entry, so the second call finds it and does not run the
    // maker again. Count then reports 1 although Get says there is no value.
    EXPECT_EQ(registry.GetOrMake<Derived>(none), nullptr);
    EXPECT_EQ(registry.GetOrMake<Derived>(none), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(registry.Count(), 1);
    EXPECT_FALSE(registry.Get<Derived>().HasValue());
}

TEST(InstanceRegistryDynamic, AnObjectOfTheWrongTypeIsAnInvalidCast) {
    InstanceRegistry<Root> registry;
    // Storing under Derived's key only requires a Root, so the Other is accepted and the mismatch
    // shows when it is read. The string below is no Root and is refused at once, which leaves the
    // count at 1.
    registry.SetDynamic(Framework::TypeOf<Derived>(), Any(std::make_shared<Other>()));
    EXPECT_THROW(registry.Get<Derived>(), Base::InvalidCastException);
    EXPECT_THROW(registry.GetOrMake<Derived>([] { return std::make_shared<Derived>(); }), Base::InvalidCastException);
    EXPECT_THROW(registry.SetDynamic(Framework::TypeOf<Other>(), Any(std::string("x"))), Base::InvalidCastException);
    EXPECT_EQ(registry.Count(), 1);
    // An empty Any removes the entry, as Set does with null.
    registry.SetDynamic(Framework::TypeOf<Derived>(), Any());
    EXPECT_EQ(registry.Count(), 0);
}

TEST(InstanceRegistryView, AsDictShowsTheEntriesByKeyType) {
    InstanceRegistry<Root> registry;
    auto o = std::make_shared<Other>();
    registry.Set<Other>(o);
    const auto view = registry.AsDict();
    EXPECT_EQ(view.Count(), 1);
    EXPECT_EQ(view[Framework::TypeOf<Other>()], o);
}

TEST(ReadOnlyDictionaryView, ShowsLaterChangesAndRefusesWrites) {
    Framework::Dictionary<std::string, int> source;
    // The view is made before the key is added and still shows it, because it refers to the source
    // and holds no copy. The source must therefore outlive the view.
    const ReadOnlyDictionary<std::string, int> view(source);
    source.Add("a", 1);
    EXPECT_EQ(view.Count(), 1);
    EXPECT_EQ(view["a"], 1);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_FALSE(view.Contains({"a", 2}));
    EXPECT_THROW(view["b"], Base::KeyNotFoundException);

    // The writing methods need a non-const view. This copy looks at the same source, whose count
    // is checked afterwards to show that none of the refused writes got through.
    ReadOnlyDictionary<std::string, int> writable = view;
    try {
        writable.Add("b", 2);
        FAIL() << "expected NotSupportedException";
    } catch (const Base::NotSupportedException& e) {
        EXPECT_EQ(e.Message(), "This dictionary is read-only");
    }
    EXPECT_THROW(writable.Set("a", 3), Base::NotSupportedException);
    EXPECT_THROW(writable.Remove("a"), Base::NotSupportedException);
    EXPECT_THROW(writable.Clear(), Base::NotSupportedException);
    EXPECT_EQ(source.Count(), 1u);

    // Two slots and one entry: starting at 1 just fits, starting at 2 leaves no room and throws.
    Framework::Array<std::pair<std::string, int>> target(2);
    view.CopyTo(target, 1);
    EXPECT_EQ(target[1].first, "a");
    EXPECT_THROW(view.CopyTo(target, 2), Base::ArgumentException);
    // A view made without a source behaves as an empty one.
    EXPECT_EQ((ReadOnlyDictionary<std::string, int>().Count()), 0);
}

}  // namespace InstanceRegistryTest
