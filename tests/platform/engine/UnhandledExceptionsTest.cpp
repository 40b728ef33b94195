// Exceptions that escape hooks and routines: logged with their object when nobody listens,
// handed to the handlers (and not logged) once some are added.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ConsoleLogHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Routine.h"
#include "platform/engine/UnhandledExceptions.h"
#include "platform/engine/Waits.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

class UnhandledExceptionsTest : public EngineTest {};

// Because of the wait, the throw comes when a frame resumes the routine. StartCoroutine has
// returned by then, so its caller has no chance to catch it.
Routine UnhandledThrowsAfterAFrame() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

// Matches on part of the record, so whatever the log puts around the exception text does not
// matter. A record counts once even if the text occurs in it twice.
int UnhandledLogged(const std::string& text) {
    int count = 0;
    for (const LogRecord& record : Debug::console().Records())
        if (record.text.find(text) != std::string::npos) ++count;
    return count;
}

TEST_F(UnhandledExceptionsTest, EscapedExceptionsAreLoggedUntilHandlersTakeThemInOrder) {
    auto* host = GameObject::Create("Host")->AddComponent<Probe>("host");
    bool thrown = false;
    host->onUpdate = [&thrown](Probe&) {
        // exchange returns the old value, so only the first update throws. The frame run for the
        // routine further down therefore adds no second update failure to `seen`.
        if (!std::exchange(thrown, true)) throw std::runtime_error("update failed");
    };
    Debug::console().ClearRecords();
    Runtime::RunFrame();
    EXPECT_EQ(UnhandledLogged("update failed"), 1);

    std::vector<std::string> seen;
    const int first = UnhandledExceptions::Add([&](const Object* sender, const std::exception_ptr&) {
        seen.push_back("first:" + (sender != nullptr ? sender->name() : std::string("none")));
        throw std::logic_error("a handler failed");
    });
    UnhandledExceptions::Add([&](const Object* sender, const std::exception_ptr& e) {
        try {
            // An exception_ptr can only be read by rethrowing it. The catch around it keeps this
            // handler from failing too, which would add a log record of its own.
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            seen.push_back(std::string("second:") + sender->name() + ":" + ex.what());
        }
    });
    Debug::console().ClearRecords();
    host->StartCoroutine(UnhandledThrowsAfterAFrame());
    Runtime::RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"first:Host", "second:Host:routine failed"}));
    EXPECT_EQ(UnhandledLogged("routine failed"), 0);
    // The failing handler is logged, and did not keep the second one from its call.
    EXPECT_EQ(UnhandledLogged("a handler failed"), 1);

    UnhandledExceptions::Remove(first);
    EXPECT_EQ(UnhandledExceptions::Count(), 1);
    // Both handlers capture `seen` by reference, so none may stay registered once this test
    // returns. Remove took the first one, and Reset clears the one that is left.
    Runtime::Reset();
    EXPECT_EQ(UnhandledExceptions::Count(), 0);
}

}  // namespace
}  // namespace EngineTests
