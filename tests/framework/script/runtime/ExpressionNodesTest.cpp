// Operators, assignments and conversions of the expression nodes, on hand-built trees.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/MethodCallExpression.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/IncDecExpression.h"
#include "framework/script/runtime/TernaryExpression.h"
#include "framework/script/runtime/UnaryExpression.h"
#include "tests/framework/script/runtime/ScriptTree.h"

namespace ExpressionNodesTest {

using namespace ScriptTree;
using QuorScript::CompilationException;

// A class with its own multiplication and equality operators.
struct Amount {
    explicit Amount(std::int32_t v = 0) : value(v) {}
    std::int32_t value;
    // The class registers op_Equality as well as op_Multiply so that a test can show which of the
    // two the binder really uses. Its equality compares values, so two separate objects with the
    // same value would be equal if it were called.
    static void Reflect(Framework::TypeBuilder<Amount>& t) {
        t.Name("ScriptTest", "Amount")
            .StaticMethod("op_Multiply",
                          [](std::shared_ptr<Amount> a, std::shared_ptr<Amount> b) {
                              return std::make_shared<Amount>(a->value * b->value);
                          },
                          {"a", "b"})
            .StaticMethod("op_Equality",
                          [](std::shared_ptr<Amount> a, std::shared_ptr<Amount> b) { return a->value == b->value; },
                          {"a", "b"})
            .Property("value", [](const Amount& a) { return a.value; });
    }
};

// Counts how often its method runs, which reveals whether an operand was evaluated. The counter is
// static and outlives a test, so a test that reads it must reset it first.
struct Probe {
    static inline int touched = 0;
    static void Reflect(Framework::TypeBuilder<Probe>& t) {
        t.Name("ScriptTest", "Probe").StaticMethod("Touch", [] {
            ++touched;
            return true;
        });
    }
};

// A constant holding a type, used as the target of a call, makes the call static.
Node TypeTerm(const TypeInfo* type) { return Const(Any::Ref(type)); }

Node Touch() {
    return std::make_unique<QuorScript::MethodCallExpression>(TypeTerm(TypeOf<Probe>()), Nodes(), Tok("Touch"),
                                                              nullptr);
}

TEST(ExpressionNodes, BinaryOperatorsBindTheBuiltInFunctionOfTheOperandTypes) {
    Program p;
    auto sum = Bin("+", Const(Any(std::int32_t{1})), Const(Any(2.5f)));
    // The operator is chosen while the node is built, so it can be read before any evaluation. The
    // cast relies on Bin returning this node class.
    auto* bound = static_cast<QuorScript::MiniQuorBinaryExpression*>(sum.get())->boundOperator();
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->ReturnType(), TypeOf<float>());
    // The static type comes from the bound function: int + float binds the float overload, and 1 +
    // 2.5f gives 3.5f.
    EXPECT_EQ(sum->GetEvalType(), TypeOf<float>());
    const Any value = sum->Eval(nullptr);
    ASSERT_EQ(value.Type(), TypeOf<float>());
    EXPECT_EQ(value.As<float>(), 3.5f);

    struct Case {
        const char* op;
        Any a, b, expected;
    };
    // The expected values fix the type as well as the number: 2.0 * 3 must be the double 6.0. The
    // remainder takes the sign of the left operand, so -7 % 3 is -1 and not 2.
    const Case cases[] = {
        {"-", Any(std::int32_t{7}), Any(std::int32_t{10}), Any(std::int32_t{-3})},
        {"*", Any(2.0), Any(std::int32_t{3}), Any(6.0)},
        {"<", Any(std::int32_t{1}), Any(std::int32_t{2}), Any(true)},
        {"==", Any(std::string("a")), Any(std::string("a")), Any(true)},
        {"%", Any(std::int32_t{-7}), Any(std::int32_t{3}), Any(std::int32_t{-1})},
    };
    for (const Case& c : cases) {
        const Any got = Bin(c.op, Const(c.a), Const(c.b))->Eval(nullptr);
        EXPECT_TRUE(got.Equals(c.expected)) << c.op << " gave " << got.ToString();
        EXPECT_EQ(got.Type(), c.expected.Type()) << c.op;
    }
}

TEST(ExpressionNodes, StringPlusValueConcatenatesAndStringPlusNullLiteralFailsAtRunTime) {
    Program p;
    auto joined = Bin("+", Const(Any(std::string("ab"))), Const(Any(std::int32_t{5})));
    // No operator function takes a string and an int, so the node joins the operands as text
    // instead.
    EXPECT_TRUE(static_cast<QuorScript::MiniQuorBinaryExpression*>(joined.get())->toStringOperation());
    EXPECT_EQ(joined->GetEvalType(), TypeOf<std::string>());
    EXPECT_EQ(joined->Eval(nullptr).As<std::string>(), "ab5");

    // Building this node must succeed, as it stands outside the expected throw: the null literal
    // is refused when evaluated, not when bound.
    auto withNull = Bin("+", Const(Any(std::string("ab"))),
                        std::make_unique<QuorScript::NullExpression>(Tok("null"), nullptr));
    EXPECT_THROW(withNull->Eval(nullptr), Base::NullReferenceException);

    // The quoted text null is a null constant of static type string: the string function binds.
    auto quotedNull = std::make_unique<QuorScript::TerminalExpression>(Tok("null", 1, TokenType::String), nullptr);
    EXPECT_FALSE(quotedNull->Eval(nullptr).HasValue());
    EXPECT_EQ(quotedNull->GetEvalType(), TypeOf<std::string>());
    // A null string joins as empty text, giving "ab". The node is moved away here, so the checks
    // on it have to come first.
    EXPECT_EQ(Bin("+", Const(Any(std::string("ab"))), std::move(quotedNull))->Eval(nullptr).As<std::string>(), "ab");
}

TEST(ExpressionNodes, EqualityOfObjectsStaysBuiltInWhileMultiplicationFindsTheClassOperator) {
    Program p;
    // Two objects with the same value 3: equal under the class's own operator, different by
    // identity. That is what lets the result below tell the two comparisons apart.
    const Any a = Any(std::make_shared<Amount>(3));
    const Any b = Any(std::make_shared<Amount>(3));
    auto equal = Bin("==", Const(a), Const(b));
    const auto* bound = static_cast<QuorScript::MiniQuorBinaryExpression*>(equal.get())->boundOperator();
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->Name(), "operator_equal");
    EXPECT_EQ(bound->DeclaringType(), TypeOf<QuorScript::OperatorImplementations>());
    EXPECT_FALSE(equal->Eval(nullptr).As<bool>());  // two objects, not the class's value equality
    // The same object on both sides is equal to itself, which shows that the built-in comparison
    // goes by identity and is not simply false.
    EXPECT_TRUE(Bin("==", Const(a), Const(a))->Eval(nullptr).As<bool>());

    auto product = Bin("*", Const(a), Const(Any(std::make_shared<Amount>(4))));
    EXPECT_EQ(static_cast<QuorScript::MiniQuorBinaryExpression*>(product.get())->boundOperator()->Name(),
              "op_Multiply");
    // Multiplication has no built-in overload for objects, so the class operator is used: 3 * 4 =
    // 12.
    EXPECT_EQ(product->Eval(nullptr).As<std::shared_ptr<Amount>>()->value, 12);
    // The search is on the left operand's type only.
    EXPECT_THROW(Bin("*", Const(Any(std::int32_t{2})), Const(a)), CompilationException);
}

TEST(ExpressionNodes, ShortCircuitOperatorsSkipTheRightSideAndNeedBooleans) {
    Program p;
    // The counter may still hold the count of an earlier run in the same process.
    Probe::touched = 0;
    EXPECT_FALSE(Bin("&&", Const(Any(false)), Touch())->Eval(nullptr).As<bool>());
    EXPECT_TRUE(Bin("||", Const(Any(true)), Touch())->Eval(nullptr).As<bool>());
    EXPECT_EQ(Probe::touched, 0);
    // A true left side does not settle &&, so the right side has to run exactly once.
    EXPECT_TRUE(Bin("&&", Const(Any(true)), Touch())->Eval(nullptr).As<bool>());
    EXPECT_EQ(Probe::touched, 1);
    try {
        // The operand check happens in the constructor, so nothing is evaluated. The 4 is the line
        // given to the operator's token, which the exception must carry back for the error
        // message.
        Bin("&&", Const(Any(std::int32_t{1})), Const(Any(true)), 4);
        FAIL() << "an int operand of && compiled";
    } catch (const CompilationException& e) {
        EXPECT_EQ(e.errorMessage(), "Operator '&&' need boolean expression");
        EXPECT_EQ(e.token()->line, 4);
    }
}

TEST(ExpressionNodes, PostfixIncrementReturnsTheOldValueAndStepsThroughAnInt) {
    Program p;
    auto* i = p.Var<std::int32_t>("i");
    auto* f = p.Var<float>("f");
    i->SetValue(Any(std::int32_t{5}));
    f->SetValue(Any(2.5f));
    QuorScript::IncDecExpression incI(Tok("++"), Ref(i), 1, nullptr);
    QuorScript::IncDecExpression incF(Tok("++"), Ref(f), 1, nullptr);
    QuorScript::IncDecExpression decI(Tok("--"), Ref(i), -1, nullptr);
    // Each call returns the value from before the step. i goes from 5 to 6 and returns 5; the
    // decrement then returns 6 and leaves 5.
    EXPECT_EQ(incI.Eval(nullptr).As<std::int32_t>(), 5);
    EXPECT_EQ(i->GetValue().As<std::int32_t>(), 6);
    EXPECT_EQ(decI.Eval(nullptr).As<std::int32_t>(), 6);
    EXPECT_EQ(i->GetValue().As<std::int32_t>(), 5);
    // The old float comes back unchanged, but the step is taken on an int: 2.5 counts as 2, plus 1
    // is 3, stored back as the float 3.0 and not 3.5.
    EXPECT_EQ(incF.Eval(nullptr).As<float>(), 2.5f);
    ASSERT_EQ(f->GetValue().Type(), TypeOf<float>());
    EXPECT_EQ(f->GetValue().As<float>(), 3.0f);

    // The last argument makes k a constant; stepping it is refused when the node is built, before
    // any value could change.
    auto* constant = p.context.TopStack().SetVariable("k", Any(std::int32_t{1}), true);
    EXPECT_THROW(QuorScript::IncDecExpression(Tok("++"), Ref(constant), 1, nullptr), CompilationException);
}

TEST(ExpressionNodes, ConditionalTakesTheWiderStaticTypeButReturnsTheBranchValueUnconverted) {
    Program p;
    QuorScript::TernaryExpression pick(Tok("?"), Const(Any(true)), Const(Any(std::int32_t{1})), Const(Any(2.5)),
                                       nullptr);
    // int and double widen to double for the static type, yet the evaluated branch stays the int
    // 1. Callers therefore cannot rely on the value having the type that GetEvalType announces.
    EXPECT_EQ(pick.GetEvalType(), TypeOf<double>());
    const Any value = pick.Eval(nullptr);
    EXPECT_EQ(value.Type(), TypeOf<std::int32_t>());
    EXPECT_EQ(value.As<std::int32_t>(), 1);
    // string and double have no common type, so the constructor refuses the pair even though the
    // condition is a constant that picks the first branch.
    EXPECT_THROW(QuorScript::TernaryExpression(Tok("?"), Const(Any(true)), Const(Any(std::string("a"))),
                                               Const(Any(2.5)), nullptr),
                 CompilationException);
}

TEST(ExpressionNodes, AssignmentChecksItsTargetAndConvertsOnStore) {
    Program p;
    auto* f = p.Var<float>("f");
    auto* i = p.Var<std::int32_t>("i");
    // The assignment as an expression yields the int 3 it evaluated, while the variable receives
    // that value converted to its own type, float.
    auto store = Set(f, Const(Any(std::int32_t{3})));
    EXPECT_EQ(store->Eval(nullptr).As<std::int32_t>(), 3);  // the value as evaluated
    EXPECT_EQ(f->GetValue().Type(), TypeOf<float>());
    struct Case {
        Node target;
        Node value;
        const char* message;
    };
    // One row for each reason to refuse: a conversion that would narrow, null into a value type,
    // and a target that cannot be written.
    Case cases[] = {
        {Ref(i), Const(Any(2.5)), "Cannot convert from System.Double to System.Int32 in affectation"},
        {Ref(i), std::make_unique<QuorScript::NullExpression>(Tok("null"), nullptr),
         "System.Int32 left value is not nullable in affectation"},
        {Const(Any(std::int32_t{1})), Const(Any(std::int32_t{2})), "Left value is read-only in affectation"},
    };
    // The loop takes rows by non-const reference because the nodes are moved out of them; a row
    // can be used once. Building the temporary is enough to raise the error.
    for (Case& c : cases) {
        try {
            QuorScript::Affectation(Tok("="), std::move(c.target), std::move(c.value), nullptr);
            ADD_FAILURE() << c.message;
        } catch (const CompilationException& e) {
            EXPECT_EQ(e.errorMessage(), c.message);
        }
    }
}

TEST(ExpressionNodes, NumberLiteralsTakeTheirTypeFromTheirForm) {
    Program p;
    struct Case {
        const char* text;
        const TypeInfo* type;
    };
    // Prefix and suffix decide the type. In 0xffl both f are hex digits and the l makes it a long,
    // whereas in 7f, without the prefix, the f makes it a float even with no decimal point.
    const Case cases[] = {{"0x10", TypeOf<std::int32_t>()}, {"0xffl", TypeOf<std::int64_t>()},
                          {"10ul", TypeOf<std::uint64_t>()}, {"1.5", TypeOf<double>()},
                          {"1.5f", TypeOf<float>()},         {"7f", TypeOf<float>()}};
    for (const Case& c : cases) {
        QuorScript::TerminalExpression literal(Tok(c.text, 1, TokenType::Number), nullptr);
        EXPECT_EQ(literal.GetEvalType(), c.type) << c.text;
    }
    EXPECT_EQ(QuorScript::TerminalExpression(Tok("0x10", 1, TokenType::Number), nullptr).Eval(nullptr).As<std::int32_t>(),
              16);
}

TEST(ExpressionNodes, UnaryOperatorsBindByOperandType) {
    Program p;
    EXPECT_EQ(QuorScript::UnaryExpression(Tok("-"), Const(Any(std::int32_t{4})), nullptr).Eval(nullptr).As<std::int32_t>(),
              -4);
    EXPECT_FALSE(QuorScript::UnaryExpression(Tok("!"), Const(Any(true)), nullptr).Eval(nullptr).As<bool>());
    // There is no negation of an int, so the constructor finds nothing to bind and throws before
    // evaluation.
    EXPECT_THROW(QuorScript::UnaryExpression(Tok("!"), Const(Any(std::int32_t{4})), nullptr), CompilationException);
}

}  // namespace ExpressionNodesTest
