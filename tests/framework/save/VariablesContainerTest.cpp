// The variables container: text variables with typed reads, prefix walks and a next-frame
// observer script.

#include "framework/save/VariablesContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/save/SaveModule.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/animation/UIElementRefresher.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exception.h"
#include "tests/core/UpdateLoopFixture.h"

namespace VariablesContainerTest {

using Framework::Any;
using Framework::Save::VariablesContainer;

// What observer scripts report.
struct ObserverProbe {
    // Static because the script calls static methods and has no instance to write to. It outlives
    // each test, so SetUp clears it.
    static inline std::vector<std::string> seen;
    // An empty value is recorded as "none", so a run without an observed value still leaves a
    // trace and isn't mistaken for no run.
    static void Seen(const Any& observed) { seen.push_back(observed.HasValue() ? observed.ToString() : "none"); }
    // The message is what the failing-observer test looks for in the log; change both together.
    static void Fail() { throw Base::InvalidOperationException("observer broke"); }
    static void Reflect(Framework::TypeBuilder<ObserverProbe>& t) {
        t.Name("VariablesTest", "ObserverProbe")
            .StaticMethod("Seen", &ObserverProbe::Seen, {"observed"})
            .StaticMethod("Fail", &ObserverProbe::Fail);
    }
};

// The script's parameter receives the second argument of Bind, so each run adds that value's text
// to `seen`.
constexpr const char* kObserver = "void runScript(object observed) { ObserverProbe.Seen(observed); }";

class VariablesContainerTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Framework::Save::RegisterSaveModule();
        QuorScript::RegisterProgramModule();
        // The module and its type stay registered for the process, so they are added once although
        // SetUp runs before each test.
        static const bool registered = [] {
            Framework::AddType<ObserverProbe>(Framework::TypeRegistry::Instance().AddModule("VariablesTest"));
            return true;
        }();
        (void)registered;
        ObserverProbe::seen.clear();
        container = std::make_shared<VariablesContainer>();
    }
    std::shared_ptr<VariablesContainer> container;
};

TEST_F(VariablesContainerTest, ChangesInOneFrameRunTheObserverOnceInTheNextWithTheObservedValue) {
    container->Bind(std::string(kObserver), Any(std::string("panel")), nullptr);
    container->Set("a", Any(1));
    container->Set("b", Any(std::string("x")));
    container->Set("a", Any(2));
    // Set only marks the observer for a later frame; three changes have been made and nothing has
    // run yet.
    EXPECT_TRUE(ObserverProbe::seen.empty());
    Frames(2);
    EXPECT_EQ(ObserverProbe::seen, (std::vector<std::string>{"panel"}));
    EXPECT_FALSE(container->observerIsDirty());

    // Clear and the prefix removal run no observer; an observed value without script none.
    container->Clear();
    container->Set("c", Any(3));
    container->ClearWithPrefix("c");
    Frames(2);
    // The count went from 1 to 2, and the one new run belongs to the Set of "c"; Clear and
    // ClearWithPrefix added none.
    EXPECT_EQ(ObserverProbe::seen.size(), 2u);
    // Binding again replaces the earlier script. With no script the observed value alone triggers
    // nothing, so the count stays at 2 after the next Set.
    container->Bind(std::nullopt, Any(std::string("panel")), nullptr);
    container->Set("d", Any(4));
    Frames(2);
    EXPECT_EQ(ObserverProbe::seen.size(), 2u);
}

TEST_F(VariablesContainerTest, AFailingObserverIsLoggedAndDoesNotBlockTheNextRun) {
    container->Bind(std::string("void runScript(object o) { ObserverProbe.Fail(); }"), Any(1), nullptr);
    container->Set("a", Any(1));
    Frames(2);
    EXPECT_EQ(LoggedWith("observer broke"), 1);
    // The mark is cleared although the script threw. The binding and Set that follow then run as
    // usual, so one broken script doesn't stop later ones.
    EXPECT_FALSE(container->observerIsDirty());
    container->Bind(std::string(kObserver), Any(std::string("again")), nullptr);
    container->Set("a", Any(2));
    Frames(2);
    EXPECT_EQ(ObserverProbe::seen, (std::vector<std::string>{"again"}));
}

TEST_F(VariablesContainerTest, AContainerGoneBeforeTheNextFrameRunsNoObserver) {
    container->Bind(std::string(kObserver), Any(1), nullptr);
    container->Set("a", Any(1));
    // Drops the fixture's reference while a run is still pending. The frames that follow must
    // neither run the script nor touch the destroyed container.
    container.reset();
    Frames(2);
    EXPECT_TRUE(ObserverProbe::seen.empty());
}

TEST_F(VariablesContainerTest, ABoundRefresherIsAskedAfterEverySet) {
    auto refresher = std::make_shared<Framework::UI::UIElementRefresher>();
    // The refresher works without a script or observed value: Set marks it dirty at once, and the
    // following frames clear the mark. Clear doesn't ask for a refresh, so the mark stays off.
    container->Bind(std::nullopt, Any(), refresher);
    container->Set("a", Any(1));
    EXPECT_TRUE(refresher->offerBlockIsDirty());
    Frames(2);
    EXPECT_FALSE(refresher->offerBlockIsDirty());
    container->Clear();
    EXPECT_FALSE(refresher->offerBlockIsDirty());
}

TEST_F(VariablesContainerTest, PrefixWalksGoFromTheLastNameToTheFirst) {
    for (const char* name : {"a_1", "b_1", "a_2"}) container->Set(name, Any(std::string("v")));
    // The order is that of insertion, reversed, and not alphabetical: the empty prefix matches
    // every name and gives a_2, b_1, a_1, where sorting backwards would put b_1 first.
    EXPECT_EQ(container->GetVariablesNameWithPrefix("a_"), (std::vector<std::string>{"a_2", "a_1"}));
    EXPECT_EQ(container->GetVariablesNameWithPrefix(""), (std::vector<std::string>{"a_2", "b_1", "a_1"}));
    int changes = 0;
    Framework::Handler<Framework::Save::SaveOperationType, const Any&> count = [&](auto, const Any&) { ++changes; };
    // Added after the three variables were set, so the handler counts only what the removal
    // reports.
    container->Changed().Add(count);
    container->ClearWithPrefix("a_");
    EXPECT_GE(changes, 2);  // one report (at least) per removed variable
    EXPECT_EQ(container->GetVariablesNameWithPrefix(""), (std::vector<std::string>{"b_1"}));
}

TEST_F(VariablesContainerTest, NumbersAreStoredAsTextsThatReadBackExactly) {
    EXPECT_EQ(container->Get("missing"), std::nullopt);
    // Typed reads of a missing name give the type's default and don't throw; only the plain Get
    // tells missing from stored.
    EXPECT_EQ(container->GetInt("missing"), 0);
    EXPECT_EQ(container->GetFloat("missing"), 0.0f);
    EXPECT_EQ(container->GetDateTime("missing"), Base::DateTime());

    // A missing counter starts from 0. The return value is the new number, and the same number is
    // stored as text.
    EXPECT_EQ(container->IncrementInt("count", 1), 1);
    EXPECT_EQ(container->IncrementInt("count", 1), 2);
    EXPECT_EQ(container->Get("count"), std::optional<std::string>("2"));
    container->Set("negative", Any(-7));
    EXPECT_EQ(container->Get("negative"), std::optional<std::string>("-7"));
    container->Set("flag", Any(true));
    EXPECT_EQ(container->Get("flag"), std::optional<std::string>("True"));
    EXPECT_TRUE(container->GetCast<bool>("flag"));

    // Above ten million every unit counts.
    container->Set("big", Any(10000000.0f));
    // A float holds every whole number up to 16,777,216, so 10000001 is exact. Text cut to seven
    // significant digits would round it back to 10000000 and lose the increment.
    EXPECT_EQ(container->IncrementFloat("big", 1.0f), 10000001.0f);
    EXPECT_EQ(container->Get("big"), std::optional<std::string>("10000001"));
    EXPECT_EQ(container->GetFloat("big"), 10000001.0f);
    container->Set("fraction", Any(0.1f));
    // The shortest text that reads back to the same float is stored, not the longer decimal
    // expansion of its binary value.
    EXPECT_EQ(container->Get("fraction"), std::optional<std::string>("0.1"));

    // Texts stored by earlier versions still read.
    struct Case {
        const char* text;
        float asFloat;
        std::int32_t asInt;
    };
    // The integer read takes surrounding spaces and a sign but no exponent, so "1.234568E+07" is 0
    // as an integer while the float read accepts it. 2147483648 is one above the largest 32-bit
    // integer and gives 0 instead of wrapping to a negative number.
    for (const Case& c : {Case{"1.234568E+07", 12345680.0f, 0}, Case{" 42 ", 42.0f, 42}, Case{"-3", -3.0f, -3},
                          Case{"letters", 0.0f, 0}, Case{"2147483648", 2147483648.0f, 0}}) {
        container->Set("old", Any(std::string(c.text)));
        EXPECT_EQ(container->GetFloat("old"), c.asFloat) << c.text;
        EXPECT_EQ(container->GetInt("old"), c.asInt) << c.text;
        EXPECT_EQ(container->GetCast<std::int32_t>("old"), c.asInt) << c.text;
    }
    container->Set("five", Any(5));
    EXPECT_EQ(container->GetCast<std::int32_t>("five"), 5);
    EXPECT_EQ(container->GetCast<std::string>("five"), "5");
}

TEST_F(VariablesContainerTest, DatesReadBackInTheFormTheyWereStoredIn) {
    // The 250 milliseconds matter: a stored form that stops at whole seconds would not compare
    // equal.
    const Base::DateTime when(2026, 12, 28, 10, 59, 18, 250);
    container->Set("when", Any(when));
    EXPECT_EQ(container->GetDateTime("when"), when);
    EXPECT_EQ(container->GetCast<Base::DateTime>("when"), when);
    const Base::DateTime utc(2026, 1, 2, 3, 4, 5, 0, Base::DateTimeKind::Utc);
    container->Set("utc", Any(utc));
    EXPECT_EQ(container->GetDateTime("utc"), utc);

    // Older texts put the month first and may use a 12-hour clock, so 10:59:18 PM becomes
    // 22:59:18.
    container->Set("old", Any(std::string("12/28/2026 10:59:18 PM")));
    EXPECT_EQ(container->GetDateTime("old"), Base::DateTime(2026, 12, 28, 22, 59, 18));
    // This date would be valid either way round; the expected value settles it as January 2, not
    // February 1. Without AM or PM the hour is taken as it stands.
    container->Set("old", Any(std::string("1/2/2026 03:04:05")));
    EXPECT_EQ(container->GetDateTime("old"), Base::DateTime(2026, 1, 2, 3, 4, 5));
    // There is no month 13, so the read falls back to the default date, as for a missing name, and
    // doesn't throw.
    container->Set("old", Any(std::string("13/45/2026 10:00:00")));
    EXPECT_EQ(container->GetDateTime("old"), Base::DateTime());
}

TEST_F(VariablesContainerTest, AnAbsentValueIsRefusedBeforeAnythingIsStored) {
    // An observer is bound so that the refused Set could mark it. The checks below show that the
    // value is rejected first: no variable is created and no run is scheduled.
    container->Bind(std::string(kObserver), Any(1), nullptr);
    EXPECT_THROW(container->Set("a", Any()), Base::ArgumentNullException);
    EXPECT_EQ(container->Get("a"), std::nullopt);
    EXPECT_FALSE(container->observerIsDirty());
}

}  // namespace VariablesContainerTest
