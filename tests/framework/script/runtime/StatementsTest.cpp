// Statements and control flow, run at once and step-wise (routines suspended at yield return).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Array.h"
#include "framework/script/runtime/ConditionnalStatement.h"
#include "framework/script/runtime/ExpressionEnumerator.h"
#include "framework/script/runtime/FlowControlExpression.h"
#include "framework/script/runtime/ForStatement.h"
#include "framework/script/runtime/ForeachStatement.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/IncDecExpression.h"
#include "framework/script/runtime/MethodCallExpression.h"
#include "framework/script/runtime/ReturnExpression.h"
#include "framework/script/runtime/UnaryExpression.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/WhileStatement.h"
#include "framework/script/runtime/YieldExpression.h"
#include "tests/framework/script/runtime/ScriptTree.h"

namespace StatementsTest {

using namespace ScriptTree;
using QuorScript::ExpressionEnumerator;
using QuorScript::FlowControl;
using QuorScript::FlowControlType;
using QuorScript::VariableDefinition;

// A host collection whose iterator counts its steps.
struct Ticks;
// Starts before the first element, so Current may be read only after MoveNext has returned true.
// The shared owner keeps the collection alive for as long as an iterator exists.
struct TickIterator {
    std::shared_ptr<const Ticks> owner;
    int index = -1;
    bool MoveNext();
    std::int32_t Current() const;
    static void Reflect(Framework::TypeBuilder<TickIterator>& t) {
        t.Name("ScriptTest", "TickIterator").Method("MoveNext", &TickIterator::MoveNext).Property("Current", &TickIterator::Current);
    }
};
// The step counter is static and so shared by all iterators; a test that reads it sets it to zero
// first.
struct Ticks {
    std::vector<std::int32_t> items;
    static inline int moves = 0;
    static void Reflect(Framework::TypeBuilder<Ticks>& t) {
        t.Name("ScriptTest", "Ticks").InvokerMethod(
            "GetEnumerator", TypeOf<std::shared_ptr<TickIterator>>(), {}, false,
            [](const Any& target, void*, const Any*) -> Any {
                // Every call makes a new iterator at index -1, so two loops over one collection
                // don't disturb each other.
                auto it = std::make_shared<TickIterator>();
                it->owner = target.AsShared<Ticks>();
                return Any(it);
            });
    }
};
bool TickIterator::MoveNext() {
    // Counted before the end check, so the final step that returns false counts too: two items
    // give three moves.
    ++Ticks::moves;
    return ++index < static_cast<int>(owner->items.size());
}
std::int32_t TickIterator::Current() const { return owner->items[static_cast<std::size_t>(index)]; }

// Records what a script executed, in order. The list is static and survives from test to test, so
// each test that reads it clears it first.
struct Log {
    static inline std::vector<std::int32_t> seen;
    static void Reflect(Framework::TypeBuilder<Log>& t) {
        t.Name("ScriptTest", "Log").StaticMethod("Note", [](std::int32_t v) { seen.push_back(v); }, {"v"});
    }
};

// The cast makes the constant hold exactly a std::int32_t, the type the tests read back with As.
template <class T>
Node Int(T v) {
    return Const(Any(static_cast<std::int32_t>(v)));
}
// The call's target is a constant holding the type Log itself, which is how the tree names a
// static method's class.
Node Note(Node value) {
    return std::make_unique<QuorScript::MethodCallExpression>(Const(Any::Ref(TypeOf<Log>())), Many(std::move(value)),
                                                              Tok("Note"), nullptr);
}
Node Break() { return std::make_unique<QuorScript::FlowControlExpression>(FlowControlType::Break, Tok("break"), nullptr); }
Node Continue() {
    return std::make_unique<QuorScript::FlowControlExpression>(FlowControlType::Continue, Tok("continue"), nullptr);
}
Node If(Node condition, std::unique_ptr<QuorScript::StatementList> then) {
    return std::make_unique<QuorScript::ConditionnalStatement>(std::move(condition), std::move(then), Tok("if"), nullptr);
}
// With doWhile set, the body runs once before the condition is first looked at.
Node While(Node condition, std::unique_ptr<QuorScript::StatementList> body, bool doWhile = false) {
    return std::make_unique<QuorScript::WhileStatement>(std::move(condition), std::move(body), doWhile, Tok("while"),
                                                        nullptr);
}
// for (v = from; v < to; v++) body
Node For(VariableDefinition* v, int from, Node to, std::unique_ptr<QuorScript::StatementList> body) {
    // The arguments go condition, body, initialiser, increment, which is not the order of a
    // written for. The variable appears in three separate Ref nodes because each parent owns its
    // own.
    return std::make_unique<QuorScript::ForStatement>(
        Bin("<", Ref(v), std::move(to)), std::move(body), Set(v, Int(from)),
        std::make_unique<QuorScript::IncDecExpression>(Tok("++"), Ref(v), 1, nullptr), Tok("for"), nullptr);
}


// The values a routine yields until it ends (at most `limit` steps).
std::vector<Any> Drain(const Any& routine, int limit = 50) {
    // The limit is tested before MoveNext, so an endless routine stops after exactly `limit` steps
    // and isn't advanced once more.
    auto e = routine.AsShared<ExpressionEnumerator>();
    std::vector<Any> out;
    while (limit-- > 0 && e->MoveNext()) out.push_back(e->Current());
    return out;
}

TEST(Statements, BreakLeavesOnlyTheInnerLoopAndContinueStillIncrements) {
    Program p;
    auto* i = p.Var<std::int32_t>("i");
    auto* j = p.Var<std::int32_t>("j");
    // For i = 1 the inner loop notes 10 and 11, then breaks at j = 2; the outer loop goes on to i
    // = 2 and notes 20 and 21.
    Log::seen.clear();
    // for (i = 0; i < 3; i++) for (j = 0; j < 5; j++) { if (j == 2) break; Note(i * 10 + j); }
    auto loops = For(i, 0, Int(3),
                     Block(For(j, 0, Int(5),
                               Block(If(Bin("==", Ref(j), Int(2)), Block(Break())),
                                     Note(Bin("+", Bin("*", Ref(i), Int(10)), Ref(j)))))));
    FlowControl flow;
    loops->Execute(flow);
    EXPECT_EQ(Log::seen, (std::vector<std::int32_t>{0, 1, 10, 11, 20, 21}));
    // The inner loop has used up the break. Had it stayed in the flow, the outer loop would have
    // ended after 0 and 1.
    EXPECT_EQ(flow.type, FlowControlType::Run);

    Log::seen.clear();
    // The continue at i = 2 skips the Note but not the increment; without the increment i would
    // stay at 2 and the loop would never end.
    auto skip = For(i, 0, Int(5), Block(If(Bin("==", Ref(i), Int(2)), Block(Continue())), Note(Ref(i))));
    skip->Execute(flow);
    EXPECT_EQ(Log::seen, (std::vector<std::int32_t>{0, 1, 3, 4}));
    EXPECT_EQ(i->GetValue().As<std::int32_t>(), 5);
    EXPECT_EQ(flow.type, FlowControlType::Run);
}

TEST(Statements, ReturnInsideNestedLoopsEndsTheFunction) {
    Program p;
    Function find(p, "find", TypeOf<std::int32_t>(), {});
    auto* a = find.Local("a", TypeOf<std::int32_t>());
    auto* b = find.Local("b", TypeOf<std::int32_t>());
    Log::seen.clear();
    // With a = 0 each product is 0, so b runs through 0 to 3. With a = 1 the product is 2 at b =
    // 2, and the function returns 1 * 10 + 2 = 12 from inside both loops, so the final return of
    // -1 isn't reached.
    find.Body(Many(For(a, 0, Int(4),
                       Block(For(b, 0, Int(4),
                                 Block(Note(Ref(b)), If(Bin("==", Bin("*", Ref(a), Ref(b)), Int(2)),
                                                        Block(find.Return(Bin("+", Bin("*", Ref(a), Int(10)), Ref(b))))))))),
                   find.Return(Int(-1))));
    EXPECT_EQ(find({}).As<std::int32_t>(), 12);
    EXPECT_EQ(Log::seen, (std::vector<std::int32_t>{0, 1, 2, 3, 0, 1, 2}));
}

TEST(Statements, DoWhileWithAFalseConditionRunsOnceAndBreakOutsideLoopsEndsTheBody) {
    Program p;
    Log::seen.clear();
    FlowControl flow;
    // The two loops differ only in the doWhile flag: this one notes 1, the next notes nothing.
    While(Const(Any(false)), Block(Note(Int(1))), true)->Execute(flow);
    While(Const(Any(false)), Block(Note(Int(2))))->Execute(flow);
    EXPECT_EQ(Log::seen, (std::vector<std::int32_t>{1}));

    Function early(p, "early", TypeOf<std::int32_t>(), {});
    early.Body(Many(early.Return(Int(4)), Note(Int(9))));
    Function broken(p, "broken", TypeOf<std::int32_t>(), {});
    // The break stops the body before the Note, and the call still gives back the 5 already stored
    // in the return variable.
    broken.Body(Many(Set(broken.result, Int(5)), Break(), Note(Int(9))));
    EXPECT_EQ(early({}).As<std::int32_t>(), 4);
    EXPECT_EQ(broken({}).As<std::int32_t>(), 5);
    // Still just the 1 from the do-while: neither function reached its Note of 9.
    EXPECT_EQ(Log::seen, (std::vector<std::int32_t>{1}));

    // A for without condition loops as if it were true.
    auto* n = p.Var<std::int32_t>("n");
    // Initialiser and increment are absent too, so the body does the counting, and its break at 3
    // is the only way out.
    auto endless = std::make_unique<QuorScript::ForStatement>(
        nullptr, Block(Set(n, Bin("+", Ref(n), Int(1))), If(Bin("==", Ref(n), Int(3)), Block(Break()))), nullptr,
        nullptr, Tok("for"), nullptr);
    endless->Execute(flow);
    EXPECT_EQ(n->GetValue().As<std::int32_t>(), 3);

    // No loop encloses this list, so the break stays in the flow for the caller to see.
    auto list = Block(Break());
    list->Execute(flow);
    EXPECT_EQ(flow.type, FlowControlType::Break);
}

TEST(Statements, RoutinesSuspendInsideBranchesAndLoopsAndResumeThere) {
    Program p;
    Log::seen.clear();
    // if (true) { yield return 1; Note(1); } for (i = 0; i < 2; i++) yield return 10 + i;
    // foreach (e in array) yield return e; foreach (t in ticks) { yield return t; yield return -t; }
    Function routine(p, "routine", TypeOf<Any>(), {{"ticks", TypeOf<std::shared_ptr<Ticks>>()}}, true);
    auto* i = routine.Local("i", TypeOf<std::int32_t>());
    auto* e = routine.Local("e", TypeOf<std::int32_t>());
    auto* t = routine.Local("t", TypeOf<std::int32_t>());
    // Belongs to the program's scope, so the routine reads it from outside its own.
    auto* array = p.Var<Framework::Array<std::int32_t>>("array");
    array->SetValue(Any(Framework::Array<std::int32_t>{7, 8, 9}));
    // Four statements in a row, each with a yield inside: a branch, a for, a foreach over an array
    // and a foreach over a host collection. Each must go on from its own inner position when
    // resumed.
    routine.Body(Many(
        If(Const(Any(true)), Block(routine.Yield(Int(1)), Note(Int(1)))),
        For(i, 0, Int(2), Block(routine.Yield(Bin("+", Int(10), Ref(i))))),
        std::make_unique<QuorScript::ForeachStatement>(e, Ref(array), Block(routine.Yield(Ref(e))), Tok("foreach"),
                                                       nullptr),
        std::make_unique<QuorScript::ForeachStatement>(
            t, Ref(routine.Param(0)),
            Block(routine.Yield(Ref(t)),
                  routine.Yield(std::make_unique<QuorScript::UnaryExpression>(Tok("-"), Ref(t), nullptr))),
            Tok("foreach"), nullptr)));
    auto ticks = std::make_shared<Ticks>();
    ticks->items = {4, 5};
    Ticks::moves = 0;
    // The call gives back an enumerator; the body starts with the first MoveNext.
    const Any started = routine({Any(ticks)});
    EXPECT_TRUE(Log::seen.empty());  // calling a routine runs nothing
    auto it = started.AsShared<ExpressionEnumerator>();
    ASSERT_TRUE(it->MoveNext());
    EXPECT_EQ(it->Current().As<std::int32_t>(), 1);
    // The routine is suspended at the yield, so the Note behind it has not run yet; it runs on the
    // next step.
    EXPECT_TRUE(Log::seen.empty());
    std::vector<std::int32_t> rest;
    while (it->MoveNext()) {
        rest.push_back(it->Current().As<std::int32_t>());
        // The first value, 1, was read before this loop, so the seventh here is -4, the second
        // yield for tick 4. Resuming inside the body must not have moved the collection's iterator
        // again.
        if (rest.size() == 7) {
            EXPECT_EQ(Ticks::moves, 1);
        }  // the second yield of the first tick
    }
    EXPECT_EQ(Log::seen, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(rest, (std::vector<std::int32_t>{10, 11, 7, 8, 9, 4, -4, 5, -5}));
    EXPECT_EQ(Ticks::moves, 3);  // one step per element and the last one
}

// Both enumerators come from one definition and so share its variable objects. Stepping them in
// turn shows that each keeps its own `from` and `i`: otherwise b's steps would change the values a
// yields.
TEST(Statements, TwoRoutinesOfOneFunctionKeepTheirOwnArgumentsAndPositions) {
    Program p;
    Function count(p, "count", TypeOf<Any>(), {{"from", TypeOf<std::int32_t>()}}, true);
    auto* i = count.Local("i", TypeOf<std::int32_t>());
    // for (i = 0; i < 3; i++) yield return from + i;
    count.Body(Many(For(i, 0, Int(3), Block(count.Yield(Bin("+", Ref(count.Param(0)), Ref(i)))))));
    auto a = count({Any(std::int32_t{10})}).AsShared<ExpressionEnumerator>();
    auto b = count({Any(std::int32_t{20})}).AsShared<ExpressionEnumerator>();
    std::vector<std::int32_t> order;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(a->MoveNext());
        order.push_back(a->Current().As<std::int32_t>());
        ASSERT_TRUE(b->MoveNext());
        order.push_back(b->Current().As<std::int32_t>());
    }
    EXPECT_FALSE(a->MoveNext());
    EXPECT_FALSE(b->MoveNext());
    EXPECT_EQ(order, (std::vector<std::int32_t>{10, 20, 11, 21, 12, 22}));
    // Reset does not rewind the routine; stepping it afterwards throws.
    a->Reset();
    EXPECT_THROW(a->MoveNext(), Base::NullReferenceException);
}

TEST(Statements, EndlessRoutineOfYieldNullSuspendsAtEveryStep) {
    Program p;
    Function endless(p, "endless", TypeOf<ExpressionEnumerator>(), {}, true);
    // The loop has no exit of its own. Control comes back to the caller only because each yield
    // suspends it.
    endless.Body(Many(While(Const(Any(true)), Block(endless.Yield(std::make_unique<QuorScript::NullExpression>(Tok("null"), nullptr))))));
    const std::vector<Any> steps = Drain(endless({}), 25);
    EXPECT_EQ(steps.size(), 25u);
    // A yielded null is a step like any other, but its value is empty.
    for (const Any& s : steps) EXPECT_FALSE(s.HasValue());
}

TEST(Statements, PlainStatementRunnerHasNoCurrentValueAndFlowRecordsCompareByType) {
    Program p;
    FlowControl flow;
    auto statement = Int(1);
    // An expression without yields has nothing to suspend at, so the first step already reports
    // the end.
    auto runner = statement->GetEnumerator(flow);
    EXPECT_FALSE(runner->MoveNext());
    try {
        runner->Current();
        // Reached only if Current did not throw, which makes a missing exception a failure.
        FAIL();
    } catch (const Base::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "type: ExpressionEnumerator");
    }
    FlowControl a, b;
    a.type = b.type = FlowControlType::Continue;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.type = FlowControlType::Break;
    EXPECT_FALSE(a == b);
}

// The list holds an assignment and a call. Afterwards x is 3 and the log is empty, so the call was
// passed over.
TEST(Statements, StaticInitialisationRunsOnlyTheAssignmentsOfAList) {
    Program p;
    auto* x = p.Var<std::int32_t>("x");
    Log::seen.clear();
    auto top = Block(Set(x, Int(3)), Note(Int(1)));
    QuorScript::StatementList::InitStaticVariables(top.get());
    EXPECT_EQ(x->GetValue().As<std::int32_t>(), 3);
    EXPECT_TRUE(Log::seen.empty());
}

// The collection's type is checked in the constructor, so a bad foreach fails before anything is
// executed.
TEST(Statements, ForeachChecksItsCollectionWhenBuilt) {
    Program p;
    auto* v = p.Var<std::string>("v");
    auto* n = p.Var<std::int32_t>("n");
    auto* numbers = p.Var<Framework::Array<std::int32_t>>("numbers");
    struct Case {
        Node collection;
        VariableDefinition* variable;
        const char* message;
    };
    // A plain array, because Case owns a Node and a vector's initialiser list would have to copy
    // it.
    Case cases[] = {
        {Int(1), n, "Expected IEnumerable in foreach statement"},
        {Ref(numbers), v, "Collection type is not compatible with System.String v in foreach statement"},
    };
    // Taken by non-const reference so that the collection can be moved out of the case.
    for (Case& c : cases) {
        try {
            QuorScript::ForeachStatement(c.variable, std::move(c.collection), Block(), Tok("foreach"), nullptr);
            // Unlike FAIL, this doesn't leave the test, so the remaining case still runs.
            ADD_FAILURE() << c.message;
        } catch (const QuorScript::CompilationException& e) {
            EXPECT_EQ(e.errorMessage(), c.message);
        }
    }
}

}  // namespace StatementsTest
