// Element events and script calls, with scripts compiled from the elements' own records:
// an event down a window, OnInit behind the parent, OnDataBind, OnDestroy with the destroy
// listeners, typed try-calls, and an element that calls nothing once destroyed.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ElementFixture.h"
#include "core/Log.h"
#include "core/internal/LogState.h"
#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWBehaviorEventAttribute.h"
#include "platform/base/Exception.h"
#include "tests/core/LogFixture.h"

using namespace ElementTesting;
using namespace Framework;

namespace {

// What the scripts report: each call's sender and window (not held), and a word.
struct EventTrace {
    struct Visit {
        const QRWElement* sender;
        const QRWElement* window;
        std::string what;
    };
    // One list for all tests, as the script calls a static method and has no fixture to report to.
    // SetUp empties it.
    static inline std::vector<Visit> visits;
    static std::vector<std::string> Words() {
        std::vector<std::string> words;
        for (const Visit& v : visits) words.push_back(v.what);
        return words;
    }
    // Makes Visit callable from scripts as EventTrace.Visit(sender, window, "word"), which is what
    // the scripts below contain.
    static void Reflect(TypeBuilder<EventTrace>& t) {
        t.Name("ElementEventTests", "EventTrace")
            .StaticMethod(
                "Visit",
                [](std::shared_ptr<QRWElement> sender, std::shared_ptr<QRWContainer> window, std::string what) {
                    // The raw pointers serve for comparing identity. Storing shared pointers would
                    // keep elements alive past their test.
                    visits.push_back({sender.get(), window.get(), std::move(what)});
                },
                {"sender", "window", "what"});
    }
};

// A behaviour class declaring the script event it raises.
struct SwipeProbe {
    static void Reflect(TypeBuilder<SwipeProbe>& t) {
        // Names and types are parallel lists: the event has one parameter, direction, of type int.
        // The sender is not listed, as the description puts it in front. The last test reads this
        // declaration back.
        t.Name("ElementEventTests", "SwipeProbe")
            .TypeAttribute(QuorWin::QRWBehaviorEventAttribute::Make("OnSwipe", {{"direction"}}, {{TypeOf<int>()}}));
    }
};

// The record type of that element's event table (a table per record type: the fixture's
// records keep theirs).
class ListeningModel : public QRWContainerModel {
public:
    static void Reflect(TypeBuilder<ListeningModel>& t) {
        t.Name("ElementEventTests", "ListeningModel").Base<QRWContainerModel>();
    }
};

// An element that counts ListenEventDispatcher.
class Listening : public QRWContainer {
public:
    static void Reflect(TypeBuilder<Listening>& t) {
        t.Name("ElementEventTests", "Listening").Base<QRWContainer>().Constructor<>();
    }
    int listens = 0;
    // The base version is not called, so a call is counted and has no other effect.
    void ListenEventDispatcher() override { ++listens; }
};

// Registered before any test runs: the compiler fixes its module list on its first search.
const bool registered = [] {
    // The lambda runs during static initialization and its returned value exists just to give that
    // a variable to initialize.
    Module& m = TypeRegistry::Instance().AddModule("ElementEventTests");
    AddType<EventTrace>(m);
    AddType<SwipeProbe>(m);
    AddType<Listening>(m);
    AddType<ListeningModel>(m);
    return true;
}();

class ElementEventTest : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        // Recording begins once the fixture is set up, so Logged counts messages from this point
        // on.
        logger = LogTests::RecordLog();
        EventTrace::visits.clear();
    }
    void TearDown() override {
        // The elements go first, while the log is still being recorded, and the log is reset after
        // them.
        ElementFixture::TearDown();
        Framework::Internal::ResetLogForTests();
    }

    // A plain element's record with a script.
    static std::shared_ptr<QRWToggleModel> Scripted(std::string id, std::string script) {
        auto m = Leaf(std::move(id));
        m->Script = std::move(script);
        return m;
    }
    // Reads a script's global variable as an int. The element must have a script that declares the
    // variable with that type, as nothing is checked here.
    static int Int(const QRWElement& e, const char* name) {
        return e.Script()->GetVariable(name)->GetValue().As<int>();
    }
    int Logged(const std::string& text) const { return logger->Count(text); }

    std::shared_ptr<LogTests::RecordingLogger> logger;
};

std::string Reporting(const std::string& senderType, const std::string& event, const std::string& word,
                      const std::string& returns = "void") {
    // Builds the source of a handler that reports its word. With "QRWElement", "OnActivated", "a"
    // and "string" it gives: string OnActivated(QRWElement sender, QRWContainer window) {
    // EventTrace.Visit(sender, window, "a"); return "a"; }. With the default "void" the return
    // statement is left out, so a caller sees the visit but gets no value.
    return returns + " " + event + "(" + senderType + " sender, QRWContainer window) { EventTrace.Visit(sender, window, \"" +
           word + "\");" + (returns == "void" ? "" : " return \"" + word + "\";") + " }";
}

}  // namespace

TEST_F(ElementEventTest, TheRecordsScriptIsTheElementsAndIsBoundToItsType) {
    auto record = Scripted("a", "int n = 0;");
    auto a = Plain(record);
    ASSERT_NE(a->Script(), nullptr);
    // The record hands out the same program on a repeated call, so the element and its record
    // share one, and with it the script's variables.
    EXPECT_EQ(a->Script(), record->CompiledScript());
    EXPECT_TRUE(QuorScript::QuorScriptBaseProgram::ScriptBindingMap().contains(a->Script().get()));
    EXPECT_EQ(a->Clone()->Script(), a->Script());  // a clone shares its source's program
    EXPECT_EQ(Plain(Leaf("b"))->Script(), nullptr);

    // With a scene object, the setter also gets the element ready for clicks.
    auto listening = QRWElement::Make<Listening>(Box("l"));
    EXPECT_EQ(listening->listens, 1);  // by the construction
    // Listening needs an event table of its own before a script is bound to it.
    EventMethodDispatcher::RegisterEvents(TypeOf<Listening>(), TypeOf<ListeningModel>(), TypeOf<QRWContainer>());
    listening->SetScript(a->Script());
    // Setting the script calls ListenEventDispatcher once more, after the one call during
    // construction.
    EXPECT_EQ(listening->listens, 2);
    EXPECT_EQ(listening->Script(), a->Script());
    // Made directly and not through Make, this element has no scene object, so setting the script
    // must not try to prepare it for clicks.
    auto bare = std::make_shared<Listening>();
    bare->SetScript(a->Script());
    EXPECT_EQ(bare->listens, 0);
}

TEST_F(ElementEventTest, CallEventReachesTheContainerThenEachChildAsItsOwnSender) {
    auto record = Box("w", {Scripted("a", Reporting("QRWElement", "OnActivated", "a", "string")),
                            Scripted("b", Reporting("QRWElement", "OnActivated", "b", "string"))});
    // The window is a container, so its handler declares a QRWContainer sender, while the toggles'
    // handlers take a QRWElement. The script is set before Window builds the element from the
    // record.
    record->Script = Reporting("QRWContainer", "OnActivated", "w", "string");
    window = Window(record);
    // The arguments hold the window alone. The sender is added by each element on its own behalf,
    // as the visits checked below show.
    const std::vector<Any> args{Any::Shared(window)};

    // All three handlers return a string, and the caller gets the container's own, "w", not that
    // of the last child called.
    EXPECT_EQ(window->CallEvent("OnActivated", args).As<std::string>(), "w");
    ASSERT_EQ(EventTrace::Words(), (std::vector<std::string>{"w", "a", "b"}));
    const QRWElement* senders[] = {window.get(), window->FindChild(0).get(), window->FindChild(1).get()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(EventTrace::visits[i].sender, senders[i]) << i;
        EXPECT_EQ(EventTrace::visits[i].window, window.get()) << i;
    }
    // From a child: that child alone. An event no script handles answers none.
    EXPECT_EQ(window->FindChild(1)->CallEvent("OnActivated", args).As<std::string>(), "b");
    // No value comes back and, as the next line shows, no visit is added; the fourth word is from
    // the direct call on the second child.
    EXPECT_FALSE(window->CallEvent("OnDeactivated", args).HasValue());
    EXPECT_EQ(EventTrace::Words(), (std::vector<std::string>{"w", "a", "b", "b"}));
}

TEST_F(ElementEventTest, OnInitWaitsForTheParentUnlessForced) {
    const std::string counting =
        "int inits = 0;\nvoid OnInit(QRWElement sender, QRWContainer window) { inits = inits + 1; "
        "EventTrace.Visit(sender, window, \"init\"); }";
    window = Window(Box("w", {Scripted("a", counting), Scripted("b", counting)}));
    auto a = window->FindChild(0);
    auto b = window->FindChild(1);

    // Without force, a child whose parent has not been initialized leaves its script alone and is
    // not marked as done, so it can still get its OnInit later from the parent.
    a->OnInit(false);  // the window has not had its OnInit
    EXPECT_FALSE(a->HasCalledOnInit());
    EXPECT_EQ(Int(*a, "inits"), 0);
    a->OnInit(true);
    EXPECT_TRUE(a->HasCalledOnInit());
    EXPECT_EQ(Int(*a, "inits"), 1);
    ASSERT_EQ(EventTrace::visits.size(), 1u);
    EXPECT_EQ(EventTrace::visits[0].window, window.get());  // the root window is the second argument

    // The call marks the window first and then goes down to the children. It reaches "b", whose
    // count becomes 1, and passes over "a", which stays at 1 from the forced call.
    window->OnInit(false);  // the window, then b; a has had its own
    EXPECT_TRUE(window->HasCalledOnInit());
    EXPECT_EQ(Int(*a, "inits"), 1);
    EXPECT_EQ(Int(*b, "inits"), 1);
    window->OnInit(false);  // nothing twice
    EXPECT_EQ(Int(*b, "inits"), 1);
    // Force ignores the marks of the window and its children alike, so both counts go from 1 to 2.
    window->OnInit(true);  // forced: the whole tree again
    EXPECT_EQ(Int(*a, "inits"), 2);
    EXPECT_EQ(Int(*b, "inits"), 2);
}

TEST_F(ElementEventTest, BindDataRunsOnDataBindWithTheWindowAndTheData) {
    window = Window(Box("w", {Scripted("a", "object got = null;\n"
                                            "void OnDataBind(QRWElement sender, QRWContainer window, object data) { "
                                            "got = data; EventTrace.Visit(sender, window, \"bind\"); }")}));
    // The window has no script of its own here. The handler in "a" still gets the window as its
    // second argument and the data, unchanged, as its third.
    window->BindData(Any(42));  // a root window passes the data to its children
    auto a = window->FindChild(0);
    EXPECT_EQ(a->Script()->GetVariable("got")->GetValue().As<int>(), 42);
    ASSERT_EQ(EventTrace::visits.size(), 1u);
    EXPECT_EQ(EventTrace::visits[0].sender, a.get());
    EXPECT_EQ(EventTrace::visits[0].window, window.get());
}

TEST_F(ElementEventTest, DestroyRunsTheScriptThenTheListenersThenTheOnceActions) {
    window = Window(Box("w", {Scripted("a", Reporting("QRWElement", "OnDestroy", "script"))}));
    auto a = window->FindChild(0);
    const auto note = [](const char* word) { return [word] { EventTrace::visits.push_back({nullptr, nullptr, word}); }; };
    // The once action is bound before the listener on purpose: the order checked below comes from
    // the kind of binding, not from the order in which they were added.
    a->BindDestroyEvent(note("once"), true);
    a->BindDestroyEvent(note("every"), false);
    // The returned handler is what identifies the listener, so it has to be kept to take the
    // listener off again. "removed" must not show up among the words below.
    const Handler<> removed = a->BindDestroyEvent(note("removed"), false);
    EXPECT_TRUE(a->DestroyListeners().Remove(removed));

    // The script runs first, then the listeners, then the once actions. The script must come
    // before the element is detached, because its handler is passed the window.
    a->Destroy();
    EXPECT_EQ(EventTrace::Words(), (std::vector<std::string>{"script", "every", "once"}));
    EXPECT_EQ(EventTrace::visits[0].sender, a.get());
    EXPECT_EQ(EventTrace::visits[0].window, window.get());  // the element still had its window

    // After the destruction, a once action runs at once; a listener never runs.
    a->BindDestroyEvent(note("late once"), true);
    a->BindDestroyEvent(note("late every"), false);
    EXPECT_EQ(EventTrace::Words(), (std::vector<std::string>{"script", "every", "once", "late once"}));
}

TEST_F(ElementEventTest, TryCallFunctionResultGivesTheDefaultOrTheResultOfExactlyItsType) {
    auto a = Child(Scripted("a",
                            "bool Yes(QRWElement s, object x) { return true; }\n"
                            "bool No(QRWElement s, object x) { return false; }\n"
                            "bool Above(QRWElement s, int x) { return x > 2; }\n"
                            "void Nothing(QRWElement s, object x) { }\n"
                            "int One(QRWElement s, object x) { return 1; }\n"
                            "string Word(QRWElement s, object x) { return \"w\"; }"));
    struct Case {
        const char* function;
        bool defaultValue;
        bool expected;
    };
    // The default is chosen to differ from the script's answer, so "Yes" with false and "No" with
    // true show that the function's result wins. For "Missing" the default itself comes back,
    // whichever it is.
    for (const Case& c : {Case{"Missing", true, true}, Case{"Missing", false, false}, Case{"Yes", false, true},
                          Case{"No", true, false}}) {
        EXPECT_EQ(a->TryCallFunctionResult<bool>(c.defaultValue, c.function), c.expected) << c.function;
    }
    // The argument follows the sender: Above receives the element and 3, and 3 > 2 gives true.
    const std::vector<Any> three{Any(3)};
    EXPECT_TRUE(a->TryCallFunctionResult<bool>(false, "Above", three));
    // No result, or one of another type, is a cast error for a value type.
    for (const char* function : {"Nothing", "One", "Word"})
        EXPECT_THROW(a->TryCallFunctionResult<bool>(false, function), Base::InvalidCastException) << function;
    // For a type with an absent value, no result stays absent.
    EXPECT_EQ(a->TryCallFunctionResult<std::optional<std::string>>(std::string("d"), "Nothing"), std::nullopt);
    EXPECT_EQ(a->TryCallFunctionResult<std::optional<std::string>>(std::string("d"), "Word"), "w");
    EXPECT_EQ(a->TryCallFunctionResult<std::optional<std::string>>(std::string("d"), "Missing"), "d");
}

TEST_F(ElementEventTest, ADestroyedElementCallsNothing) {
    auto a = Child(Scripted("a",
                            "int calls = 0;\n"
                            "void Count(QRWElement s, object x) { calls = calls + 1; }\n"
                            "bool Yes(QRWElement s, object x) { calls = calls + 1; return true; }\n"
                            "void OnActivated(QRWElement sender, QRWContainer window) { calls = calls + 1; }\n"
                            "void OnInit(QRWElement sender, QRWContainer window) { calls = calls + 1; }\n"
                            "void OnDataBind(QRWElement sender, QRWContainer window, object data) { calls = calls + 1; }"));
    // A call before the destruction proves that the script works and sets the counter to 1, so the
    // unchanged 1 at the end means that the later calls did not run.
    a->CallFunction("Count");
    ASSERT_EQ(Int(*a, "calls"), 1);
    // The local shared pointer keeps the C++ object, and its script, so both can still be asked
    // after the element is destroyed.
    a->Destroy();

    EXPECT_FALSE(a->CallFunction("Count").HasValue());
    EXPECT_FALSE(a->TryCallFunction("Count"));
    // Yes would return true, so false is the default coming back, as if the function were missing.
    EXPECT_FALSE(a->TryCallFunctionResult<bool>(false, "Yes"));
    EXPECT_FALSE(a->CallEvent("OnActivated", std::vector<Any>{Any::Shared(window)}).HasValue());
    // Even force does not help here: the handler is not run and the element is not marked as
    // initialized.
    a->OnInit(true);
    a->BindData(Any(1));
    EXPECT_EQ(Int(*a, "calls"), 1);
    EXPECT_FALSE(a->HasCalledOnInit());
}

TEST_F(ElementEventTest, ABehaviourEventPairsItsNamesWithItsTypesBehindTheSender) {
    using QuorWin::QRWBehaviorEventAttribute;
    using Names = std::optional<std::vector<std::string>>;
    using Types = std::optional<std::vector<const TypeInfo*>>;
    struct Case {
        Names names;
        Types types;
        std::optional<std::string> text;
    };
    // Names and types must both be present with equal counts, or both be absent. Two empty lists
    // give a handler with the sender alone, two absent ones a handler with no parameters. Two
    // names for one type, or names without types, give no description.
    const std::vector<Case> cases = {
        {Names{{"direction", "speed"}}, Types{{TypeOf<int>(), TypeOf<float>()}},
         "void OnEvent(QRWElement sender, Int32 direction, Single speed)"},
        {Names{std::vector<std::string>{}}, Types{std::vector<const TypeInfo*>{}}, "void OnEvent(QRWElement sender)"},
        {std::nullopt, std::nullopt, "void OnEvent()"},  // no sender either
        {Names{{"a", "b"}}, Types{{TypeOf<int>()}}, std::nullopt},
        {Names{{"a"}}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto description = QRWBehaviorEventAttribute("OnEvent", c.names, c.types).GetDescription(TypeOf<QRWElement>());
        // A missing description is turned into an empty optional, so all five cases are compared
        // in the same way.
        EXPECT_EQ(description ? std::optional<std::string>(description->ToString()) : std::nullopt, c.text);
    }
    // The last two cases of the table are the mismatched ones, and each logs one message.
    EXPECT_EQ(Logged("Invalid parameter symetry between types and names"), 2);

    // Read back from the registry, as declared on the behaviour class.
    const auto attributes = TypeOf<SwipeProbe>()->GetCustomAttributes(TypeOf<QRWBehaviorEventAttribute>(), true);
    ASSERT_EQ(attributes.size(), 1u);
    const auto* attribute = attributes[0].TryGet<QRWBehaviorEventAttribute>();
    ASSERT_NE(attribute, nullptr);
    // The sender's type comes from the argument, here QRWContainer and in the table above
    // QRWElement, so one declaration serves for different element classes.
    EXPECT_EQ(attribute->GetDescription(TypeOf<QRWContainer>())->ToString(),
              "void OnSwipe(QRWContainer sender, Int32 direction)");
}
