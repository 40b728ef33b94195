// Callables made from script functions and host methods.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Loom.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "tests/framework/script/host/HostFixture.h"
#include "tests/framework/script/host/RecordingProgram.h"

namespace {

using Framework::Any;
using HostTests::RecordingProgram;
using HostTests::ScriptUtils;

// A host object with methods for CreateNativeAction.
class Lamp {
public:
    void Toggle() { ++toggles; }
    // Needed for its signature alone: the binding test asks for it with no parameter and with a
    // string, and neither matches int.
    void Dim(int) {}
    void Set(const std::string& colour) { this->colour = colour; }
    int toggles = 0;
    std::string colour;

    static void Reflect(Framework::TypeBuilder<Lamp>& t) {
        t.Name("HostTests", "Lamp")
            .Constructor<>()
            .Method("Toggle", &Lamp::Toggle)
            .Method("Dim", &Lamp::Dim, {"level"})
            .Method("Set", &Lamp::Set, {"colour"});
    }
};

class ScriptUtilsCallablesTest : public HostTests::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The base SetUp runs first and has already added its own module and probe type. The flag
        // keeps Lamp from being added again by the later tests of this process.
        static std::once_flag once;
        std::call_once(once, [] { Framework::AddType<Lamp>(Framework::TypeRegistry::Instance().AddModule("HostTests")); });
    }
    std::shared_ptr<RecordingProgram> program = std::make_shared<RecordingProgram>();
};

TEST_F(ScriptUtilsCallablesTest, CreateActionCallsTheFunctionWithTheProgramFirstAndACopyOfTheParameters) {
    std::vector<Any> parameters{Any(1), Any(2)};
    Framework::Action action = ScriptUtils::CreateAction(program, "F", parameters);
    parameters[0] = Any(9);  // made already: not seen
    action();
    ASSERT_EQ(program->calls.size(), 1u);
    EXPECT_EQ(program->calls[0].function, "F");
    // "recording" is the program's own ToString, so the first argument is the program itself,
    // followed by the parameters as they were when the action was made: 1, not 9.
    EXPECT_EQ(program->calls[0].args, (std::vector<std::string>{"recording", "1", "2"}));
}

TEST_F(ScriptUtilsCallablesTest, ElementCallablesDoNothingOnceTheElementIsDestroyed) {
    auto element = Element("int count = 0;\nvoid Bump(object e) { count = count + 1; }\n"
                           "bool Truth(object e) { return true; }\nint Number(object e) { return 3; }");
    Framework::Action bump = ScriptUtils::CreateAction(element, "Bump", {});
    std::function<bool()> truth = ScriptUtils::CreateFunc<bool>(element, "Truth", {});
    // Making the callable with the wrong result type succeeds; the mismatch shows when it is
    // called and the script's int is taken as a bool.
    std::function<bool()> number = ScriptUtils::CreateFunc<bool>(element, "Number", {});
    bump();
    EXPECT_TRUE(truth());
    EXPECT_THROW(number(), Base::InvalidCastException);  // an int is no bool
    // The element is still alive through the shared pointer, so it is this flag, not the object's
    // lifetime, that silences the callables.
    element->isDestroyed = true;
    bump();
    EXPECT_FALSE(truth());  // the empty value, without a call
    // Two calls of `bump` but a count of 1: the one after the flag was set never reached the
    // script.
    EXPECT_EQ(element->Script()->GetVariable("count")->GetValue().As<int>(), 1);
}

TEST_F(ScriptUtilsCallablesTest, AGenericActionInvokedOnAWorkerRunsOnTheMainThreadInALaterFrame) {
    // The worker's call has to be handed over to the main thread, so the thread helper is set up
    // before the callable is made.
    Loom::Initialize();
    auto element = Element("void OnDownloaded(object e, string url, bool ok) { if (ok && Probe.OnMainThread()) "
                           "Probe.Note(url); }");
    auto onDownloaded = ScriptUtils::CreateGenericAction<std::string, bool>(element, "OnDownloaded");
    std::thread worker([&] { onDownloaded("file.png", true); });
    // Joining first makes sure the call has been made. Without it the empty notes below could just
    // mean that the worker had not started yet.
    worker.join();
    EXPECT_TRUE(Notes().empty());
    // Runs the waiting call. The script notes the url only if it finds itself on the main thread,
    // so the note proves the thread as well as the arguments.
    Frame();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"file.png"}));
}

TEST_F(ScriptUtilsCallablesTest, GenericFuncsPackTheArgumentsBehindTheTarget) {
    auto text = Program("bool Less(object p, int a, int b) { return a < b; }\n"
                        "int Compare(object p, int x, int y) { Probe.Note(\"compare\"); return x - y; }");
    // The last template argument is the result type, those before it are the parameters. The extra
    // parentheses keep the macro from splitting at the template's commas.
    EXPECT_TRUE((ScriptUtils::CreateGenericFunc<int, int, bool>(text, "Less")(3, 5)));
    EXPECT_FALSE((ScriptUtils::CreateGenericFunc<int, int, bool>(text, "Less")(5, 3)));
    std::vector<int> numbers{30, 10, 20};
    int comparisons = 0;
    std::sort(numbers.begin(), numbers.end(),
              [&comparisons, compare = ScriptUtils::CreateComparisonDelegate<int>(text, "Compare")](int x, int y) {
                  ++comparisons;
                  return compare(x, y) < 0;
              });
    EXPECT_EQ(numbers, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(static_cast<int>(Notes().size()), comparisons);  // one script call per comparison
}

TEST_F(ScriptUtilsCallablesTest, CreateNativeActionBindsOnlyAnExactParameterList) {
    auto lamp = std::make_shared<Lamp>();
    // The Any shares the lamp with the test, so what the bound actions change can be read from
    // `lamp`.
    const Any object(lamp);
    Framework::Action toggle = ScriptUtils::CreateNativeAction(object, "Toggle");
    ASSERT_TRUE(toggle);
    toggle();
    EXPECT_EQ(lamp->toggles, 1);
    // No match gives an empty callable and no exception, so callers have to test it before the
    // call.
    EXPECT_FALSE(ScriptUtils::CreateNativeAction(object, "Dim"));  // only Dim(int) exists
    EXPECT_FALSE(ScriptUtils::CreateNativeAction<std::string>(object, "Dim"));
    auto set = ScriptUtils::CreateNativeAction<std::string>(object, "Set");
    ASSERT_TRUE(set);
    set("red");
    EXPECT_EQ(lamp->colour, "red");
}

}  // namespace
