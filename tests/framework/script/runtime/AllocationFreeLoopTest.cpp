// Running a numeric loop at once allocates nothing per iteration: numbers stay inline, the
// operator arguments live on the stack and no statement makes an enumerator. (This program
// links the counting allocator.)

#include <gtest/gtest.h>

#include "framework/script/runtime/ForStatement.h"
#include "framework/script/runtime/IncDecExpression.h"
#include "testing/CountingAllocator.h"
#include "tests/framework/script/runtime/ScriptTree.h"

namespace AllocationFreeLoopTest {

using namespace ScriptTree;

TEST(ScriptAllocations, ANumericLoopRunAtOnceAllocatesNothingPerIteration) {
    Program p;
    // sum(n): total = 0; for (i = 0; i < n; i++) total = total + i * 2 - 1; return total;
    Function sum(p, "sum", TypeOf<std::int32_t>(), {{"n", TypeOf<std::int32_t>()}});
    auto* i = sum.Local("i", TypeOf<std::int32_t>());
    auto* total = sum.Local("total", TypeOf<std::int32_t>());
    auto two = [] { return Const(Any(std::int32_t{2})); };
    sum.Body(Many(Set(total, Const(Any(std::int32_t{0}))),
                  std::make_unique<QuorScript::ForStatement>(
                      Bin("<", Ref(i), Ref(sum.Param(0))),
                      Block(Set(total, Bin("-", Bin("+", Ref(total), Bin("*", Ref(i), two())),
                                           Const(Any(std::int32_t{1}))))),
                      Set(i, Const(Any(std::int32_t{0}))),
                      std::make_unique<QuorScript::IncDecExpression>(Tok("++"), Ref(i), 1, nullptr), Tok("for"),
                      nullptr),
                  sum.Return(Ref(total))));
    auto run = [&](std::int32_t n) {
        const auto before = Testing::CountingAllocator::Allocations();
        EXPECT_EQ(sum({Any(n)}).As<std::int32_t>(), n * (n - 1) - n);
        return static_cast<long>(Testing::CountingAllocator::Allocations() - before);
    };
    run(3);  // warm: the value stack and the argument vector of the call
    const long few = run(10);
    const long many = run(1000);
    EXPECT_GT(few, 0);  // the counter sees the call's argument vector
    EXPECT_EQ(few, many);
}

}  // namespace AllocationFreeLoopTest
