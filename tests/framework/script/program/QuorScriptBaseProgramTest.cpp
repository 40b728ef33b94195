/*
 * Checks what a script program offers its host: finding a function by signature, calling by name,
 * binding the events of an element type to functions, and casting results. The tests of lookup,
 * calls and binding run on a program built by MakeProgram, so no script text is parsed there. The
 * events lookup and the binding map are static and shared between programs. A test must therefore
 * set the lookup before RegisterScript and unregister its program at the end, while the fixture
 * clears the lookup. TryCallMethod reaches a function only after registration, whereas CallMethod
 * works at once.
 */
#include "framework/script/program/QuorScriptBaseProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/RunTimeException.h"
#include "platform/base/Exception.h"
#include "tests/framework/script/program/ProgramFixture.h"

namespace QuorScriptBaseProgramTest {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using ProgramTests::HandBuiltProgram;
using QuorScript::QuorScriptBaseProgram;
using QuorScript::QuorScriptCompiler;
using QuorScript::QuorScriptProgram;
using namespace ScriptTree;

// Parameter type of Touch. An event that passes a derived type must still fit a function declared
// with this one.
struct Shape {
    virtual ~Shape() = default;
    static void Reflect(Framework::TypeBuilder<Shape>& t) { t.Name("ProgramTest", "Shape").Constructor<>(); }
};
// Base<Shape>() declares the inheritance to the type system; the Touch binding and the cast to
// Shape further down rely on it.
struct Circle : Shape {
    static void Reflect(Framework::TypeBuilder<Circle>& t) {
        t.Name("ProgramTest", "Circle").Base<Shape>().Constructor<>();
    }
};

class QuorScriptBaseProgramTest : public ProgramTests::ProgramTest {
protected:
    // The lookup is static and would outlive the test, so the next test would see these events if
    // it were not cleared here.
    void TearDown() override {
        QuorScriptBaseProgram::SetElementEventsLookup(nullptr);
        ProgramTest::TearDown();
    }
    // A program with: int Twice(int x) { return x * 2; }, void Touch(Shape b) { touched++; }
    // and the top-level int touched.
    std::shared_ptr<HandBuiltProgram> MakeProgram() {
        auto p = std::make_shared<HandBuiltProgram>();
        touched = p->tree.Var<int>("touched");
        Function& twice = p->Add("Twice", TypeOf<int>(), {{"x", TypeOf<int>()}});
        // The body comes after Add because it refers to the function's own parameter and return.
        twice.Body(Many(twice.Return(Bin("*", Ref(twice.Param(0)), Const(2)))));
        Function& touch = p->Add("Touch", TypeOf<Framework::VoidType>(), {{"b", TypeOf<Shape>()}});
        touch.Body(Many(Set(touched, Bin("+", Ref(touched), Const(1)))));
        return p;
    }
    // Set by MakeProgram to the variable of the program built last, null before that. Read it only
    // while that program lives, since the variable is declared in its tree.
    QuorScript::VariableDefinition* touched = nullptr;
};

TEST_F(QuorScriptBaseProgramTest, GetFunctionMatchesTheSignature) {
    auto p = MakeProgram();
    const TypeInfo* i = TypeOf<int>();
    const TypeInfo* f = TypeOf<float>();
    const TypeInfo* v = QuorScriptCompiler::VoidType();
    // `types` are the types a caller offers, not the declared ones. A null `returns` leaves the
    // return type unchecked, so Twice with {int} is found both with null and with int.
    struct Case {
        const char* name;
        std::vector<const TypeInfo*> types;
        const TypeInfo* returns;
        bool found;
    };
    const Case cases[] = {
        {"Twice", {i}, nullptr, true},
        {"Twice", {i}, i, true},
        {"Twice", {i}, v, false},          // a return type must be the declared one
        {"Twice", {f}, nullptr, false},    // a parameter must accept the given type
        {"Twice", {}, nullptr, false},     // the count must match
        {"Twice", {i, i}, nullptr, false},
        {"Touch", {TypeOf<Shape>()}, v, true},
        {"Touch", {TypeOf<Shape>()}, i, false},  // int on a void function
        {"Missing", {i}, nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p->GetFunction(c.name, c.types, nullptr, c.returns) != nullptr, c.found) << c.name;
    }
    // With the last argument true the parameter names decide and the types do not: float with the
    // name x finds Twice(int x), while the fitting int with the name y finds nothing.
    const std::vector<std::string> good{"x"}, bad{"y"}, two{"x", "y"};
    EXPECT_NE(p->GetFunction("Twice", std::vector<const TypeInfo*>{f}, &good, nullptr, true), nullptr);
    EXPECT_EQ(p->GetFunction("Twice", std::vector<const TypeInfo*>{i}, &bad, nullptr, true), nullptr);
    // A try block instead of EXPECT_THROW, because the message and the parameter name are checked
    // as well.
    try {
        p->GetFunction("Twice", std::vector<const TypeInfo*>{i}, nullptr, nullptr, true);
        ADD_FAILURE() << "no names accepted";
    } catch (const Base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Failed to compare by name only, no array of names provided");
        EXPECT_EQ(e.ParamName(), "paramNames");
    }
    // Two names for one type is a mistake of the caller, so it raises instead of answering null
    // like a plain mismatch.
    EXPECT_THROW(p->GetFunction("Twice", std::vector<const TypeInfo*>{i}, &two, nullptr, true), Base::ArgumentException);
}

TEST_F(QuorScriptBaseProgramTest, TryCallMethodAnswersFalseUntilRegisteredWhileCallMethodCalls) {
    auto p = MakeProgram();
    const std::vector<Any> args{Any(21)};
    // Starts with a value, so the check after the call proves that a failed TryCallMethod clears
    // the result.
    Any result(5);
    EXPECT_FALSE(p->TryCallMethod(result, "Twice", args));
    EXPECT_FALSE(result.HasValue());
    // Needs no registration: Twice is found in the top scope and 21 * 2 gives 42.
    EXPECT_EQ(p->CallMethod("Twice", args).As<int>(), 42);
    EXPECT_TRUE(p->IsMethodDefined("Twice"));
    // An unknown name gives none, not an exception; only errors of a function that was found are
    // raised.
    EXPECT_FALSE(p->CallMethod("Missing", args).HasValue());
    // The typed forms: conversion of the result, the type's default or the given default.
    EXPECT_EQ(p->Exec<float>("Twice", args), 42.0f);
    EXPECT_EQ(p->Exec<int>("Missing", args), 0);
    EXPECT_EQ(p->ExecWithDefaultResult<int>("Missing", 7, args), 7);
    // Errors of CallMethod reach the caller (the argument count is checked).
    EXPECT_THROW(p->CallMethod("Twice", {}), QuorScript::RunTimeException);
}

TEST_F(QuorScriptBaseProgramTest, RegisterScriptBindsEventsToFittingFunctions) {
    QuorScriptBaseProgram::SetElementEventsLookup(
        [](const TypeInfo* type) -> std::optional<std::vector<QuorScriptBaseProgram::ElementEvent>> {
            // An absent list makes RegisterScript throw. An empty list would be accepted and bind
            // nothing.
            if (type != TypeOf<Circle>()) return std::nullopt;
            return std::vector<QuorScriptBaseProgram::ElementEvent>{
                {"Touch", "Touch", {TypeOf<Circle>()}},  // Shape accepts Circle
                {"Twice", "Twice", {TypeOf<float>()}},    // int does not accept float
                {"OnInit", "OnInit", {TypeOf<Circle>()}},
            };
        });
    // Watches the program's lifetime without extending it, to show who still owns it after the
    // inner scope.
    std::weak_ptr<HandBuiltProgram> weak;
    {
        auto p = MakeProgram();
        weak = p;
        try {
            p->RegisterScript(TypeOf<Shape>());
            ADD_FAILURE() << "a type without events was accepted";
        } catch (const Base::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Failed to find events descriptions for type ProgramTest.Shape");
            EXPECT_EQ(e.ParamName(), "elementType");
        }
        p->RegisterScript(TypeOf<Circle>());
        // Each of the three events gets an entry, and one without a fitting function holds null.
        // OnInit is null because the program has no such function.
        const auto& binding = QuorScriptBaseProgram::ScriptBindingMap().at(p.get());
        EXPECT_NE(binding.at("Touch"), nullptr);
        EXPECT_EQ(binding.at("Twice"), nullptr);
        EXPECT_EQ(binding.at("OnInit"), nullptr);

        Any result;
        // None is accepted for the Shape parameter. Touch returns nothing, so true means that the
        // call ran, not that there is a result.
        EXPECT_TRUE(p->TryCallMethod(result, "Touch", std::vector<Any>{Any()}));
        EXPECT_EQ(touched->GetValue().As<int>(), 1);
        // A bound none decides: the top-level Twice is not looked at.
        EXPECT_FALSE(p->TryCallMethod(result, "Twice", std::vector<Any>{Any(1)}));
        EXPECT_FALSE(p->IsMethodDefined("OnInit"));
        // Twice counts as defined although its binding is null, so a true answer here does not
        // promise that TryCallMethod will run it.
        EXPECT_TRUE(p->IsMethodDefined("Twice"));
        // A name the binding does not hold goes to the top scope; an error there is logged.
        EXPECT_FALSE(p->TryCallMethod(result, "Touch2", {}));
    }
    // The binding map keeps the registered program alive until it is unregistered.
    auto p = weak.lock();
    // The local pointer of the inner scope is gone, so only the map can have kept the program. The
    // assertion stops the test before a null pointer is used.
    ASSERT_NE(p, nullptr);
    p->UnregisterScript();
    EXPECT_EQ(QuorScriptBaseProgram::ScriptBindingMap().count(p.get()), 0u);
    // Drops the last local owner; the weak pointer expires only if UnregisterScript released the
    // map's reference too.
    p.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(QuorScriptBaseProgramTest, TryCallMethodLogsAnErrorOfTheCall) {
    // With an empty event list registration succeeds and the binding holds no names, so the calls
    // below go to the top scope.
    QuorScriptBaseProgram::SetElementEventsLookup(
        [](const TypeInfo*) { return std::optional(std::vector<QuorScriptBaseProgram::ElementEvent>{}); });
    auto p = MakeProgram();
    p->RegisterScript(TypeOf<Circle>());
    Any result;
    // The same missing argument that makes CallMethod throw is caught here, logged once and
    // answered with false.
    EXPECT_FALSE(p->TryCallMethod(result, "Twice", {}));
    EXPECT_EQ(LoggedWith("invalid arguments count"), 1);
    EXPECT_TRUE(p->TryCallMethod(result, "Twice", std::vector<Any>{Any(4)}));
    EXPECT_EQ(result.As<int>(), 8);
    // Without this the static map would keep the program alive after the test.
    p->UnregisterScript();
}

TEST_F(QuorScriptBaseProgramTest, EnsureCastResultConvertsGeneralValuesThenChecksTheType) {
    struct Case {
        Any value;
        const TypeInfo* type;
        Any expected;  // absent with `fails` or for none
        bool fails;
    };
    auto derived = std::make_shared<Circle>();
    // Numbers and text convert both ways. None passes for string but not for int, and a bool has
    // no way to become a Shape.
    const Case cases[] = {
        {Any(2.0f), TypeOf<int>(), Any(2), false},
        {Any(std::string("12")), TypeOf<int>(), Any(12), false},
        {Any(7), TypeOf<std::string>(), Any(std::string("7")), false},
        {Any(), TypeOf<int>(), Any(), true},  // none cannot become a value type
        {Any(), TypeOf<std::string>(), Any(), false},
        {Any(true), TypeOf<Shape>(), Any(), true},
    };
    for (const Case& c : cases) {
        if (c.fails) {
            EXPECT_THROW(QuorScriptBaseProgram::EnsureCastResult(c.value, c.type), Base::InvalidCastException)
                << c.type->FullName();
            continue;
        }
        const Any out = QuorScriptBaseProgram::EnsureCastResult(c.value, c.type);
        EXPECT_TRUE(out.Equals(c.expected)) << c.type->FullName() << " " << out.ToString();
    }
    // Text that is no number fails while being parsed, so the error is a FormatException and not
    // the InvalidCastException of the table.
    EXPECT_THROW(QuorScriptBaseProgram::EnsureCastResult(Any(std::string("x")), TypeOf<int>()), Base::FormatException);
    // The cast to a base type must hand back the same object, not a copy, hence the comparison of
    // pointers.
    const Any instance = Any::Shared(derived);
    EXPECT_EQ(QuorScriptBaseProgram::EnsureCastResult(instance, TypeOf<Shape>()).TryGet<Shape>(), derived.get());
}

// Both an absent and an empty text give a null program, so callers must check the pointer before
// use.
TEST_F(QuorScriptBaseProgramTest, CompileNewScriptOfNoTextGivesNone) {
    EXPECT_EQ(QuorScriptBaseProgram::CompileNewScript(std::nullopt), nullptr);
    EXPECT_EQ(QuorScriptBaseProgram::CompileNewScript(std::string()), nullptr);
}

// Constructed directly, an empty text does give a program, and calls by name answer none or the
// default without raising.
TEST_F(QuorScriptBaseProgramTest, AnEmptyProgramDefinesNothing) {
    QuorScriptProgram p("");
    EXPECT_EQ(p.ToString(), "Released script");
    EXPECT_FALSE(p.IsMethodDefined("runScript"));
    EXPECT_FALSE(p.CallMethod("runScript", {}).HasValue());
    EXPECT_EQ(p.Exec<int>("runScript"), 0);
    EXPECT_EQ(p.ExecWithDefaultResult<std::string>("runScript", "none"), "none");
    p.Exec();
    std::string text;
    p.Export(text);
    EXPECT_EQ(text, "");
}

// The second constructor argument puts compilation off, so expr() stays null until Exec has run.
TEST_F(QuorScriptBaseProgramTest, ALazyProgramCompilesOnItsFirstRun) {
    QuorScriptProgram p("", true);
    EXPECT_EQ(p.expr(), nullptr);
    p.Exec();
    EXPECT_NE(p.expr(), nullptr);
}

}  // namespace QuorScriptBaseProgramTest
