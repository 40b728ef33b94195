// The log front's improved stack traces: frame lines, what is left out, the length limit,
// frames to skip, and stack-frame annotations.

#include <memory>

#include "core/CoreLog.h"
#include "core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "tests/core/LogFixture.h"

using Framework::Log;
using Framework::LogSeverity;

namespace LogTests {

// A caller with a name of its own, for traces of the real stack.
struct Caller {
    // Must not be inlined: the test of the real stack expects this function as a frame of its own,
    // at the start of the trace.
    __attribute__((noinline)) static void Report() {
        Log::Error("from a game method");
        asm volatile("" ::: "memory");  // keeps the call from becoming a tail call
    }
    // Needs its own frame as well, because the call inside annotates whichever function made it.
    __attribute__((noinline)) static std::shared_ptr<Varnok::Core::IStackFrame> EnterScript() {
        std::shared_ptr<Varnok::Core::IStackFrame> frame = Varnok::Core::CoreLog::PushCustomStackFrame();
        // The same barrier as in Report. Without it the push could become a tail call and this
        // function's frame would be gone when the stack is read.
        asm volatile("" ::: "memory");
        return frame;
    }
};

namespace {

using Strings = std::vector<std::string>;
using Params = std::vector<Base::StackFrameParam>;

// An empty behaviour, needed only as an object on which the front can run its end-of-frame
// routine.
class Host : public Engine::Behaviour {};

class LogStackTrace : public LogTest {
protected:
    // A logger showing traces, and the end-of-frame routine running (annotations accepted).
    std::shared_ptr<RecordingLogger> InitializeWithHost() {
        auto logger = std::make_shared<RecordingLogger>(LogSeverity::Log, true);
        Host* host = Engine::GameObject::Create("Main")->AddComponent<Host>();
        // The host is what sets this apart from InitializeWithRecorder, which passes null. Without
        // one, annotations are refused.
        Log::Initialize(host, std::vector<std::shared_ptr<Framework::Logger>>{logger});
        return logger;
    }
    // Passes the frames in directly, so neither the real stack nor an injected provider plays a
    // part.
    static std::string TraceOf(const std::vector<Base::StackFrame>& frames) { return Log::GetImprovedStackTrace(&frames); }
};

// ---- Frame lines ------------------------------------------------------------------------

struct LineCase {
    // Printed when a case fails, to tell which row of the table it was.
    const char* what;
    Base::StackFrame frame;
    // argName (absent: an empty annotation) and argValue; no annotation when not set.
    std::optional<std::pair<std::optional<std::string>, std::string>> annotation;
    std::string expected;
};

TEST_F(LogStackTrace, FrameLines) {
    Base::StackFrame generic = Frame("Game", "Box", "Put", Params{{"float", ""}});
    // Generic arguments go in angle brackets between the method name and the parameter list.
    generic.genericArguments = {"int", "Item"};
    const Params named = {{"string", "name"}, {"int", "count"}};
    // Parameter names are normally left out. When the annotation's name matches a parameter, that
    // one is written with name and value, and the value is repeated after a bar at the end of the
    // list. A name that matches nothing leaves only the bar and the value, and without parameters
    // the value stands alone.
    const std::vector<LineCase> cases = {
        {"parameters", Frame("Game", "Player", "Hit", Params{{"int", ""}, {"string", ""}}), {}, "Game.Player:Hit(int, string)\n"},
        {"no parameters", Frame("Game", "Player", "Update"), {}, "Game.Player:Update()\n"},
        {"no namespace", Frame("", "Player", "Update"), {}, "Player:Update()\n"},
        {"free function", Frame("Game.(anonymous namespace)", "", "Helper", Params{{"int", ""}}), {},
         "Game.(anonymous namespace):Helper(int)\n"},
        {"generic method", generic, {}, "Game.Box:Put<int, Item>(float)\n"},
        {"file and line", Frame("Game", "Player", "Hit", {}, "/src/Player.cpp", 42), {},
         "Game.Player:Hit() (at /src/Player.cpp:42)\n"},
        {"argument named like a parameter", Frame("Game", "Player", "Say", named), std::pair{std::optional<std::string>("name"), std::string("Bob")},
         "Game.Player:Say(string name = Bob, int | Bob)\n"},
        {"argument of another name", Frame("Game", "Player", "Say", named), std::pair{std::optional<std::string>("other"), std::string("v")},
         "Game.Player:Say(string, int | v)\n"},
        {"empty argument name without parameters", Frame("Game", "Player", "Run"),
         std::pair{std::optional<std::string>(""), std::string("value")}, "Game.Player:Run(value)\n"},
        {"empty annotation without parameters", Frame("Game", "Player", "Run"),
         std::pair{std::optional<std::string>(), std::string()}, "Game.Player:Run()\n"},
        {"empty annotation with parameters", Frame("Game", "Player", "Say", named),
         std::pair{std::optional<std::string>(), std::string()}, "Game.Player:Say(string, int)\n"},
    };
    for (const LineCase& c : cases) {
        // A fresh buffer for each case, because formatting appends to what is already there.
        Framework::StringFast buffer;
        std::shared_ptr<Log::StackFrameCustomizer> annotation;
        if (c.annotation) {
            // An absent name selects the empty annotation. That differs from a name that is
            // present but empty, which still carries a value.
            annotation = c.annotation->first ? std::make_shared<Log::StackFrameCustomizer>(*c.annotation->first, c.annotation->second)
                                             : std::make_shared<Log::StackFrameCustomizer>();
        }
        Log::FormatStackFrame(buffer, c.frame, c.frame.file, c.frame.line, annotation.get());
        EXPECT_EQ(buffer.ToString(), c.expected) << c.what;
    }
}

TEST_F(LogStackTrace, TheDataPathIsCutFromFileNames) {
    EXPECT_EQ(Log::appDataPath(), "file");
    Engine::Application::SetDataPath("/proj/Assets");
    InitializeWithRecorder();
    // The last folder is dropped and the separators become backslashes, so /proj/Assets is kept as
    // \proj\.
    EXPECT_EQ(Log::appDataPath(), "\\proj\\");
    Framework::StringFast buffer;
    Log::FormatStackFrame(buffer, Frame("Game", "A", "B"), "/proj/Assets/Scripts/A.cs", 3, nullptr);
    Log::FormatStackFrame(buffer, Frame("Game", "A", "B"), "/other/A.cs", 4, nullptr);
    // Cutting the project folder leaves a path that starts at Assets, although the file name was
    // given with forward slashes. A file outside that folder keeps its full path.
    EXPECT_EQ(buffer.ToString(), "Game.A:B() (at Assets/Scripts/A.cs:3)\nGame.A:B() (at /other/A.cs:4)\n");
}

// ---- What a trace lists -----------------------------------------------------------------

TEST_F(LogStackTrace, AMessageTraceLeavesOutTheLoggingMachinery) {
    auto logger = InitializeWithRecorder(LogSeverity::Log, true);
    // Fourteen frames, of which only Player.Hit and Loop.Run may remain. Logging frames are
    // dropped not just at the start but also between the two, as are script calls, reflective
    // calls and the frame with no names at all.
    InjectFrames({
        Frame("Framework", "Log", "GetImprovedStackTrace_List"),
        Frame("Framework", "Log", "LogMessage"),
        Frame("Framework.Log", "InternalLogHandler", "LogFormat"),
        Frame("std", "function<void ()>", "operator()"),
        Frame("", "", "LogText"),  // a file-local helper, as debug information names it
        Frame("Engine", "Debug", "Log", Params{{"string_view", ""}}),
        Frame("Game", "Player", "Hit", Params{{"int", ""}}, "/src/Player.cpp", 42),
        Frame("Framework", "Log", "Error"),
        Frame("Framework", "EngineLogger", "Log"),
        Frame("Varnok.Core", "CoreLog", "Error"),
        Frame("QuorScript", "FunctionDefinition", "Call"),
        Frame("Framework", "MethodInfo", "Invoke"),
        Base::StackFrame{},  // unknown code
        Frame("Game", "Loop", "Run"),
    });
    Log::Trace("x");
    ASSERT_EQ(logger->entries.size(), 1u);
    EXPECT_EQ(logger->entries[0].stacktrace, "Game.Player:Hit(int) (at /src/Player.cpp:42)\nGame.Loop:Run()\n`\n\n");
}

TEST_F(LogStackTrace, AFreeFunctionThatLoggedStartsTheTrace) {
    auto logger = InitializeWithRecorder(LogSeverity::Log, true);
    // main has neither namespace nor type, just like the LogText helper in the test above, but it
    // is kept because it lies further out than the logging frames.
    InjectFrames({Frame("Framework", "Log", "Error"), Frame("Game", "", "Report"), Frame("", "", "main")});
    Log::Trace("x");
    ASSERT_EQ(logger->entries.size(), 1u);
    EXPECT_EQ(logger->entries[0].stacktrace, "Game:Report()\nmain()\n`\n\n");
}

TEST_F(LogStackTrace, ARealTraceStartsAtTheMethodThatLogged) {
    auto logger = InitializeWithRecorder(LogSeverity::Log, true);
    Caller::Report();
    ASSERT_EQ(logger->entries.size(), 1u);
    // The frames below the caller belong to the test runner and can vary, so only the start, the
    // absence of the front's own frames and the closing mark are checked.
    const std::string trace = logger->entries[0].stacktrace.value_or("");
    EXPECT_TRUE(trace.starts_with("LogTests.Caller:Report()")) << trace;
    EXPECT_EQ(trace.find("Framework.Log"), std::string::npos) << trace;
    EXPECT_TRUE(trace.ends_with("`\n\n"));
}

TEST_F(LogStackTrace, ExcludedTypesCanBeAdded) {
    // Checked before the exclusion, so that the later refusal can only come from the call below.
    EXPECT_TRUE(Log::IsCallingTypeAllowed("Game.Wrapper"));
    Log::ExcludeCallingTypeFromStacktraces("Game.Wrapper");
    // The template form takes the name from the type itself. For a type in an unnamed namespace it
    // includes "(anonymous namespace)", as the check below spells out.
    Log::ExcludeCallingTypeFromStacktraces<LogStackTrace>();
    EXPECT_FALSE(Log::IsCallingTypeAllowed("Game.Wrapper"));
    EXPECT_FALSE(Log::IsCallingTypeAllowed("LogTests.(anonymous namespace).LogStackTrace"));
    // Nested types match whether a frame writes them with "." or "+".
    EXPECT_FALSE(Log::IsCallingTypeAllowed("Framework.Log+InternalLogHandler"));
    // Name prefixes.
    EXPECT_FALSE(Log::IsCallingTypeAllowed("Framework.MethodInfoHelper"));
    // "Framework.Log" is matched as a whole name and not as a prefix, otherwise this type would be
    // lost from traces too.
    EXPECT_TRUE(Log::IsCallingTypeAllowed("Framework.Logs"));
    // The exclusion also applies to frames that are handed in directly.
    EXPECT_EQ(TraceOf({Frame("Game", "Wrapper", "Call"), Frame("Game", "Real", "Work")}), "Game.Real:Work()\n`\n\n");
}

TEST_F(LogStackTrace, SkippedFramesAreLeftOutOfTheNextTraceOnly) {
    auto logger = InitializeWithRecorder(LogSeverity::Log, true);
    InjectFrames({Frame("Framework", "Log", "Error"), Frame("Game", "Net", "Report"), Frame("Game", "Net", "Receive")});
    // The count starts after the logging frames have been removed: 1 drops Game.Net:Report, not
    // the Framework.Log frame above it. The first trace uses the number up, so the second is
    // complete again.
    Log::SkipFramesOnNextStackTrace(1);
    Log::Trace("a");
    Log::Trace("b");
    ASSERT_EQ(logger->entries.size(), 2u);
    EXPECT_EQ(logger->entries[0].stacktrace, "Game.Net:Receive()\n`\n\n");
    EXPECT_EQ(logger->entries[1].stacktrace, "Game.Net:Report()\nGame.Net:Receive()\n`\n\n");
}

TEST_F(LogStackTrace, SeveralTracesAreListedInOrder) {
    const std::vector<Log::Frames> traces = {{Frame("Game", "A", "One")}, {Frame("Game", "B", "Two")}};
    // Several traces share a single closing mark; there is no separator between them.
    EXPECT_EQ(Log::GetImprovedStackTrace_List(traces), "Game.A:One()\nGame.B:Two()\n`\n\n");
    EXPECT_EQ(TraceOf({}), "`\n\n");
}

// ---- The length limit -------------------------------------------------------------------

// Frames whose lines ("<type>:m()\n") are each `units` UTF-16 code units long.
std::vector<Base::StackFrame> FramesOfLineLength(int count, int units, const std::string& unit) {
    std::string type;
    // The other five units of a line are ":m()" and the line break, so a length of 101 needs a
    // type name of 96. The unit is appended whole, so a two-byte character still counts once.
    for (int i = 0; i < units - 5; ++i) type += unit;
    return std::vector<Base::StackFrame>(static_cast<std::size_t>(count), Frame("", type, "m"));
}

TEST_F(LogStackTrace, ATraceOverTheLimitEndsWithTheTooLongLine) {
    // 59 lines of 101 units make 5959; the 60th crosses 6000 and is listed whole.
    const std::vector<Base::StackFrame> frames = FramesOfLineLength(80, 101, "a");
    const std::string trace = TraceOf(frames);
    const std::string line = std::string(96, 'a') + ":m()\n";
    std::string expected;
    for (int i = 0; i < 60; ++i) expected += line;
    // The note comes after the last listed line and before the closing mark, which is present in a
    // shortened trace too.
    expected += "[...] stacktrace too long\n`\n\n";
    EXPECT_EQ(trace, expected);
}

TEST_F(LogStackTrace, ATraceOfExactlyTheLimitStopsWithoutTheTooLongLine) {
    // 60 lines of 100 units; "é" is one unit (two bytes), so the limit counts units.
    const std::vector<Base::StackFrame> frames = FramesOfLineLength(70, 100, "\xC3\xA9");
    const std::string trace = TraceOf(frames);
    std::string line;
    for (int i = 0; i < 95; ++i) line += "\xC3\xA9";
    line += ":m()\n";
    std::string expected;
    for (int i = 0; i < 60; ++i) expected += line;
    expected += "`\n\n";
    // The total is exactly 60 * 100 = 6000. The remaining ten frames are dropped without a note,
    // because the note needs a total above the limit.
    EXPECT_EQ(trace, expected);
}

// ---- Annotations ------------------------------------------------------------------------

TEST_F(LogStackTrace, AnnotationsAreAcceptedOnlyOnceTheEndOfFrameRoutineRuns) {
    const Base::StackFrame run = Frame("Game", "Script", "Run");
    InitializeWithRecorder();
    EXPECT_FALSE(Log::stackTraceFlushing());
    // A refused push returns null, so code that fills in an annotation has to check the result
    // first.
    EXPECT_EQ(Log::PushCustomStackFrame(&run), nullptr);
    InitializeWithHost();
    EXPECT_TRUE(Log::stackTraceFlushing());
    EXPECT_NE(Log::PushCustomStackFrame(&run), nullptr);
    // The switch overrides the running routine: from here on pushing is refused and popping
    // returns null.
    Log::SetUseStackFrameCustomizers(false);
    EXPECT_EQ(Log::PushCustomStackFrame(&run), nullptr);
    EXPECT_EQ(Log::PopStackFrameCustomizer(), nullptr);
}

TEST_F(LogStackTrace, AScriptFrameShowsItsAnnotationLineAndHidesTheInterpreter) {
    InitializeWithHost();
    const Base::StackFrame run = Frame("Game", "Script", "Run");
    std::shared_ptr<Log::StackFrameCustomizer> custom = Log::PushCustomStackFrame(&run);
    ASSERT_NE(custom, nullptr);
    // The annotation is filled in after it has been pushed. This works because the returned
    // pointer refers to the very object on the stack.
    custom->SetFrameMethodSignature("OnClick(x)").SetFrameOrigin("UI/Main").SetFrameOriginLine(12);
    // The annotation belongs to the middle frame, so its line must appear directly above that one.
    // The script engine's own frame is left out.
    const std::vector<Base::StackFrame> frames = {Frame("QuorScript", "FunctionDefinition", "Call"), run,
                                                  Frame("Game", "Loop", "Tick")};
    EXPECT_EQ(TraceOf(frames), "OnClick(x) (at <color=white>UI/Main:12</color>)\nGame.Script:Run()\nGame.Loop:Tick()\n`\n\n");
    EXPECT_EQ(custom->GetStackFrameString(), "OnClick(x) (at <color=white>UI/Main:12</color>)");

    // Not shown while annotations are switched off.
    Log::SetUseStackFrameCustomizers(false);
    EXPECT_EQ(TraceOf(frames), "Game.Script:Run()\nGame.Loop:Tick()\n`\n\n");
    // Switched on again before the frame ends. Otherwise the missing line in the last check could
    // be due to the switch and not to the emptied stack.
    Log::SetUseStackFrameCustomizers(true);

    // The end of the frame empties the stack.
    Step();
    // The frames are the same as before, so the annotation line can only be gone because the stack
    // was emptied.
    EXPECT_EQ(TraceOf(frames), "Game.Script:Run()\nGame.Loop:Tick()\n`\n\n");
}

TEST_F(LogStackTrace, AnArgumentAnnotationWorksItsValueIntoTheFrameLine) {
    InitializeWithHost();
    const Base::StackFrame say = Frame("Game", "Player", "Say", Params{{"string", "name"}, {"int", "count"}});
    // Takes a ready-made annotation and ties it to the given frame, whose type and method then
    // show up in its text.
    auto annotation = Log::PushStackFrameCustomizer(std::make_shared<Log::StackFrameCustomizer>("name", "Bob"), &say);
    ASSERT_NE(annotation, nullptr);
    EXPECT_EQ(annotation->ToString(), "Game.Player:Say (name = Bob)");
    // No signature and no origin: no annotation line.
    EXPECT_EQ(TraceOf({say}), "Game.Player:Say(string name = Bob, int | Bob)\n`\n\n");
}

TEST_F(LogStackTrace, OnlyTheFiveNewestAnnotationsAreUsedEachOnceInStackOrder) {
    InitializeWithHost();
    std::vector<Base::StackFrame> frames;
    for (int i = 0; i < 6; ++i) {
        const Base::StackFrame f = Frame("Game", "S", "M" + std::to_string(i));
        Log::PushCustomStackFrame(&f)->SetFrameMethodSignature("S" + std::to_string(i));
        frames.insert(frames.begin(), f);  // the newest is innermost
    }
    frames.push_back(frames.front());  // M5 again, further out: its annotation is used up
    // M0 carries the sixth newest annotation, one too many, so its frame is listed without an
    // extra line. The second M5 is plain as well.
    EXPECT_EQ(TraceOf(frames),
              "S5 (at <color=white>:0</color>)\nGame.S:M5()\n"
              "S4 (at <color=white>:0</color>)\nGame.S:M4()\n"
              "S3 (at <color=white>:0</color>)\nGame.S:M3()\n"
              "S2 (at <color=white>:0</color>)\nGame.S:M2()\n"
              "S1 (at <color=white>:0</color>)\nGame.S:M1()\n"
              "Game.S:M0()\nGame.S:M5()\n`\n\n");
}

TEST_F(LogStackTrace, PopReturnsTheNewTop) {
    InitializeWithHost();
    const Base::StackFrame f = Frame("Game", "S", "M");
    auto first = Log::PushCustomStackFrame(&f);
    // Pushing the same frame twice makes two separate entries; they are not merged.
    auto second = Log::PushCustomStackFrame(&f);
    // The return value is what lies on top after the removal, not the removed entry. Popping
    // second therefore returns first, and popping first returns null.
    EXPECT_EQ(Log::PopStackFrameCustomizer(), first);
    EXPECT_EQ(Log::PopStackFrameCustomizer(), nullptr);
    EXPECT_EQ(Log::PopStackFrameCustomizer(), nullptr);  // empty: nothing happens
    (void)second;
}

TEST_F(LogStackTrace, CoreLogAnnotatesTheFrameOfItsCaller) {
    InitializeWithHost();
    std::shared_ptr<Varnok::Core::IStackFrame> frame = Caller::EnterScript();
    // CoreLog hands out only an interface, so the cast is needed to reach the annotated frame.
    auto annotation = std::dynamic_pointer_cast<Log::StackFrameCustomizer>(frame);
    ASSERT_NE(annotation, nullptr);
    // The frame found is the function that called CoreLog, neither CoreLog itself nor this test
    // further out.
    EXPECT_EQ(annotation->frameMethod().methodName, "EnterScript");
    EXPECT_EQ(annotation->frameMethod().typeName, "Caller");
    Varnok::Core::CoreLog::PushStackFrameCustomizer("arg", "7");
    // The pop removes the argument annotation pushed just above, which brings the script frame's
    // annotation back to the top.
    EXPECT_EQ(Varnok::Core::CoreLog::PopStackFrameCustomizer(), frame);
}

}  // namespace
}  // namespace LogTests
