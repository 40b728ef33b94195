/*
 * Checks that the asset manager turns script files into compiled programs when ScriptProcessor is
 * among its processors. Each test writes a file and then loads it by path. The manager hands out
 * the same program until the asset is destroyed, so script variables keep their values between
 * loads.
 */
#include "framework/script/program/ScriptProcessor.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/CompilationException.h"
#include "tests/framework/assets/AssetsFixture.h"

using Framework::AssetManagement::AssetManager;
using QuorScript::QuorScriptProgram;

namespace {

class ScriptProcessorTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        QuorScript::RegisterProgramModule();
        AssetManager::Processors processors = AssetsTests::DefaultProcessors();
        processors.push_back(std::make_shared<QuorScript::ScriptProcessor>());
        manager = AssetManager::Instantiate(processors);
    }
};

}  // namespace

TEST_F(ScriptProcessorTest, AScriptFileCompilesIntoACachedProgram) {
    // An empty file still gives a program with a tree, unlike CompileNewScript, which gives null
    // for empty text.
    Write(streaming, "Scripts/Empty.qrs", "");
    auto* program = manager->GetAsset<QuorScriptProgram>("Scripts/Empty.qrs");
    ASSERT_NE(program, nullptr);
    EXPECT_NE(program->expr(), nullptr);
    EXPECT_EQ(manager->GetAsset<QuorScriptProgram>("Scripts/Empty.qrs"), program);
}

TEST_F(ScriptProcessorTest, TheCachedProgramKeepsItsState) {
    Write(streaming, "Scripts/Count.qrs", "int count = 0;\nint Next() { count = count + 1; return count; }");
    auto* program = manager->GetAsset<QuorScriptProgram>("Scripts/Count.qrs");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->CallMethod("Next", {}).As<int>(), 1);
    // Continues from 1 to 2 because the second load returns the same program.
    EXPECT_EQ(manager->GetAsset<QuorScriptProgram>("Scripts/Count.qrs")->CallMethod("Next", {}).As<int>(), 2);
    // Loaded again after release, the file is compiled again.
    manager->DestroyAsset("Scripts/Count.qrs");
    // A new program starts from count = 0, so Next gives 1 again. The earlier `program` pointer
    // must not be used after DestroyAsset.
    EXPECT_EQ(manager->GetAsset<QuorScriptProgram>("Scripts/Count.qrs")->CallMethod("Next", {}).As<int>(), 1);
}

TEST_F(ScriptProcessorTest, ACompileErrorFailsTheLoad) {
    Write(streaming, "Scripts/Bad.qrs", "int a, b;");
    EXPECT_THROW(manager->GetAsset("Scripts/Bad.qrs"), QuorScript::CompilationException);
    EXPECT_FALSE(manager->TryGetAsset("Scripts/Bad.qrs").HasValue());
    // GetAsset and TryGetAsset both failed, yet they leave one entry between them.
    EXPECT_EQ(LoggedWith("An error occurred while loading Scripts/Bad.qrs"), 1);
}
