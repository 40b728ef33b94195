#pragma once
// A fresh log, engine runtime and update loop for each test of the script services, with the
// program types described and a program made from text.

#include <memory>
#include <string>

#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "tests/core/UpdateLoopFixture.h"

namespace HostTests {

using ScriptUtils = QuorScript::Host::ScriptUtils;

class HostTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        QuorScript::RegisterProgramModule();
    }
    static std::shared_ptr<QuorScript::QuorScriptProgram> Program(const std::string& text) {
        return std::make_shared<QuorScript::QuorScriptProgram>(text);
    }
};

}  // namespace HostTests
