#pragma once
// A fresh log with a recording logger for each program test, and a program whose top scope
// is built by hand (no parsing), for the call forms and the signature match.

#include <memory>
#include <string>
#include <vector>

#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/script/runtime/RuntimeTypes.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/script/runtime/ScriptTree.h"

namespace ProgramTests {

class ProgramTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        QuorScript::RegisterRuntimeTypes();
        logger = InitializeWithRecorder();
    }
    // Log entries containing `text`.
    int LoggedWith(const std::string& text) const {
        int n = 0;
        for (const std::string& m : logger->Messages()) n += m.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    std::shared_ptr<LogTests::RecordingLogger> logger;
};

// A program over a scope filled by the test.
class HandBuiltProgram : public QuorScript::QuorScriptBaseProgram {
public:
    HandBuiltProgram() : QuorScriptBaseProgram(std::string("hand built"), nullptr, std::nullopt) {
        _exposedScope = tree.context.scopes().back();
    }
    void Compile() override {}
    std::string ToString() const override { return _stringToCompile; }

    ScriptTree::Program tree;
    std::vector<std::unique_ptr<ScriptTree::Function>> functions;

    // A function returning its parameter count plus `offset` (void ones return nothing).
    ScriptTree::Function& Add(const std::string& name, const Framework::TypeInfo* returns,
                              std::vector<std::pair<std::string, const Framework::TypeInfo*>> params) {
        functions.push_back(std::make_unique<ScriptTree::Function>(tree, name, returns, params));
        return *functions.back();
    }
};

}  // namespace ProgramTests
