// Host method calls, member access and events from scripts, and the calls of script functions
// with their own frames (a function entered again while it runs keeps each activation's values).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Array.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ConditionnalStatement.h"
#include "framework/script/runtime/DelegateReference.h"
#include "framework/script/runtime/EventAffectationExpression.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/MethodCallExpression.h"
#include "framework/script/runtime/PropertyReference.h"
#include "framework/script/runtime/ReturnExpression.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/ScriptFunctionReference.h"
#include "tests/framework/script/runtime/ScriptTree.h"

namespace ScriptCallsTest {

using namespace ScriptTree;
using Framework::Array;
using QuorScript::FunctionDefinition;
using QuorScript::RunTimeException;
using QuorScript::VariableDefinition;
using QuorScript::CompilationException;

// Exercises calls in both directions between script nodes and host code: scripts call methods,
// properties and an event of reflected C++ types, and the host calls script functions back through
// std::function or directly through their definitions. Nodes are bound to a member when they are
// built and run later by Eval, so binding errors come as CompilationException and failures during
// a call mostly as RunTimeException. Host keeps its handler list and call records in static
// members, which outlive a single test, whereas variables and functions belong to the Program each
// test creates.
struct Host {
    std::string name = "host";
    // One list for the whole process, so a test that counts handlers has to clear it first.
    static inline std::vector<Any> handlers;
    static inline const TypeInfo* lastRestType = nullptr;
    // Overwritten by each call to Sum or Count, so it has to be read before the next such call.
    static inline std::size_t lastRestLength = 0;

    // ParamArray() applies to the method registered just before it, so its place in the chain
    // matters. The last list given to Add is the default for its trailing parameter. The event's
    // remove function compares with ReferenceEquals, so it drops a handler only when it is given
    // the same object that was added, not an equivalent one.
    static void Reflect(Framework::TypeBuilder<Host>& t) {
        t.Name("ScriptTest", "Host")
            .Method("Name", [](const Host& h) { return h.name; })
            .Property("Label", [](const Host& h) { return h.name; }, [](Host& h, std::string v) { h.name = v; })
            .StaticMethod("Twice", [](std::int32_t v) { return v * 2; }, {"v"})
            .StaticMethod("Sum",
                          [](std::int32_t first, const Array<std::int32_t>& rest) {
                              // Records how many values were packed into the array: for the
                              // arguments 1, 2, 3, 4, first is 1 and rest is {2, 3, 4}, so this
                              // stores 3 and the sum is 10.
                              lastRestLength = rest.Length();
                              std::int32_t s = first;
                              for (std::int32_t r : rest) s += r;
                              return s;
                          },
                          {"first", "rest"})
            .ParamArray()
            .StaticMethod("Count",
                          [](const Array<Any>& rest) {
                              lastRestLength = rest.Length();
                              return static_cast<std::int32_t>(rest.Length());
                          },
                          {"rest"})
            .ParamArray()
            .StaticMethod("Add", [](std::int32_t a, std::int32_t b) { return a + b; }, {"a", "b"},
                          {Any(std::int32_t{7})})
            .StaticMethod("CallBack", [](std::function<std::int32_t(std::int32_t)> f, std::int32_t x) { return f(x); },
                          {"f", "x"})
            .StaticEvent<std::function<void()>>(
                "Changed", [](const Any& h) { handlers.push_back(h); },
                [](const Any& h) { std::erase_if(handlers, [&](const Any& x) { return x.ReferenceEquals(h); }); });
    }
    static void Raise() {
        // Iterates over a copy, because a handler that subscribes or unsubscribes while it runs
        // changes the list and would invalidate the iterators of a loop over it.
        for (const Any& h : std::vector<Any>(handlers)) h.As<std::function<void()>>()();
    }
};

// Makes a constant whose value is the type object itself. Used as a call target it leads to static
// members; no instance is involved.
Node TypeTerm(const TypeInfo* type) { return Const(Any::Ref(type)); }

// The line number travels in the token and comes back in error texts, so tests that check such a
// text pass a distinctive one.
Node Call(Node target, const std::string& name, Nodes args, int line = 1) {
    return std::make_unique<QuorScript::MethodCallExpression>(std::move(target), std::move(args), Tok(name, line),
                                                              nullptr);
}

// Fixes the constant to Int32 whatever integer type the caller passes, since argument binding and
// the expected messages depend on the exact type.
template <class T>
Node Int(T v) {
    return Const(Any(static_cast<std::int32_t>(v)));
}

TEST(ScriptCalls, MethodCallOnNullTargetFailsWithTheNodeTextAndLine) {
    Program p;
    auto* host = p.Var<std::shared_ptr<Host>>("host");
    // The variable is still null, but its declared type is enough to find Name, so building the
    // call succeeds and only Eval fails.
    auto call = Call(Ref(host), "Name", Nodes(), 7);
    try {
        call->Eval(nullptr);
        FAIL() << "the call on an absent target ran";
    } catch (const RunTimeException& e) {
        EXPECT_EQ(e.errorMessage(), "Trying to call 'Name' on null target");
        EXPECT_STREQ(e.what(), "QuorScript.MethodCallExpression: line 7 error QS: Trying to call 'Name' on null target");
    }
    // The same node is evaluated again after its failure: the target is read on each Eval, so
    // filling the variable is enough.
    host->SetValue(Any(std::make_shared<Host>()));
    EXPECT_EQ(call->Eval(nullptr).As<std::string>(), "host");
}

TEST(ScriptCalls, VariableLengthAndOptionalParametersReceiveWhatTheDeclarationSays) {
    Program p;
    EXPECT_EQ(Call(TypeTerm(TypeOf<Host>()), "Sum", Many(Int(1), Int(2), Int(3), Int(4)))->Eval(nullptr).As<std::int32_t>(),
              10);
    EXPECT_EQ(Host::lastRestLength, 3u);
    // With nothing left for the variable part, the method receives an empty array; the call is not
    // refused.
    EXPECT_EQ(Call(TypeTerm(TypeOf<Host>()), "Sum", Many(Int(5)))->Eval(nullptr).As<std::int32_t>(), 5);
    EXPECT_EQ(Host::lastRestLength, 0u);
    // The elements are Any, so an integer and a string can share the array, and both are counted.
    EXPECT_EQ(Call(TypeTerm(TypeOf<Host>()), "Count", Many(Int(1), Const(Any(std::string("a")))))
                  ->Eval(nullptr)
                  .As<std::int32_t>(),
              2);
    // The second argument is left out and takes the declared default: 1 + 7 = 8.
    EXPECT_EQ(Call(TypeTerm(TypeOf<Host>()), "Add", Many(Int(1)))->Eval(nullptr).As<std::int32_t>(), 8);
}

// Methods with no, eight and nine parameters. Each joins its arguments in declaration order, so a
// swapped, lost or repeated argument shows in the returned text.
struct Wide {
    using S = const std::string&;
    static void Reflect(Framework::TypeBuilder<Wide>& t) {
        t.Name("ScriptTest", "Wide")
            .StaticMethod("None", []() { return std::string("none"); })
            .StaticMethod("Eight", [](S a, S b, S c, S d, S e, S f, S g, S h) { return a + b + c + d + e + f + g + h; })
            .StaticMethod("Nine",
                          [](S a, S b, S c, S d, S e, S f, S g, S h, S i) { return a + b + c + d + e + f + g + h + i; });
    }
};

TEST(ScriptCalls, ArgumentsReachTheHostInOrderHoweverManyThereAre) {
    // Up to eight argument values live on the stack, more on the heap; each is made and
    // unmade once (the texts are long enough to own heap memory).
    Program p;
    // Each position gets its own letter, twenty times over: 0 gives a run of "a", 1 a run of "b",
    // and so on.
    const auto text = [](int i) { return std::string(20, static_cast<char>('a' + i)); };
    // Eight and nine lie on either side of the stack limit, and zero covers a call with no
    // argument values at all.
    for (int count : {0, 8, 9}) {
        Nodes args;
        std::string expected;
        for (int i = 0; i < count; ++i) {
            args.push_back(Const(Any(text(i))));
            expected += text(i);
        }
        const std::string name = count == 0 ? "None" : count == 8 ? "Eight" : "Nine";
        auto call = Call(TypeTerm(TypeOf<Wide>()), name, std::move(args));
        EXPECT_EQ(call->Eval(nullptr).As<std::string>(), count == 0 ? "none" : expected) << count;
        // A second run of the same node must give the same text, so the first run may not use up
        // the constants held by the tree.
        EXPECT_EQ(call->Eval(nullptr).As<std::string>(), count == 0 ? "none" : expected) << count;  // again
    }
}

TEST(ScriptCalls, StaticCallThroughATypeObjectVariableBindsWhenBuilt) {
    Program p;
    auto* type = p.Var<TypeInfo>("type");
    // The value has to be set before the call is built, because binding reads the type object out
    // of the variable at that moment.
    type->SetValue(Any::Ref(TypeOf<Host>()));
    auto call = Call(Ref(type), "Twice", Many(Int(4)));
    EXPECT_TRUE(static_cast<QuorScript::MethodCallExpression*>(call.get())->isStatic());
    type->SetValue(Any());  // the binding does not look at the variable again
    EXPECT_EQ(call->Eval(nullptr).As<std::int32_t>(), 8);
    try {
        // A static call is resolved while the node is built, so the mismatch is thrown here
        // without any Eval. The message lists the argument types that were tried.
        Call(TypeTerm(TypeOf<Host>()), "Twice", Many(Const(Any(std::string("x")))), 3);
        FAIL() << "a text argument bound to Twice(int)";
    } catch (const CompilationException& e) {
        EXPECT_EQ(e.errorMessage(),
                  "Error resolving function 'Twice'\nreason: Cannot find suitable parameters conversion for method "
                  "Twice with 1 parameters \n\tSystem.String");
    }
}


TEST(ScriptCalls, RecursionAndHostCallbacksKeepEachActivationsParametersAndLocals) {
    Program p;
    // The function is declared before its body is attached, because the body contains a call to
    // the function itself.
    Function fact(p, "fact", TypeOf<std::int32_t>(), {{"n", TypeOf<std::int32_t>()}});
    // if (n <= 1) return 1; return n * fact(n - 1);
    fact.Body(Many(std::make_unique<QuorScript::ConditionnalStatement>(
                       Bin("<=", Ref(fact.Param(0)), Int(1)), Block(fact.Return(Int(1))), Tok("if"), nullptr),
                   fact.Return(Bin("*", Ref(fact.Param(0)),
                                   fact.CallWith(Many(Bin("-", Ref(fact.Param(0)), Int(1))))))));
    // 3 * fact(2) = 3 * 2 * fact(1) = 6, with n <= 1 ending the recursion.
    EXPECT_EQ(fact({Any(std::int32_t{3})}).As<std::int32_t>(), 6);
    EXPECT_EQ(fact({Any(std::int32_t{4})}).As<std::int32_t>(), 24);

    // outer(n): keep = n * 10; if (n > 0) Host.CallBack(outer, n - 1); return keep + n;
    // The host calls back into the same function while it runs.
    Function outer(p, "outer", TypeOf<std::int32_t>(), {{"n", TypeOf<std::int32_t>()}});
    // A local lives in the frame of each activation. The return expression reads it after the
    // nested call has come back, which is what makes a shared slot visible.
    auto* keep = outer.Local("keep", TypeOf<std::int32_t>());
    auto* calls = p.Var<std::int32_t>("calls");  // a top-level variable: one slot for every call
    // The delegate made from outer's definition reaches CallBack as a std::function, so the
    // re-entry passes through host code and not through a script call node. The result of that
    // call is not used.
    Nodes callback =
        Many(Call(TypeTerm(TypeOf<Host>()), "CallBack",
                  Many(std::make_unique<QuorScript::DelegateReference>(Tok("outer"), nullptr, outer.def),
                       Bin("-", Ref(outer.Param(0)), Int(1)))));
    // Starting with n = 2, the nested runs set keep to 10 and then 0, but the first activation
    // must still see 20 and 2 and return 22. If the activations shared slots, it would read 0 and
    // 0 at the end.
    outer.Body(Many(Set(calls, Bin("+", Ref(calls), Int(1))), Set(keep, Bin("*", Ref(outer.Param(0)), Int(10))),
                    std::make_unique<QuorScript::ConditionnalStatement>(Bin(">", Ref(outer.Param(0)), Int(0)),
                                                                        List(std::move(callback)), Tok("if"), nullptr),
                    outer.Return(Bin("+", Ref(keep), Ref(outer.Param(0))))));
    EXPECT_EQ(outer({Any(std::int32_t{2})}).As<std::int32_t>(), 22);
    // One increment for each of the activations with n = 2, 1 and 0.
    EXPECT_EQ(calls->GetValue().As<std::int32_t>(), 3);
    // Outside a call, a frame variable reads as its type's default.
    EXPECT_EQ(keep->GetValue().As<std::int32_t>(), 0);
}

TEST(ScriptCalls, CallFunctionChecksTheArgumentsItStores) {
    Program p;
    // The parameter types differ on purpose: the second accepts an integer by widening, while the
    // first must refuse a double.
    Function add(p, "Add", TypeOf<std::int32_t>(), {{"a", TypeOf<std::int32_t>()}, {"b", TypeOf<float>()}});
    add.Body(Many(add.Return(Ref(add.Param(0)))));
    EXPECT_EQ(add.def->signature(), "int Add(int, float)");
    try {
        // Too few values is an error on this path, unlike CallFunctionAutoCast, which accepts a
        // short list.
        add({Any(std::int32_t{1})});
        FAIL();
    } catch (const RunTimeException& e) {
        EXPECT_EQ(e.errorMessage(), "When calling \"int Add(int, float)\": invalid arguments count, 1 used, 2 expected");
    }
    try {
        // The second value fits its parameter, so the error must name the first one; parameters
        // are counted from 0 in the message.
        add({Any(2.5), Any(1.0f)});
        FAIL();
    } catch (const RunTimeException& e) {
        EXPECT_EQ(e.errorMessage(),
                  "Error in Add at parameters 0: error QS: Can't convert from System.Double to System.Int32");
    }
    // The Int32 given for b is converted to float and accepted, and the body returns a, which is
    // 4.
    EXPECT_EQ(add({Any(std::int32_t{4}), Any(std::int32_t{1})}).As<std::int32_t>(), 4);
    // The compile-time check of a script call.
    try {
        // CallWith only builds a call node, so the exception comes from the check at construction
        // and the function body does not run.
        add.CallWith(Many(Int(1)));
        FAIL();
    } catch (const CompilationException& e) {
        EXPECT_EQ(e.errorMessage(), "Incorrect argument number for function Add, 2 required, 1 given");
    }
    try {
        // The same narrowing as in the direct call above, but reported as a compilation error,
        // with both types named.
        add.CallWith(Many(Const(Any(1.5)), Int(1)));
        FAIL();
    } catch (const CompilationException& e) {
        EXPECT_EQ(e.errorMessage(),
                  "Incorrect argument type for function Add: can't convert parameter 0 from 'System.Double' to "
                  "'System.Int32'");
    }
}

TEST(ScriptCalls, SetValueConvertsValueTypesAndRefusesNarrowing) {
    Program p;
    auto* f = p.Var<float>("f");
    auto* i = p.Var<std::int32_t>("i");
    // The stored value takes the variable's type, not that of the value assigned, hence the check
    // on Type() before it is read as a float.
    f->SetValue(Any(std::int32_t{3}));
    ASSERT_EQ(f->GetValue().Type(), TypeOf<float>());
    EXPECT_EQ(f->GetValue().As<float>(), 3.0f);
    try {
        // Assignment does not narrow implicitly, so 3.5 is refused and not shortened to an
        // integer.
        i->SetValue(Any(3.5));
        FAIL();
    } catch (const RunTimeException& e) {
        EXPECT_EQ(e.errorMessage(), "Can't convert from System.Double to System.Int32");
    }
    try {
        // A value type has no null state, so an empty Any is refused as well and is not turned
        // into zero.
        i->SetValue(Any());
        FAIL();
    } catch (const RunTimeException& e) {
        EXPECT_EQ(e.errorMessage(), "Can't convert from null to System.Int32");
    }
}

TEST(ScriptCalls, DelegateCallsLeaveMissingParametersAtTheirDefaults) {
    Program p;
    Function pair(p, "pair", TypeOf<std::int32_t>(), {{"a", TypeOf<std::int32_t>()}, {"b", TypeOf<std::int32_t>()}});
    // Computes a * 10 + b, so the digits of the result tell which parameter received which value:
    // 1 and 2 give 12, while swapped they would give 21.
    pair.Body(Many(pair.Return(Bin("+", Bin("*", Ref(pair.Param(0)), Int(10)), Ref(pair.Param(1))))));
    EXPECT_EQ(pair({Any(std::int32_t{1}), Any(std::int32_t{2})}).As<std::int32_t>(), 12);
    const std::vector<Any> one{Any(std::int32_t{3})};
    // Only a is supplied and b keeps the Int32 default of 0, so the result is 3 * 10 + 0 = 30.
    EXPECT_EQ(pair.def->CallFunctionAutoCast(one).As<std::int32_t>(), 30);
    const std::vector<Any> three(3, Any(std::int32_t{1}));
    // Missing values are tolerated, surplus ones are not: there is no third parameter to store the
    // last value in.
    EXPECT_THROW(pair.def->CallFunctionAutoCast(three), Base::IndexOutOfRangeException);
}

TEST(ScriptCalls, ScriptFunctionSubscribesToAStaticEventAndUnsubscribes) {
    Program p;
    // A top-level variable, so the count outlives the handler's own frame and can be read after
    // the event was raised.
    auto* count = p.Var<std::int32_t>("count");
    Function onChanged(p, "OnChanged", TypeOf<Framework::VoidType>(), {});
    onChanged.Body(Many(Set(count, Bin("+", Ref(count), Int(1)))));
    // Builds a new tree on each use, and only the operator differs. Both trees refer to the same
    // function definition, and Host removes handlers by reference, so the two delegate nodes have
    // to produce the same delegate object for "-=" to find what "+=" added.
    auto subscribe = [&](const char* op) {
        auto member = std::make_unique<QuorScript::PropertyReference>(TypeTerm(TypeOf<Host>()), Tok("Changed"), nullptr);
        return std::make_unique<QuorScript::EventAffectationExpression>(
            Tok(op), std::move(member), std::make_unique<QuorScript::DelegateReference>(Tok("OnChanged"), nullptr,
                                                                                          onChanged.def),
            nullptr);
    };
    // The list is static, so it is emptied before the size is checked; this also keeps Raise from
    // running handlers whose Program no longer exists.
    Host::handlers.clear();
    subscribe("+=")->Eval(nullptr);
    ASSERT_EQ(Host::handlers.size(), 1u);
    // The handler must arrive already converted to the event's delegate type, because Raise
    // unpacks it as std::function<void()>.
    EXPECT_EQ(Host::handlers[0].Type(), TypeOf<std::function<void()>>());
    Host::Raise();
    EXPECT_EQ(count->GetValue().As<std::int32_t>(), 1);
    subscribe("-=")->Eval(nullptr);
    EXPECT_TRUE(Host::handlers.empty());
}

TEST(ScriptCalls, MemberAccessReadsAndWritesThroughTheBoundProperty) {
    Program p;
    auto* host = p.Var<std::shared_ptr<Host>>("host");
    // Binding uses the declared type of the variable, so the reference can be built while host is
    // still null. The missing target is noticed when the property is read.
    QuorScript::PropertyReference label(Ref(host), Tok("Label", 5), nullptr);
    try {
        label.Eval(nullptr);
        FAIL();
    } catch (const RunTimeException& e) {
        EXPECT_STREQ(e.what(),
                     "Property QuorScript.VariableDefinition evaluated from System.String Label: line 5 error QS: "
                     "TargetException: Non-static field requires a target");
    }
    auto object = std::make_shared<Host>();
    host->SetValue(Any(object));
    // The setter acts on the object that the variable shares with the local pointer, so the new
    // name is visible in both.
    label.Affect(Any(std::string("renamed")));
    EXPECT_EQ(object->name, "renamed");
    EXPECT_EQ(label.Eval(nullptr).As<std::string>(), "renamed");
    try {
        // An unknown member is refused at construction, because the name is looked up in the
        // declared type and needs no evaluation.
        QuorScript::PropertyReference(Ref(host), Tok("Missing"), nullptr);
        FAIL();
    } catch (const CompilationException& e) {
        EXPECT_EQ(e.errorMessage(), "'ScriptTest.Host' does not contain a definition for 'Missing'");
    }
}

}  // namespace ScriptCallsTest
