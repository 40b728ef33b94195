#pragma once
// A program that defines every function and records each call: the function, the address of
// the argument array and the arguments' texts.

#include <string>
#include <vector>

#include "framework/script/program/QuorScriptBaseProgram.h"

namespace HostTests {

class RecordingProgram : public QuorScript::QuorScriptBaseProgram {
public:
    struct Call {
        std::string function;
        const Framework::Any* array;
        std::vector<std::string> args;
    };

    RecordingProgram() : QuorScriptBaseProgram(std::string("recording"), nullptr, std::nullopt) {}
    void Compile() override {}
    std::string ToString() const override { return _stringToCompile; }
    bool IsMethodDefined(std::string_view name) override { return name != "Missing"; }
    Framework::Any CallMethod(std::string_view name, Arguments arguments) override {
        Call call{std::string(name), arguments.data(), {}};
        for (const Framework::Any& a : arguments) call.args.push_back(a.HasValue() ? a.ToString() : "null");
        calls.push_back(std::move(call));
        return Framework::Any();
    }
    void Exec(std::string_view name, Arguments arguments) override { CallMethod(name, arguments); }

    std::vector<Call> calls;
};

}  // namespace HostTests
