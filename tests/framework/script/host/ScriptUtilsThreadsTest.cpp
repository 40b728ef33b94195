// The main-thread hand-off and the script worker: script runs never overlap, and a script
// that queues many asynchronous calls cannot block on them.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "core/Loom.h"
#include "core/SystemCoreBase.h"
#include "framework/script/host/internal/ScriptWorker.h"
#include "framework/script/runtime/InterpreterLock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "tests/framework/script/host/HostFixture.h"

namespace {

using Framework::Any;
using HostTests::Probe;
using HostTests::ScriptUtils;

// Scripts call Probe.Enter and Probe.Leave, and the shared counters show how many runs ended and
// how many were inside at the same moment. A MostInside of 1 therefore means that no two runs
// overlapped. Tests must wait for the worker before they read the counters.
class ScriptUtilsThreadsTest : public HostTests::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Loom::Initialize();
        // The counters outlive a test, so each one starts them from zero.
        Probe::Inside() = 0;
        Probe::MostInside() = 0;
        Probe::Runs() = 0;
    }
    void TearDown() override {
        // The worker has to be idle before the host is taken down, or a queued run could still be
        // using it.
        WaitForRuns(-1);
        // One test below switches to the web player. The platform is restored and read again so
        // that later tests get threads back.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        Framework::SystemCoreBase::Instance()->ReadPlatform();
        HostTest::TearDown();
    }
    // Until `runs` script runs have ended (with -1: until the worker is idle).
    static void WaitForRuns(int runs) {
        // There is no time limit, so the count asked for must not exceed the runs that were
        // actually started.
        while (runs >= 0 ? Probe::Runs().load() < runs : QuorScript::Host::Internal::ScriptWorker::Pending() > 0)
            std::this_thread::yield();
    }
};

TEST_F(ScriptUtilsThreadsTest, CallMainThreadFromAWorkerRunsOnTheMainThreadInALaterFrame) {
    bool onMain = false;
    int frame = -1;
    std::thread worker([&] {
        ScriptUtils::CallMainThread([&] {
            onMain = Base::MainThread::IsCurrent();
            frame = Engine::Time::frameCount();
        });
    });
    // Joining proves that the hand-off is complete, yet frame is still -1: the callable was queued
    // and not run on the worker. It refers to local variables, so they have to live until the
    // frame below has run.
    worker.join();
    EXPECT_EQ(frame, -1);
    Frame();
    EXPECT_TRUE(onMain);
    EXPECT_EQ(frame, 1);
    // On the main thread the callable runs inside the call.
    bool atOnce = false;
    ScriptUtils::CallMainThread([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

TEST_F(ScriptUtilsThreadsTest, AsynchronousAndMainThreadRunsOfOneProgramNeverOverlap) {
    auto program = Program("void Work() { Probe.Enter(); Probe.Leave(); }");
    ScriptUtils::CallAsync(program, "Work", {});
    ScriptUtils::CallAsync(program, "Work", {});
    // This run competes with the two queued ones from another thread. Whichever comes first, the
    // others have to wait for it.
    program->CallMethod("Work", {});
    WaitForRuns(3);
    EXPECT_EQ(Probe::MostInside().load(), 1);
}

TEST_F(ScriptUtilsThreadsTest, AScriptQueueingManyAsynchronousCallsDoesNotBlockOnThem) {
    auto program = Program("void Work() { Probe.Enter(); Probe.Leave(); }");
    {
        // As a running script does: the lock is held while the calls are queued.
        QuorScript::InterpreterLock lock;
        // More calls than there can be threads. If queueing waited for a free thread, it could not
        // go on, since those threads would need the lock held here.
        for (int i = 0; i < 3 * Loom::maxThreads.load(); ++i) ScriptUtils::CallAsync(program, "Work", {});
        // The lock is still held, so not one of the queued runs can have started.
        EXPECT_EQ(Probe::Runs().load(), 0);
    }
    // Has to stay outside the block above: the runs can begin only after the lock is released.
    WaitForRuns(3 * Loom::maxThreads.load());
    EXPECT_EQ(Probe::MostInside().load(), 1);
}

TEST_F(ScriptUtilsThreadsTest, CallAsyncRefusesAMissingProgramOrFunctionAndRunsAtOnceWithoutThreads) {
    ScriptUtils::CallAsync(ScriptUtils::Program{}, "Work", {});
    EXPECT_EQ(LoggedWith("CallAsync: script is null"), 1);
    auto program = Program("void Work() { Probe.Enter(); Probe.Leave(); }");
    ScriptUtils::CallAsync(program, "Missing", {});
    EXPECT_EQ(LoggedWith("Could not find script function Missing"), 1);

    // The web player has no threads. The platform is cached, so ReadPlatform must follow for the
    // change to take effect.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::WebPlayer);
    Framework::SystemCoreBase::Instance()->ReadPlatform();
    ScriptUtils::CallAsync(program, "Work", {});
    // Checked without waiting, because the script ran inside the call.
    EXPECT_EQ(Probe::Runs().load(), 1);
}

TEST_F(ScriptUtilsThreadsTest, AnElementsAsynchronousCallGetsTheElementFirst) {
    // The note is written before Leave counts the run as ended, so once the wait returns the note
    // is there to be read.
    auto element = Element("void Work(object e, string s) { Probe.Note(s); Probe.Enter(); Probe.Leave(); }");
    const Any args[] = {Any(std::string("from the worker"))};
    ScriptUtils::CallAsync(element, "Work", args);
    WaitForRuns(1);
    ASSERT_FALSE(Notes().empty());
    EXPECT_EQ(Notes().back(), "from the worker");
}

}  // namespace
