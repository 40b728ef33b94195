#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "tests/framework/script/program/ProgramFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;
using namespace ScriptTree;

namespace {

// An element type of this test only (event tables are made once per element type).
class ScriptedElement : public QRWContainer {
public:
    static void Reflect(TypeBuilder<ScriptedElement>& t) {
        t.Name("ElementScriptTests", "ScriptedElement").Base<QRWContainer>().Constructor<>();
    }
};

class ElementScriptTest : public ProgramTests::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        RegisterToolkitModule();
        EventMethodDispatcher::RegisterEvents(TypeOf<ScriptedElement>(), TypeOf<QRWContainerModel>(),
                                              TypeOf<QRWContainer>());
        program = std::make_shared<ProgramTests::HandBuiltProgram>();
        calls = program->tree.Var<int>("calls");
        sender = program->tree.Var<Any>("sender");
        extra = program->tree.Var<Any>("extra");
        // OnClick(ScriptedElement s, QRWContainer w) and Hit(QRWElement s, object x) record
        // their arguments; OnInit(int s) does not fit its event.
        for (const char* name : {"OnClick", "Hit"}) {
            const bool click = std::string(name) == "OnClick";
            Function& f = program->Add(name, TypeOf<VoidType>(),
                                       {{"s", click ? TypeOf<ScriptedElement>() : TypeOf<QRWElement>()},
                                        {"x", click ? TypeOf<QRWContainer>() : TypeOf<Any>()}});
            f.Body(Many(Set(calls, Bin("+", Ref(calls), Const(1))), Set(sender, Ref(f.Param(0))),
                        Set(extra, Ref(f.Param(1)))));
        }
        program->Add("OnInit", TypeOf<VoidType>(), {{"s", TypeOf<int>()}, {"w", TypeOf<QRWContainer>()}})
            .Body(Many(Set(calls, Const(100))));
        element->SetScript(program);
    }
    void TearDown() override {
        program->UnregisterScript();
        // The variables hold the element, which holds the program.
        sender->SetValue(Any());
        extra->SetValue(Any());
        ProgramTest::TearDown();
    }
    int Calls() const { return calls->GetValue().As<int>(); }

    std::shared_ptr<ScriptedElement> element = std::make_shared<ScriptedElement>();
    std::shared_ptr<ProgramTests::HandBuiltProgram> program;
    QuorScript::VariableDefinition* calls = nullptr;
    QuorScript::VariableDefinition* sender = nullptr;
    QuorScript::VariableDefinition* extra = nullptr;
};

}  // namespace

TEST_F(ElementScriptTest, CallFunctionPassesTheElementFirst) {
    const std::vector<Any> args{Any(7)};
    element->CallFunction("Hit", args);
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(sender->GetValue().TryGet<ScriptedElement>(), element.get());
    EXPECT_EQ(extra->GetValue().As<int>(), 7);
    // Without a list the element is followed by one none.
    element->CallFunction("Hit");
    EXPECT_EQ(Calls(), 2);
    EXPECT_FALSE(extra->GetValue().HasValue());
    EXPECT_FALSE(element->CallFunction("Missing", args).HasValue());
    // A program that is not registered (here: no longer): a try-call runs nothing.
    program->UnregisterScript();
    EXPECT_FALSE(element->TryCallFunction("Hit", args));
    EXPECT_EQ(Calls(), 2);
}

TEST_F(ElementScriptTest, ADestroyedElementOrOneWithoutScriptCallsNothing) {
    EventMethodDispatcher::RegisterScript(TypeOf<ScriptedElement>(), program.get());
    element->isDestroyed = true;
    EXPECT_FALSE(element->CallFunction("Hit", std::vector<Any>{Any(1)}).HasValue());
    EXPECT_FALSE(element->TryCallFunction("Hit"));
    EXPECT_EQ(Calls(), 0);
    element->isDestroyed = false;
    auto bare = std::make_shared<ScriptedElement>();
    EXPECT_FALSE(bare->CallFunction("Hit").HasValue());
    EXPECT_FALSE(bare->TryCallFunction("Hit"));
    EXPECT_FALSE(bare->CallEvent("OnClick").HasValue());
    EXPECT_FALSE(EventMethodDispatcher::IsMethodDefined("Hit", nullptr));
}

TEST_F(ElementScriptTest, RegisterScriptBindsTheEventHandlers) {
    EventMethodDispatcher::RegisterScript(TypeOf<ScriptedElement>(), program.get());
    auto window = std::make_shared<QRWContainer>();
    const std::vector<Any> args{Any::Shared(window)};
    EXPECT_TRUE(element->TryCallFunction("OnClick", args));
    EXPECT_EQ(sender->GetValue().TryGet<ScriptedElement>(), element.get());
    EXPECT_EQ(extra->GetValue().TryGet<QRWContainer>(), window.get());
    // OnInit's parameters do not fit its event: bound to none, so nothing runs.
    EXPECT_FALSE(element->TryCallFunction("OnInit", args));
    EXPECT_EQ(Calls(), 1);
    EXPECT_TRUE(EventMethodDispatcher::IsMethodDefined("OnInit", program.get()));  // from the top scope
    EXPECT_TRUE(EventMethodDispatcher::IsMethodDefined("OnClick", program.get()));
    // CallEvent puts the receiver first.
    element->CallEvent("OnClick", args);
    EXPECT_EQ(Calls(), 2);
    EXPECT_EQ(sender->GetValue().TryGet<ScriptedElement>(), element.get());
}

TEST(ElementModelScriptTest, TheRecordCompilesItsScriptOnceWithItsCodeContext) {
    RegisterToolkitModule();
    std::vector<std::string> notified;
    const Framework::Handler<> start = QRWElementModel::OnCompilationStart().Add([&] { notified.push_back("start"); });
    const Framework::Handler<> end = QRWElementModel::OnCompilationEnd().Add([&] { notified.push_back("end"); });
    QRWContainerModel record;
    EXPECT_EQ(record.codeContext(), ": ");
    EXPECT_EQ(record.CompiledScript(), nullptr);
    record.Script = "int a, b;";
    EXPECT_EQ(record.CompiledScript(), nullptr);  // an empty script counted as compiled
    EXPECT_EQ(notified, (std::vector<std::string>{"start", "end"}));

    QRWContainerModel counting;
    counting.Script = "int n = 1;";
    const auto program = counting.CompiledScript();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(counting.CompiledScript(), program);  // compiled once, the same program given again
    EXPECT_EQ(notified, (std::vector<std::string>{"start", "end", "start", "end"}));
    notified.clear();

    QRWContainerModel broken;
    broken.Script = "int a, b;";
    broken.fileOrigin = "UI/Main.protoqrw";
    broken.hierarchyPath = "main.ok";
    for (int attempt = 0; attempt < 2; ++attempt) {  // nothing is cached after an error
        try {
            broken.CompiledScript();
            ADD_FAILURE() << "compiled";
        } catch (const QuorScript::CompilationException& e) {
            EXPECT_EQ(e.codeContext(), "UI/Main.protoqrw: main.ok");
            EXPECT_EQ(e.scriptLine(), "int a, b;");
        }
    }
    EXPECT_EQ(notified, (std::vector<std::string>{"start", "start"}));  // no end after a compile error
    QRWElementModel::OnCompilationStart().Remove(start);
    QRWElementModel::OnCompilationEnd().Remove(end);
}
