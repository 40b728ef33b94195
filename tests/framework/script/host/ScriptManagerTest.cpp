// The script records' manager and the support-snippet check.

#include "framework/script/host/ScriptManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/data/GameDataBroker.h"
#include "framework/script/host/CustomerSupportScriptChecker.h"
#include "framework/script/host/ScriptManagerModule.h"
#include "framework/script/runtime/CompilationException.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "tests/core/LogFixture.h"
#include "tests/core/TempFolder.h"

namespace ScriptManagerTest {

using Framework::Any;
using Framework::Data::ScriptData;
using QuorScript::Host::CustomerSupportScriptChecker;
using QuorScript::Host::ScriptManager;

// What record scripts report: each call's arguments.
struct RecordProbe {
    // Shared by the whole process, so SetUp clears it before a test runs. Each entry holds the two
    // arguments of one Seen call, `a` at index 0 and `b` at index 1.
    static inline std::vector<std::vector<Any>> calls;
    static void Seen(const Any& a, const Any& b) { calls.push_back({a, b}); }
    static void Reflect(Framework::TypeBuilder<RecordProbe>& t) {
        t.Name("ScriptManagerTest", "RecordProbe").StaticMethod("Seen", &RecordProbe::Seen, {"a", "b"});
    }
};

class ScriptManagerTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        logger = InitializeWithRecorder();
        QuorScript::Host::RegisterScriptManagerModule();
        // The registry is one per process while SetUp runs for each test, so a function-local
        // static adds the module and the probe type the first time alone. The returned bool exists
        // just to give the static something to hold.
        static const bool registered = [] {
            Framework::AddType<RecordProbe>(Framework::TypeRegistry::Instance().AddModule("ScriptManagerTest"));
            return true;
        }();
        (void)registered;
        RecordProbe::calls.clear();
        broker = Framework::Data::GameDataBroker::Instance();
        // The broker outlives a single test. It is told to quit here as well as in TearDown, so
        // that the new manager is registered with a broker that has ended its earlier round.
        broker->OnQuit();
        manager = std::make_shared<ScriptManager>();
        // From here on the static ScriptManager functions work on this manager; the tests call
        // them without passing it.
        broker->RegisterManager(manager, "");
    }
    // Undoes SetUp in reverse: the broker quits while the log of the test is still in place.
    void TearDown() override {
        broker->OnQuit();
        LogTest::TearDown();
    }

    // Replaces the manager's data by a list of records. A nullopt script stays distinct from an
    // empty one, so both kinds of textless record can be made. The list is handed over as an Any
    // around a shared pointer to the vector, the form in which UpdateData is given it here.
    void Records(std::vector<std::pair<std::string, std::optional<std::string>>> records) {
        auto list = std::make_shared<std::vector<std::shared_ptr<ScriptData>>>();
        for (auto& [id, script] : records) {
            auto record = std::make_shared<ScriptData>();
            record->ID = id;
            record->Script = script;
            list->push_back(record);
        }
        manager->UpdateData(Any(list));
    }
    // Counts messages, not occurrences: a message that holds the text twice adds 1. Plain messages
    // and exceptions are searched separately, so a text found in both lists counts once in each.
    int LoggedWith(const std::string& text) const {
        int n = 0;
        for (const std::string& m : logger->Messages()) n += m.find(text) != std::string::npos ? 1 : 0;
        for (const std::string& m : logger->exceptions) n += m.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    std::shared_ptr<LogTests::RecordingLogger> logger;
    Framework::Data::GameDataBroker* broker = nullptr;
    std::shared_ptr<ScriptManager> manager;
};

// Hands its own first argument back to the probe, which lets a test see what the manager put in
// front of the caller's arguments.
constexpr const char* kReport = "void runScript(object program, object a) { RecordProbe.Seen(program, a); }";

TEST_F(ScriptManagerTest, AMissingRecordOrAnEmptyTextRunsNothingAndLogsNothing) {
    Records({{"empty", std::string()}, {"none", std::nullopt}});
    EXPECT_EQ(ScriptManager::Instance(), manager.get());
    // Three ways to have nothing to run: no record under the id, a record with an empty text and a
    // record with no text. They must all behave alike, with int's empty value 0 where a result is
    // asked for.
    for (const char* id : {"missing", "empty", "none"}) {
        EXPECT_FALSE(ScriptManager::Exists(std::string(id))) << id;
        EXPECT_EQ(ScriptManager::GetProgram(std::string(id)), nullptr) << id;
        EXPECT_FALSE(ScriptManager::TryExecute(std::string(id))) << id;
        EXPECT_FALSE(ScriptManager::TryExecuteFunction(std::string(id), "runScript")) << id;
        EXPECT_EQ(ScriptManager::ExecuteWithResult<std::int32_t>(std::string(id)), 0) << id;
    }
    EXPECT_FALSE(ScriptManager::TryExecute(std::nullopt));
    EXPECT_TRUE(logger->entries.empty());
    EXPECT_TRUE(logger->exceptions.empty());
}

TEST_F(ScriptManagerTest, RecordsOfOneTextShareOneProgramWhichComesFirstInTheArguments) {
    Records({{"first", std::string(kReport)}, {"second", std::string(kReport)}});
    const ScriptManager::Program program = ScriptManager::GetProgram(std::string("first"));
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(ScriptManager::GetProgram(std::string("second")), program);
    EXPECT_TRUE(ScriptManager::Exists(std::string("second")));

    // One argument is passed although runScript takes two. The manager puts the program in front,
    // so the script sees (program, 7) and the probe holds the program at index 0 and 7 at index 1.
    const Any args[] = {Any(7)};
    EXPECT_TRUE(ScriptManager::TryExecute(std::string("second"), args));
    ASSERT_EQ(RecordProbe::calls.size(), 1u);
    EXPECT_EQ(RecordProbe::calls[0][0].AsShared<QuorScript::QuorScriptBaseProgram>(), program);
    EXPECT_EQ(RecordProbe::calls[0][1].As<std::int32_t>(), 7);

    const std::vector<Any> alone = ScriptManager::CreateArgsWithProgram(program, {});
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].AsShared<QuorScript::QuorScriptBaseProgram>(), program);
    // With no program to find for the empty text the answer is nullopt, not an empty list, so a
    // caller can tell "nothing to run" from "no arguments".
    EXPECT_EQ(ScriptManager::CreateArgsWithProgram(std::string_view(""), {}), std::nullopt);
}

TEST_F(ScriptManagerTest, ResultsAreTakenAsTheAskedTypeWithoutConversion) {
    Records({{"word", std::string("string runScript(object p) { return \"12\"; }")},
             {"number", std::string("int Count(object p, int a) { return a + 1; }")},
             {"nothing", std::string("void runScript(object p) { }")}});
    // The script returns the string "12". Asked for as an int it is not parsed to 12 but refused,
    // and the same record then gives its string when asked for one.
    EXPECT_THROW(ScriptManager::ExecuteWithResult<std::int32_t>(std::string("word")), Base::InvalidCastException);
    EXPECT_EQ(ScriptManager::ExecuteWithResult<std::string>(std::string("word")), "12");
    const Any args[] = {Any(4)};
    EXPECT_EQ(ScriptManager::ExecuteFunctionWithResult<std::int32_t>(std::string("number"), "Count", args), 5);
    // A void function yields no value, which becomes the type's empty value instead of a failed
    // cast.
    EXPECT_EQ(ScriptManager::ExecuteWithResult<std::int32_t>(std::string("nothing")), 0);
}

TEST_F(ScriptManagerTest, FailuresAreLoggedWithTheRecordIdAndPassedOn) {
    Records({{"broken", std::string("void runScript(object p) { int x = ; }")},
             {"throws", std::string("void runScript(object p) { int[] a = new int[1]; a[3] = 1; }")}});
    EXPECT_THROW(ScriptManager::Execute(std::string("broken")), QuorScript::CompilationException);
    EXPECT_EQ(LoggedWith("From script 'broken'"), 1);
    // A failed compilation is not remembered as done: the second run throws again and logs again,
    // taking the count from 1 to 2.
    EXPECT_THROW(ScriptManager::Execute(std::string("broken")), QuorScript::CompilationException);  // again
    EXPECT_EQ(LoggedWith("From script 'broken'"), 2);
    // The Try form returns false for a script that is absent, but a script that fails while
    // running (index 3 in an array of length 1) still throws to the caller.
    EXPECT_ANY_THROW(ScriptManager::TryExecute(std::string("throws")));
    EXPECT_EQ(LoggedWith("From script 'throws'"), 1);
}

class CustomerSupportScriptCheckerTest : public ScriptManagerTest {
protected:
    void SetUp() override {
        ScriptManagerTest::SetUp();
        // A folder of this process's own: test programs run side by side, and a name made of
        // the time's seed and the fixture's address can be another process's too.
        root = folder.Path();
        std::filesystem::create_directories(root / "app" / "Data");
        // The data path belongs to the process, not to the fixture, so the old value is kept here
        // for TearDown to put back.
        previousDataPath = Engine::Application::dataPath();
        Engine::Application::SetDataPath((root / "app" / "Data").string());
        // The settings are shared between tests too. Resetting them keeps a folder name set by one
        // test, such as "Nowhere", from reaching the next.
        CustomerSupportScriptChecker::Settings() = {};
    }
    void TearDown() override {
        Engine::Application::SetDataPath(previousDataPath);
        ScriptManagerTest::TearDown();
    }
    // Writes one file into the snippet folder, which lies beside `app` under the root, two levels
    // up from the data path. The local `folder` hides the member of that name. A failed ASSERT
    // leaves this helper alone; the calling test goes on.
    void Snippet(const std::string& name, const std::string& text) {
        const std::filesystem::path folder = root / "Tools/Toolkit/Misc/CustomerSupport/Snippets";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(Base::File::WriteAllText((folder / name).string(), text));
    }
    CoreTests::TempFolder folder;
    std::filesystem::path root;
    std::string previousDataPath;
};

TEST_F(CustomerSupportScriptCheckerTest, EachSnippetOfTheApplicationIsCompiledAndEachFailureNamesItsFile) {
    // The placeholders are no valid script as they stand. No failure is expected for this file, so
    // both occurrences have to be replaced before compiling.
    Snippet("CELLBLOCK_1_amount.txt", "int a = %AMOUNT% + %AMOUNT%;");
    Snippet("CELLBLOCK_2_broken.txt", "int b = ;");
    Snippet("CELLBLOCK_3_good.txt", "int c = 1;");
    // A second broken file after a good one shows that the check goes on past the first failure,
    // hence two messages in all.
    Snippet("CELLBLOCK_4_broken.txt", "int d = ;");
    // This text could not compile either, yet no message may name it: the file's name keeps it out
    // of the check.
    Snippet("OTHER_broken.txt", "not a script at all");
    const std::string folder = CustomerSupportScriptChecker::customerSupportScriptFolder();
    EXPECT_EQ(folder, std::filesystem::absolute(root / "Tools/Toolkit/Misc/CustomerSupport/Snippets").generic_string());
    CustomerSupportScriptChecker::CheckScripts();
    EXPECT_EQ(LoggedWith("scriptPath: "), 2);
    EXPECT_EQ(LoggedWith("scriptPath: " + folder + "/CELLBLOCK_2_broken.txt"), 1);
    EXPECT_EQ(LoggedWith("scriptPath: " + folder + "/CELLBLOCK_4_broken.txt"), 1);
    EXPECT_EQ(LoggedWith("OTHER"), 0);
}

TEST_F(CustomerSupportScriptCheckerTest, AMissingFolderIsLoggedAndEndsTheCheck) {
    CustomerSupportScriptChecker::Settings().snippetFolder = "Nowhere";
    CustomerSupportScriptChecker::CheckScripts();
    EXPECT_EQ(LoggedWith("Could not find a part of the path"), 1);
    // The missing folder is reported once, without an exception reaching the caller, and no
    // snippet is reported after it.
    EXPECT_EQ(LoggedWith("scriptPath: "), 0);
}

}  // namespace ScriptManagerTest
