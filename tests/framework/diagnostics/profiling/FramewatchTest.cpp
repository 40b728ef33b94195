/*
 * Checks the stage timer on a tick source moved by hand. Begin restarts from zero, and End stops
 * the watch and passes the elapsed ticks to the callback.
 */
#include "framework/diagnostics/profiling/Framewatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace Framework::Diagnostics {
namespace {

std::int64_t framewatchNow = 0;

TEST(FramewatchTest, EndReportsTheTicksSinceTheLastBeginAndRepeatsThemWithoutANewBegin) {
    framewatchNow = 500;
    Base::Stopwatch::SetTickSource([] { return framewatchNow; });
    std::vector<std::int64_t> reported;
    Framewatch watch([&](std::int64_t ticks) { reported.push_back(ticks); });
    watch.End();  // never begun
    watch.Begin();
    framewatchNow += 1200;
    watch.End();
    framewatchNow += 300;
    watch.End();  // stopped: the same again
    watch.Begin();  // from zero
    framewatchNow += 40;
    // The 40 ticks before this second begin are dropped, so the next report is 60 and not 100.
    watch.Begin();  // again from zero
    framewatchNow += 60;
    watch.End();
    EXPECT_EQ(reported, (std::vector<std::int64_t>{0, 1200, 1200, 60}));
    Base::Stopwatch::SetTickSource(nullptr);
}

}  // namespace
}  // namespace Framework::Diagnostics
