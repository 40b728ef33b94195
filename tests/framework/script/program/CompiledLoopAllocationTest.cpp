// A numeric loop compiled from text allocates nothing per iteration when called through its
// program, in its int form and, calling a script function (so run by the tree), through the
// tree. (This program links the counting allocator.)

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/RuntimeTypes.h"
#include "testing/CountingAllocator.h"

namespace CompiledLoopAllocationTest {

using Framework::Any;

TEST(CompiledLoopAllocations, ANumericLoopAllocatesNothingPerIteration) {
    QuorScript::RegisterRuntimeTypes();
    for (const char* text : {
             "int runScript(int n) { int s = 0; for (int i = 0; i < n; i++) { s = s + i % 7; } return s; }",
             "int G(int x) { return x % 7; } "
             "int runScript(int n) { int s = 0; for (int i = 0; i < n; i++) { s = s + G(i); } return s; }",
         }) {
        QuorScript::QuorScriptProgram program(text);
        auto run = [&](std::int32_t n) {
            const std::vector<Any> args{Any(n)};
            const auto before = Testing::CountingAllocator::Allocations();
            program.CallMethod("runScript", args);
            return static_cast<long>(Testing::CountingAllocator::Allocations() - before);
        };
        run(3);  // warm
        EXPECT_EQ(run(10), run(10000)) << text;
    }
}

}  // namespace CompiledLoopAllocationTest
