/*
 * Turns described static methods into typed delegates and checks both the delegate's type and that
 * calling it reaches the method. Calc supplies one method per accepted or refused shape. A
 * delegate type has to be described through TypeOf before CreateDelegate can find it, so the tests
 * do that first where it matters.
 */
#include "framework/script/runtime/MethodInfoExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/util/Registration.h"
#include "platform/base/Exception.h"

namespace MethodInfoExtensionsTest {

using Framework::Any;
using Framework::TypeOf;
using QuorScript::MethodInfoExtensions;

struct Calc {
    static std::int32_t Add(std::int32_t a, std::int32_t b) { return a + b; }
    static void Touch() { ++touched; }
    static void Note(const std::string& s) { noted = s; }
    std::int32_t Get() const { return 1; }
    // Static state is how the void methods show that they ran, since they return nothing to
    // compare.
    static inline int touched = 0;
    static inline std::string noted;
    static void Reflect(Framework::TypeBuilder<Calc>& t) {
        t.Name("DelegateTest", "Calc")
            .StaticMethod("Add", &Calc::Add, {"a", "b"})
            .StaticMethod("Touch", &Calc::Touch)
            .StaticMethod("Note", &Calc::Note, {"s"})
            .StaticMethod("Nine", [](int, int, int, int, int, int, int, int, int) {})
            .StaticMethod("Odd", [](float) { return 0; }, {"f"})
            .Method("Get", &Calc::Get);
    }
};

TEST(MethodInfoExtensions, FuncOfAStaticMethodReturnsItsAnswer) {
    using Fn = std::function<std::int32_t(std::int32_t, std::int32_t)>;
    TypeOf<Fn>();  // the closed shape is a described type
    const Framework::MethodInfo* add = TypeOf<Calc>()->GetMethod("Add");
    EXPECT_EQ(MethodInfoExtensions::DelegateTypeOf(add), TypeOf<Fn>());
    const Any d = MethodInfoExtensions::CreateDelegate(add);
    EXPECT_EQ(d.As<Fn>()(2, 40), 42);
}

TEST(MethodInfoExtensions, ActionShapesAndRefusals) {
    // Note takes a const reference, but the delegate shape is closed over the plain string type,
    // so that is the one to describe.
    TypeOf<std::function<void(std::string)>>();
    const Any touch = MethodInfoExtensions::CreateDelegate(TypeOf<Calc>()->GetMethod("Touch"));
    EXPECT_EQ(touch.Type(), TypeOf<std::function<void()>>());
    touch.As<std::function<void()>>()();
    EXPECT_EQ(Calc::touched, 1);
    const Any note = MethodInfoExtensions::CreateDelegate(TypeOf<Calc>()->GetMethod("Note"));
    // Calls through the type with boxed arguments, the route for callers that do not know the C++
    // signature.
    note.Type()->InvokeDelegate(note, std::vector<Any>{Any(std::string("hi"))});
    EXPECT_EQ(Calc::noted, "hi");
    // Both are refused as bad arguments: Get needs an instance, and Nine has nine parameters.
    EXPECT_THROW(MethodInfoExtensions::CreateDelegate(TypeOf<Calc>()->GetMethod("Get")), Base::ArgumentException);
    EXPECT_THROW(MethodInfoExtensions::CreateDelegate(TypeOf<Calc>()->GetMethod("Nine")), Base::ArgumentException);
    // Func<float, int> was never described: no delegate can be made of it.
    EXPECT_THROW(MethodInfoExtensions::CreateDelegate(TypeOf<Calc>()->GetMethod("Odd")), Base::NotSupportedException);
}

}  // namespace MethodInfoExtensionsTest
