// Loops of every primitive kind compiled from text allocate nothing per iteration when called
// through their program: in their typed form, calling script functions from it, and over
// arrays made once per call. (This program links the counting allocator.)

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/RuntimeTypes.h"
#include "testing/CountingAllocator.h"

namespace CompiledLoopAllocationTest {

using Framework::Any;

// Counts the allocations of one call with 10 iterations and one with 10000, and expects the same
// number. What a call needs once, such as its arguments or an array, is allowed because it appears
// in both counts. A single allocation per iteration would make them differ by 9990.
TEST(CompiledLoopAllocations, ALoopOfPrimitivesAllocatesNothingPerIteration) {
    QuorScript::RegisterRuntimeTypes();
    // The texts cover integer, floating-point, 64-bit and boolean locals, nested loops, arrays and
    // calls to other script functions. The long sum outgrows 64 bits after some forty iterations,
    // so the loop must also get through overflow without allocating. An array counts as one
    // allocation whatever its length, which is why sizes that depend on n do not disturb the
    // comparison. The last text also declares a string function that its loop does not call.
    for (const char* text : {
             "int runScript(int n) { int s = 0; for (int i = 0; i < n; i++) { s = s + i % 7; } return s; }",
             "int G(int x) { return x % 7; } "
             "int runScript(int n) { int s = 0; for (int i = 0; i < n; i++) { s = s + G(i); } return s; }",
             "double runScript(int n) { double s = 0; for (int i = 0; i < n; i++) { s = s + i * 0.5; } return s; }",
             "long runScript(int n) { long s = 0; for (int i = 0; i < n; i++) { s = s * 3 + i; } return s; }",
             "int runScript(int n) { bool on = false; int c = 0; "
             "for (int i = 0; i < n; i++) { if (on) { c++; } if (i % 3 == 0) { on = !on; } } return c; }",
             "int runScript(int n) { bool[] c = new bool[n + 1]; int count = 0; for (int i = 2; i <= n; i++) { "
             "if (!c[i]) { count++; for (int j = i * 2; j <= n; j += i) { c[j] = true; } } } return count; }",
             "int runScript(int n) { int[] a = new int[n]; for (int i = 0; i < n; i++) { a[i] = i * 2; } int s = 0; "
             "for (int i = 0; i < a.Length; i++) { s = s + a[i]; } return s; }",
             "int Add(int a, int b) { return a + b; } "
             "int runScript(int n) { int s = 0; for (int i = 0; i < n; i++) { s = Add(s, i) % 1000; } return s; }",
             "float Half(float x) { return x / 2; } string Tag(int i) { return \"t\" + i; } "
             "float runScript(int n) { float s = 0; for (int i = 0; i < n; i++) { s = s + Half(i); } return s; }",
         }) {
        QuorScript::QuorScriptProgram program(text);
        auto run = [&](std::int32_t n) {
            // Built before the counter is read, so the argument list is not part of the result.
            const std::vector<Any> args{Any(n)};
            const auto before = Testing::CountingAllocator::Allocations();
            program.CallMethod("runScript", args);
            return static_cast<long>(Testing::CountingAllocator::Allocations() - before);
        };
        // The first call may allocate things that later ones reuse. Without it that cost would
        // land in run(10) alone and the two counts would differ.
        run(3);  // warm
        EXPECT_EQ(run(10), run(10000)) << text;
    }
}

}  // namespace CompiledLoopAllocationTest
