// The script editor's debug-window state and the cloud debug functions it works on.

#include "framework/diagnostics/debug/ScriptExecGUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/diagnostics/debug/CloudDebugFunction.h"
#include "framework/diagnostics/debug/CloudDebugFunctionManager.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "tests/core/LogFixture.h"

namespace ScriptExecGUITest {

using Framework::Diagnostics::CloudDebugFunction;
using Framework::Diagnostics::CloudDebugFunctionManager;
using Framework::Diagnostics::ScriptExecGUI;
using Framework::QuorWin::QRWContainerModel;
using Framework::QuorWin::QRWWindowManager;
using Framework::UI::UIManager;

// Each test starts with a recording logger, a window manager laid out at 1000 by 600 and no stored
// functions. No window is registered here, so a test that expects a screen must call
// RegisterWindow before showing it.
class ScriptExecGUITest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        logger = InitializeWithRecorder();
        Framework::Diagnostics::RegisterDiagnosticsModule();
        QuorScript::RegisterProgramModule();
        Framework::QuorWin::DefaultElementTemplates::Register();
        Framework::QuorWin::PrefabCacheManager::Initialize("");
        // The instance has to exist before the next line can set its layout size.
        QRWWindowManager::Instantiate();
        QRWWindowManager::Instance()->SetLayoutSize({1000, 600});
        // The function list is reached through a static accessor and is not tied to the fixture,
        // so it is emptied here and again in TearDown; entries left over would change which
        // function an id finds.
        CloudDebugFunctionManager::functions().clear();
    }
    void TearDown() override {
        CloudDebugFunctionManager::functions().clear();
        QRWWindowManager::Release();
        LogTest::TearDown();
    }
    // The id given here is the key that AddScreen and the GUI's own screen are later matched by.
    // The model is as large as the layout set in SetUp.
    static void RegisterWindow(const std::string& id) {
        auto model = std::make_shared<QRWContainerModel>();
        model->Id = id, model->Width = 1000, model->Height = 600;
        QRWWindowManager::Instance()->RegisterWindow({model}, "Test.protoqrw");
    }
    // Puts the function at the end of the manager's list and returns the same shared object, so a
    // test can tell by pointer whether it got the stored function or a copy. Ids are not checked
    // for duplicates.
    static std::shared_ptr<CloudDebugFunction> Stored(const std::string& id, const std::string& path,
                                                      const std::string& code) {
        auto function = std::make_shared<CloudDebugFunction>();
        function->profileId = id, function->path = path, function->codeText = code;
        CloudDebugFunctionManager::functions().push_back(function);
        return function;
    }
    // Set in SetUp; the loading test reads its messages to count compile errors.
    std::shared_ptr<LogTests::RecordingLogger> logger;
};

TEST_F(ScriptExecGUITest, ShowWithTheEmptyTextStartsANewFunctionFromTheTemplateOnTheBlackScreen) {
    RegisterWindow("Debug-EmptyBlackScreen");
    RegisterWindow("Other");
    UIManager* ui = UIManager::Instance();
    auto below = ui->AddScreen("Other", 1000);
    // Stops the test here on null, since below is dereferenced further down.
    ASSERT_NE(below, nullptr);

    // An empty string is a value, unlike std::nullopt: it asks for a new function, while nullopt
    // leaves the current one in place.
    ScriptExecGUI::Show(std::string(""));
    ScriptExecGUI* gui = ScriptExecGUI::Instance();
    EXPECT_EQ(gui->gameObject()->name(), "GlobalInspectorGUI");
    EXPECT_TRUE(gui->visible());
    EXPECT_EQ(gui->cloudFunction()->codeText,
              std::optional<std::string>("//object GetCurrentValue() { return someValue; }\n"
                                         "//void Process(CloudDebugFunction this) {}\n"));
    // The first template line has 48 characters and the second 42, each plus one newline: 49 + 43
    // = 92.
    EXPECT_EQ(gui->cloudFunction()->codeText->size(), 92u);
    EXPECT_EQ(gui->scriptResult(), "");
    ASSERT_NE(gui->currentScreen(), nullptr);
    EXPECT_EQ(gui->currentScreen()->Id(), std::optional<std::string>("Debug-EmptyBlackScreen"));
    EXPECT_EQ(ui->GetTopScreen(1000), gui->currentScreen());
    EXPECT_FALSE(below->Visible());  // switched away from, still on the stack
    // The two are "Other" and the black screen placed over it.
    EXPECT_EQ(ui->stackWindows().size(), 2u);

    // None keeps the function being edited; an id takes a copy of the stored one's code.
    const auto edited = gui->cloudFunction();
    ScriptExecGUI::Show(std::nullopt);
    EXPECT_EQ(gui->cloudFunction(), edited);
    auto stored = Stored("f1", "Tools/Spawn", "int x = 1;");
    ScriptExecGUI::Show(std::string("f1"));
    // The pointers differ while the code is equal, so edits in the GUI do not reach the stored
    // function until something writes them back.
    EXPECT_NE(gui->cloudFunction(), stored);
    EXPECT_EQ(gui->cloudFunction()->codeText, stored->codeText);
    // The copy's own path stays empty; the stored path is kept by the GUI and read through
    // functionPath().
    EXPECT_EQ(gui->cloudFunction()->path, std::optional<std::string>(""));
    EXPECT_EQ(gui->functionPath(), std::optional<std::string>("Tools/Spawn"));
    // An id that is neither empty nor stored throws, whereas GetFunction returns null for one it
    // cannot find.
    EXPECT_THROW(ScriptExecGUI::Show(std::string("unknown")), Base::ArgumentException);

    // The path again goes to the GUI, and the code returns to the 92-character template, replacing
    // the text copied from "f1".
    ScriptExecGUI::CreateNewFunction(std::string("Tools/New"));
    EXPECT_EQ(gui->functionPath(), std::optional<std::string>("Tools/New"));
    EXPECT_EQ(gui->cloudFunction()->codeText->size(), 92u);
    EXPECT_EQ(ScriptExecGUI::Instance(), gui);
}

// A missing window is not an error: Show still creates the GUI and marks it visible, so callers of
// currentScreen() must allow for null.
TEST_F(ScriptExecGUITest, WithoutTheBlackScreenRegisteredTheScreenIsNone) {
    ScriptExecGUI::Show(std::string(""));
    EXPECT_EQ(ScriptExecGUI::Instance()->currentScreen(), nullptr);
    EXPECT_TRUE(ScriptExecGUI::Instance()->visible());
}

// Two entries share the id "a", and the one added earlier wins. Ids are compared with case, so "A"
// matches neither.
TEST_F(ScriptExecGUITest, TheFirstFunctionOfTheIdIsFound) {
    auto first = Stored("a", "one", "");
    Stored("a", "two", "");
    auto other = Stored("b", "three", "");
    EXPECT_EQ(CloudDebugFunctionManager::GetFunction(std::string("a")), first);
    EXPECT_EQ(CloudDebugFunctionManager::GetFunction(std::string("b")), other);
    EXPECT_EQ(CloudDebugFunctionManager::GetFunction(std::string("A")), nullptr);
}

TEST_F(ScriptExecGUITest, LoadingCompilesTheCodeAndFindsItsTwoFunctions) {
    CloudDebugFunction fresh;
    EXPECT_EQ(fresh.profileId, std::optional<std::string>(""));
    // The value starts as an empty string, not as an empty variant, so it can be read as a string
    // before any run.
    EXPECT_EQ(fresh.lastValue.As<std::string>(), "");
    fresh.PostLoading();  // an empty code gives no program
    EXPECT_FALSE(fresh.IsValid());

    CloudDebugFunction f;
    // The path is set because the compile error logged below names the function by it.
    f.path = "Tools/Value";
    f.codeText = "object GetCurrentValue() { return 3; }\nvoid Process() { }";
    f.PostLoading();
    ASSERT_TRUE(f.IsValid());
    ASSERT_NE(f.fnGetCurrentValue, nullptr);
    EXPECT_EQ(f.fnGetCurrentValue->identifier(), "GetCurrentValue");
    EXPECT_TRUE(f.HasProcessFunction());

    // A text that does not compile is logged and the previous program stays.
    const auto program = f.program;
    // The parameter list is never closed, so parsing fails. PostLoading reports this through the
    // log and does not throw.
    f.codeText = "object GetCurrentValue( {";
    f.PostLoading();
    EXPECT_EQ(f.program, program);
    EXPECT_NE(f.fnGetCurrentValue, nullptr);
    int logged = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matching messages. Exactly one
    // shows that the earlier successful load logged no such error.
    for (const std::string& m : logger->Messages()) logged += m.find("Could not compile script for Tools/Value") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

}  // namespace ScriptExecGUITest
