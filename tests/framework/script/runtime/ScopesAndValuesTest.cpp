// Scopes and host values in scripts: variables exposed by host code, symbols, indexers,
// object creation, casts and "as".

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/util/Array.h"
#include "framework/script/runtime/AllocationExpression.h"
#include "framework/script/runtime/CastExpression.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/IndexerExpression.h"
#include "framework/script/runtime/RunTimeException.h"
#include "tests/framework/script/runtime/ScriptTree.h"

namespace ScopesAndValuesTest {

using namespace ScriptTree;
using QuorScript::CompilationException;

// Builds script expression nodes by hand, without parsing any script text, and checks the values
// and errors they give. Each test makes its own Program, puts host values into its variables and
// lets nodes read them through Ref. Eval(nullptr) hands back an Any that As unpacks. Some wrong
// uses are refused while a node is being constructed, with CompilationException, and others only
// when it is evaluated, so the place where a test expects the throw is part of what it checks.
template <class T>
Node Int(T v) {
    return Const(Any(static_cast<std::int32_t>(v)));
}
Node TypeTerm(const TypeInfo* type) { return Const(Any::Ref(type)); }

// The two registered constructors are the choices that "new" has in the allocation test. Results
// come back as shared_ptr<Point>, so the tests read x and y straight from the C++ object.
struct Point {
    Point() = default;
    Point(std::int32_t x, std::int32_t y) : x(x), y(y) {}
    std::int32_t x = 0, y = 0;
    static void Reflect(Framework::TypeBuilder<Point>& t) {
        t.Name("ScriptTest", "Point").Constructor<>().Constructor<std::int32_t, std::int32_t>({"x", "y"}).Field("x", &Point::x);
    }
};

TEST(ScriptScopes, HostExposedVariablesKeepTheirTypeAndWriteStatus) {
    Program p;
    auto& scope = p.context.TopStack();
    auto* speed = scope.SetVariable("speed", Any(2.5f));
    EXPECT_EQ(speed->varType(), TypeOf<float>());
    // Setting an existing name with the same type keeps the variable object and replaces only its
    // value, so a pointer obtained earlier still sees the change from 2.5 to 3.0.
    EXPECT_EQ(scope.SetVariable("speed", Any(3.0f)), speed);
    EXPECT_EQ(speed->GetValue().As<float>(), 3.0f);
    try {
        // Redefinition needs the exact type: an Int32 is refused here although assigning one to a
        // float variable converts it.
        scope.SetVariable("speed", Any(std::int32_t{1}));
        FAIL();
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Variable System.Single speed cannot be redefined with type System.Int32");
    }
    try {
        // The type matches this time, so only the differing third argument can cause the refusal.
        scope.SetVariable("speed", Any(1.0f), true);
        FAIL();
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Variable System.Single speed cannot be redefined with different read/write status");
    }
    // An empty Any has no type from which the variable could take its own.
    EXPECT_THROW(scope.SetVariable("none", Any()), Base::NullReferenceException);

    scope.DeclareFunction(Tok("Start"), nullptr, {}, nullptr);
    QuorScript::ParsingContext body(&p.context);
    auto* a = body.TopStack().AddVariable("a", TypeOf<std::int32_t>());
    // The parameter makes the symbol "Add(" in the set below, while Start, which has none, is
    // listed with both parentheses as "Start()".
    scope.DeclareFunction(Tok("Add"), nullptr, {a}, nullptr);
    std::set<std::string> symbols;
    scope.GetSymbols(symbols);
    EXPECT_EQ(symbols, (std::set<std::string>{"speed", "Start()", "Add("}));
    // Variables and functions share one set of names within a scope, so both of these declarations
    // clash.
    EXPECT_THROW(scope.DeclareFunction(Tok("Start"), nullptr, {}, nullptr), CompilationException);
    EXPECT_THROW(scope.DeclareFunction(Tok("speed"), nullptr, {}, nullptr), CompilationException);
    // A body sees the scopes where it was declared; the innermost name wins.
    EXPECT_EQ(body.FindVariable("speed"), speed);
    EXPECT_EQ(body.FindVariable("a"), a);
    // Lookup goes from the body outwards only; the enclosing context does not see the body's
    // names.
    EXPECT_EQ(p.context.FindVariable("a"), nullptr);
}

TEST(ScriptValues, ArraysAndIndexersReadAndWriteElements) {
    Program p;
    auto* numbers = p.Var<Framework::Array<std::int32_t>>("numbers");
    numbers->SetValue(Any(Framework::Array<std::int32_t>{1, 2, 3}));
    QuorScript::IndexerExpression second(Ref(numbers), Many(Int(1)), Tok("["), nullptr);
    EXPECT_EQ(second.GetEvalType(), TypeOf<std::int32_t>());
    EXPECT_EQ(second.Eval(nullptr).As<std::int32_t>(), 2);
    // The write goes through to the array held by the variable, which becomes {1, 20, 3}.
    second.Affect(Any(std::int32_t{20}));
    EXPECT_EQ(numbers->GetValue().As<Framework::Array<std::int32_t>>()[1], 20);
    // The type and the number of the indices are checked at construction, so no Eval is needed for
    // these two to throw.
    EXPECT_THROW(QuorScript::IndexerExpression(Ref(numbers), Many(Const(Any(std::string("a")))), Tok("["), nullptr),
                 CompilationException);
    EXPECT_THROW(QuorScript::IndexerExpression(Ref(numbers), Many(Int(0), Int(1)), Tok("["), nullptr),
                 CompilationException);
    // Index 3 has a valid type, so the node can be built; the bound (0 to 2 here) is tested at
    // evaluation.
    QuorScript::IndexerExpression outside(Ref(numbers), Many(Int(3)), Tok("["), nullptr);
    EXPECT_THROW(outside.Eval(nullptr), Base::IndexOutOfRangeException);

    auto* names = p.Var<std::vector<std::string>>("names");
    names->SetValue(Any(std::vector<std::string>{"a", "b"}));
    QuorScript::IndexerExpression name(Ref(names), Many(Int(1)), Tok("["), nullptr);
    EXPECT_EQ(name.Eval(nullptr).As<std::string>(), "b");
}

TEST(ScriptValues, AllocationChoosesTheConstructorByTheArgumentsRunTimeTypes) {
    Program p;
    QuorScript::AllocationExpression made(TypeOf<Point>(), Many(Int(3), Int(4)), Tok("new"), nullptr);
    const Any point = made.Eval(nullptr);
    EXPECT_EQ(point.As<std::shared_ptr<Point>>()->y, 4);
    QuorScript::AllocationExpression plain(TypeOf<Point>(), Nodes(), Tok("new"), nullptr);
    EXPECT_EQ(plain.Eval(nullptr).As<std::shared_ptr<Point>>()->x, 0);
    // For an array type the single argument is the length, not an element: 5 gives five floats.
    QuorScript::AllocationExpression array(TypeOf<Framework::Array<float>>(), Many(Int(5)), Tok("new"), nullptr);
    EXPECT_EQ(array.Eval(nullptr).As<Framework::Array<float>>().Length(), 5u);
    // No registered constructor takes one string, yet building the node succeeds; the choice is
    // made in Eval, which is where the exception must be expected.
    QuorScript::AllocationExpression wrong(TypeOf<Point>(), Many(Const(Any(std::string("x")))), Tok("new"), nullptr);
    EXPECT_THROW(wrong.Eval(nullptr), Base::InvalidOperationException);
}

TEST(ScriptValues, CastConvertsOrFailsAndAsGivesNullWhenItCannot) {
    Program p;
    // An explicit cast may narrow, so 2.5 becomes the integer 2.
    QuorScript::CastExpression toInt(TypeOf<std::int32_t>(), Const(Any(2.5)), Tok("("), nullptr);
    EXPECT_EQ(toInt.Eval(nullptr).As<std::int32_t>(), 2);
    QuorScript::CastExpression nullToInt(TypeOf<std::int32_t>(),
                                         std::make_unique<QuorScript::NullExpression>(Tok("null"), nullptr), Tok("("),
                                         nullptr);
    EXPECT_THROW(nullToInt.Eval(nullptr), QuorScript::RunTimeException);

    QuorScript::AsExpression asText(Const(Any(std::string("t"))), TypeTerm(TypeOf<std::string>()), Tok("as"), nullptr);
    EXPECT_EQ(asText.Eval(nullptr).As<std::string>(), "t");
    // A failed "as" yields an empty Any instead of throwing, unlike the cast above.
    QuorScript::AsExpression asPoint(Const(Any(std::string("t"))), TypeTerm(TypeOf<Point>()), Tok("as"), nullptr);
    EXPECT_FALSE(asPoint.Eval(nullptr).HasValue());
    // An Int32 cannot hold null, the result "as" needs for a mismatch, so a value type is refused
    // at construction.
    EXPECT_THROW(QuorScript::AsExpression(Int(1), TypeTerm(TypeOf<std::int32_t>()), Tok("as"), nullptr),
                 CompilationException);
    // The right operand has to be a type object; the number 2 is not one.
    EXPECT_THROW(QuorScript::AsExpression(Int(1), Int(2), Tok("as"), nullptr), CompilationException);
}

}  // namespace ScopesAndValuesTest
