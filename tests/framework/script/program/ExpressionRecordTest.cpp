// Typed expressions and the value records that hold a constant or a formula.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/program/BoolExpression.h"
#include "framework/script/program/FloatExpression.h"
#include "framework/script/program/IntExpression.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptExpression.h"
#include "framework/script/program/QuorScriptManager.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/program/StringExpression.h"
#include "framework/script/runtime/CompilationException.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "tests/framework/script/program/ProgramFixture.h"

namespace ExpressionRecordTest {

using Framework::Any;
using QuorScript::BoolExpression;
using QuorScript::CompilationException;
using QuorScript::FloatExpression;
using QuorScript::IntExpression;
using QuorScript::QuorScriptExpression;
using QuorScript::StringExpression;

// Host members the expressions read: a counter that moves on every read and a record handed to
// scripts.
struct ExpressionProbe {
    // Shared by all tests of the program, so a test that expects certain values sets it to 0
    // first.
    static inline std::int32_t reads = 0;
    static std::int32_t Next() { return ++reads; }
    // Hands out a record that holds a formula and not the number 2, so a script has to evaluate it
    // to get a value.
    static FloatExpression Speed() { return FloatExpression::Parse("=1 + 1"); }
    static void Reflect(Framework::TypeBuilder<ExpressionProbe>& t) {
        t.Name("ExpressionTest", "ExpressionProbe")
            .StaticMethod("Next", &ExpressionProbe::Next)
            .StaticMethod("Speed", &ExpressionProbe::Speed);
    }
};

// Records are parsed from text, where a leading "=" marks a formula and anything else is a
// constant of the record's type. The fixture registers the probe so that formulas and scripts can
// name it, and adds helpers for a foreign culture and for failure messages.
class ExpressionRecordTest : public ProgramTests::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        QuorScript::RegisterProgramModule();
        // The initializer of a function-local static runs once, while SetUp runs before each test,
        // so the probe is added to the registry a single time.
        static const bool registered = [] {
            Framework::AddType<ExpressionProbe>(Framework::TypeRegistry::Instance().AddModule("ExpressionTest"));
            return true;
        }();
        (void)registered;
    }

    // A culture that writes and reads "," decimals, as many devices do.
    static Base::Culture CommaCulture() {
        // Swaps the two separators of the invariant culture. A conversion that used the current
        // culture would then misread "1.5".
        Base::Culture::NumberFormat numbers;
        numbers.decimalSeparator = ",";
        numbers.groupSeparator = ".";
        return Base::Culture("de-DE", numbers, Base::Culture::DateTimeFormat());
    }

    template <class F>
    static std::string FailureOf(F f) {
        // Returns the message so that tests can compare it. Other exception types are not caught
        // and fail the test, and a call that does not throw gives a text that matches no expected
        // message.
        try {
            f();
        } catch (const Base::Exception& e) {
            return e.Message();
        }
        return "no failure";
    }
};

TEST_F(ExpressionRecordTest, AFormulaIsEvaluatedAsTheRecordsTypeAndPrintsBackAsItWasRead) {
    const FloatExpression two = FloatExpression::Parse("=2");
    ASSERT_NE(two.expression(), nullptr);
    // The constant part stays at zero: the 2 exists only in the compiled expression, so code that
    // needs the number must go through Value().
    EXPECT_EQ(two.explicitValue(), 0.0f);
    const Any value = Any(two.Value());
    EXPECT_EQ(value.Type(), Framework::TypeOf<float>());
    EXPECT_EQ(two.Value(), 2.0f);  // the int literal read as a float
    // Prints the formula with its "=" and not the result. Without the sign the text would be read
    // back as a constant.
    EXPECT_EQ(two.ToString(), "=2");
    EXPECT_EQ(FloatExpression::Parse(two.ToString()).Value(), 2.0f);

    EXPECT_EQ(IntExpression::Parse("=7 * 6").Value(), 42);
    EXPECT_EQ(StringExpression::Parse("=\"a\" + \"b\"").Value(), std::optional<std::string>("ab"));
    EXPECT_TRUE(BoolExpression::Parse("=1 < 2").Value());

    // A copy shares the compiled expression.
    const FloatExpression copy = two;
    EXPECT_EQ(copy.expression(), two.expression());
}

TEST_F(ExpressionRecordTest, ConstantsReadAndPrintTheSameWhateverTheDevicesLocale) {
    for (bool comma : {false, true}) {
        // Replaces the current culture until the end of this pass, so each case runs under both.
        Base::CurrentCultureScope scope(comma ? CommaCulture() : Base::Culture::Invariant());
        struct Case {
            const char* text;
            float value;
            const char* printed;
        };
        // The printed form may differ from the text that was read, as with "1e7" and the blanks
        // around -0.1. What has to hold is that it reads back to the same value.
        for (const Case& c : {Case{"1.5", 1.5f, "1.5"}, Case{" -0.1 ", -0.1f, "-0.1"}, Case{"100", 100.0f, "100"},
                              Case{"1e7", 1e7f, "1E+07"}}) {
            const FloatExpression record = FloatExpression::Parse(c.text);
            // A constant compiles nothing, and this null is how it differs from a formula.
            EXPECT_EQ(record.expression(), nullptr);
            EXPECT_EQ(record.Value(), c.value) << c.text << (comma ? " (comma culture)" : "");
            EXPECT_EQ(record.ToString(), c.printed) << c.text;
            EXPECT_EQ(FloatExpression::Parse(record.ToString()).Value(), c.value) << c.text;
        }
        // "," is the invariant group separator, on every device.
        EXPECT_EQ(FloatExpression::Parse("1,5").Value(), 15.0f);
    }
}

TEST_F(ExpressionRecordTest, PlainTextsReadByTheRulesOfTheirType) {
    EXPECT_TRUE(BoolExpression::Parse("TRUE").Value());
    EXPECT_FALSE(BoolExpression::Parse(" false ").Value());
    // The output is the standard spelling and not the text that was read.
    EXPECT_EQ(BoolExpression::Parse("TRUE").ToString(), "True");
    EXPECT_THROW(BoolExpression::Parse("yes"), Base::FormatException);
    EXPECT_THROW(BoolExpression::Parse(""), Base::FormatException);

    EXPECT_EQ(IntExpression::Parse(" -12 ").Value(), -12);
    EXPECT_EQ(IntExpression::Parse("-12").ToString(), "-12");
    // A fraction is a format error, not rounded. The number on the next line is well formed but
    // one past the 32-bit maximum, so it fails with a different exception type.
    EXPECT_THROW(IntExpression::Parse("1.5"), Base::FormatException);
    EXPECT_THROW(IntExpression::Parse("2147483648"), Base::OverflowException);

    EXPECT_EQ(StringExpression::Parse("plain text").Value(), std::optional<std::string>("plain text"));
    EXPECT_EQ(StringExpression::Parse("plain text").ToString(), "plain text");
    // A default record has no text at all, which is distinct from an empty one.
    EXPECT_EQ(StringExpression().Value(), std::nullopt);
}

TEST_F(ExpressionRecordTest, CompileFailuresNameWhatIsWrong) {
    EXPECT_EQ(FailureOf([] { QuorScriptExpression<std::int32_t> e("true"); }),
              "Expression does not convert from type Boolean to Int32");
    // The same failure through the record: Parse compiles the formula at once, so a wrong type is
    // reported here and not at the first read.
    EXPECT_EQ(FailureOf([] { IntExpression::Parse("=true"); }), "Expression does not convert from type Boolean to Int32");
    EXPECT_EQ(FailureOf([] { QuorScriptExpression<> e(""); }), "Expression is empty");
    try {
        IntExpression::Parse("=1 +");
        // Reached only if the incomplete formula was accepted.
        ADD_FAILURE() << "parsed";
    } catch (const CompilationException& e) {
        // Searches for the words inside the message, which may carry more than them.
        EXPECT_NE(e.Message().find("Unexpected EOF, expression expected"), std::string::npos) << e.Message();
    }
    // A lazy expression fails only when it is first evaluated, and again on every later try.
    QuorScriptExpression<float> lazy("1 +", true);
    // The constructor got past the incomplete text because the second argument puts compilation
    // off until now.
    EXPECT_THROW(lazy.Eval(), CompilationException);
    EXPECT_THROW(lazy.Eval(), CompilationException);
}

TEST_F(ExpressionRecordTest, AFormulaIsEvaluatedAnewOnEveryRead) {
    ExpressionProbe::reads = 0;
    const IntExpression counter = IntExpression::Parse("=ExpressionProbe.Next() * 10");
    EXPECT_EQ(counter.Value(), 10);
    // The second read moves the counter to 2, which gives 20. A cached result would still be 10.
    EXPECT_EQ(static_cast<std::int32_t>(counter), 20);  // the implicit conversion reads it too
    // The third read of the same counter. Without a type argument the result comes back as an Any
    // that keeps the expression's own type.
    QuorScriptExpression<> untyped("ExpressionProbe.Next()");
    EXPECT_EQ(untyped.Eval().As<std::int32_t>(), 3);
}

TEST_F(ExpressionRecordTest, ScriptsCastARecordToItsPlainValue) {
    // Speed returns a whole record, and the cast in the script evaluates its formula 1 + 1.
    QuorScript::QuorScriptProgram p("float Read() { return (float)ExpressionProbe.Speed(); }");
    EXPECT_EQ(p.Exec<float>("Read"), 2.0f);
}

TEST_F(ExpressionRecordTest, TheManagerRunsItsMasterProgramOnceAndRaisesTheReloadEvent) {
    QuorScript::QuorScriptManager* manager = QuorScript::QuorScriptManager::Instance();
    manager->RunMasterScript();  // none set: nothing happens
    ExpressionProbe::reads = 0;
    manager->SetMasterScript(std::make_shared<QuorScript::QuorScriptProgram>("ExpressionProbe.Next();"));
    manager->RunMasterScript();
    // The second run does nothing, so the counter stays at 1. The count was reset just before the
    // program was set.
    manager->RunMasterScript();
    EXPECT_EQ(ExpressionProbe::reads, 1);

    int reloaded = 0;
    // Kept in a variable because Remove needs the same handler that was added.
    Framework::Handler<> onReload = [&] { ++reloaded; };
    QuorScript::QuorScriptManager::AssemblyReloaded().Add(onReload);
    QuorScript::QuorScriptManager::TriggerAssemblyReload();
    // The event is static and outlives this test, while the handler refers to a local counter, so
    // it has to be removed before the test ends.
    QuorScript::QuorScriptManager::AssemblyReloaded().Remove(onReload);
    // Raised again after the removal, so the count of 1 proves both that the handler was called
    // and that it is gone.
    QuorScript::QuorScriptManager::TriggerAssemblyReload();
    EXPECT_EQ(reloaded, 1);
    // Compares addresses: the manager and the compiler give access to one and the same table, so a
    // change through either is seen by both.
    EXPECT_EQ(&QuorScript::QuorScriptManager::ResolvedTypes(), &QuorScript::QuorScriptCompiler::ResolvedTypes());
}

}  // namespace ExpressionRecordTest
