/*
 * Checks programs whose text is an @ followed by a class name: their calls go to the static
 * methods of a reflected C++ class instead of parsed script. CompileNewScript makes such a program
 * even when the class is unknown, and problems then show up in the log. CallMethod and
 * TryCallMethod log an error and answer none or false, while a typed Exec still raises when the
 * result has another type. The fixture must register NativeCalc before a program names it.
 */
#include "framework/script/program/QuorScriptNativeProgram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "platform/base/Exception.h"
#include "tests/framework/script/program/ProgramFixture.h"

namespace QuorScriptNativeProgramTest {

using Framework::Any;
using Framework::TypeOf;
using QuorScript::QuorScriptBaseProgram;
using QuorScript::QuorScriptNativeProgram;

// The class behind the scripts. Half divides by 2.0f, so 3 gives 1.5, which shows whether a float
// result is converted. Fail always throws, to test how errors inside a method are handled.
struct NativeCalc {
    static std::int32_t Add(std::int32_t a, std::int32_t b) { return a + b; }
    static float Half(std::int32_t a) { return a / 2.0f; }
    static std::int32_t Fail(std::int32_t) { throw Base::InvalidOperationException("broken"); }
    static void Reflect(Framework::TypeBuilder<NativeCalc>& t) {
        t.Name("ProgramTest", "NativeCalc")
            .StaticMethod("Add", &NativeCalc::Add, {"a", "b"})
            .StaticMethod("Half", &NativeCalc::Half, {"a"})
            .StaticMethod("Fail", &NativeCalc::Fail, {"a"});
    }
};

class QuorScriptNativeProgramTest : public ProgramTests::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // SetUp runs before each test but the type registry is shared by the process, so a local
        // static limits the registration to one time.
        static bool once = [] {
            Framework::AddType<NativeCalc>(Framework::TypeRegistry::Instance().AddModule("NativeProgramTest"));
            // Called for their effect only: one function type for each signature in NativeCalc,
            // those of Add, Fail and Half in this order.
            TypeOf<std::function<std::int32_t(std::int32_t, std::int32_t)>>();
            TypeOf<std::function<std::int32_t(std::int32_t)>>();
            TypeOf<std::function<float(std::int32_t)>>();
            return true;
        }();
        (void)once;
    }
};

TEST_F(QuorScriptNativeProgramTest, AClassFoundNowhereIsLoggedOnceAndDefinesNothing) {
    auto p = QuorScriptBaseProgram::CompileNewScript(std::string("@NoSuchClass"));
    // An unknown class still yields a native program, not null.
    ASSERT_NE(dynamic_cast<QuorScriptNativeProgram*>(p.get()), nullptr);
    EXPECT_FALSE(p->IsMethodDefined("Add"));
    EXPECT_EQ(LoggedWith("Could not find native class NoSuchClass"), 1);
    // One entry in total, so asking IsMethodDefined did not log a second time.
    EXPECT_EQ(logger->entries.size(), 1u);
    // Every call through it fails and is logged; none raises.
    EXPECT_FALSE(p->CallMethod("Add", {}).HasValue());
    Any result;
    EXPECT_FALSE(p->TryCallMethod(result, "Add", {}));
    // One entry from CallMethod and one from TryCallMethod.
    EXPECT_EQ(LoggedWith("Calling NoSuchClass.Add with 0 parameters: ()"), 2);
}

TEST_F(QuorScriptNativeProgramTest, CallsGoToTheStaticMethodsOfTheClass) {
    auto p = QuorScriptBaseProgram::CompileNewScript(std::string("@nativecalc"));  // the name ignoring case
    // Shows the registered full name, not the text the script was given.
    EXPECT_EQ(p->ToString(), "ProgramTest.NativeCalc");
    EXPECT_TRUE(p->IsMethodDefined("Add"));
    EXPECT_FALSE(p->IsMethodDefined("Sub"));
    const std::vector<Any> args{Any(2), Any(40)};
    EXPECT_EQ(p->CallMethod("Add", args).As<std::int32_t>(), 42);
    Any result;
    EXPECT_TRUE(p->TryCallMethod(result, "Add", args));
    EXPECT_EQ(result.As<std::int32_t>(), 42);
    // Not a method: none without logging, then false.
    EXPECT_FALSE(p->CallMethod("Sub", args).HasValue());
    EXPECT_FALSE(p->TryCallMethod(result, "Sub", args));
    // Covers the successful calls above as well: they log nothing either.
    EXPECT_TRUE(logger->entries.empty());
    EXPECT_EQ(p->ExecWithDefaultResult<std::int32_t>("Sub", 9, args), 9);
    EXPECT_EQ(p->Exec<std::int32_t>("Sub", args), 0);
}

TEST_F(QuorScriptNativeProgramTest, ErrorsAreLoggedWithTheCallAndTypedCallsDoNotConvert) {
    auto p = QuorScriptBaseProgram::CompileNewScript(std::string("@ProgramTest.NativeCalc"));
    const std::vector<Any> three{Any(3)};
    EXPECT_FALSE(p->CallMethod("Fail", three).HasValue());
    Any result;
    EXPECT_FALSE(p->TryCallMethod(result, "Fail", three));
    // The log uses the short class name although the script gave the full one. CallMethod and
    // TryCallMethod add one entry each.
    EXPECT_EQ(LoggedWith("Calling NativeCalc.Fail with 1 parameters: (3(System.Int32))"), 2);
    EXPECT_EQ(LoggedWith("broken"), 2);
    // A wrong argument is logged too.
    EXPECT_FALSE(p->CallMethod("Add", three).HasValue());
    EXPECT_EQ(LoggedWith("Calling NativeCalc.Add with 1 parameters"), 1);
    // A float result is not converted to int.
    EXPECT_THROW(p->Exec<std::int32_t>("Half", three), Base::InvalidCastException);
    EXPECT_EQ(p->Exec<float>("Half", three), 1.5f);
    // None has no type to print, so it appears as plain null.
    EXPECT_EQ(QuorScriptNativeProgram::GetFormattedValueTypes(std::vector<Any>{Any(1), Any()}), "1(System.Int32), null");
}

}  // namespace QuorScriptNativeProgramTest
