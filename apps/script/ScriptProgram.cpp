#include "apps/script/ScriptProgram.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "apps/script/ScriptArgument.h"
#include "apps/script/ScriptHost.h"
#include "apps/script/ScriptOptions.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/runtime/CompilationException.h"
#include "platform/base/File.h"

namespace ScriptApp {

namespace {

constexpr int kDone = 0;
constexpr int kScriptError = 1;
constexpr int kUsageError = 2;

}  // namespace

int RunScriptProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<ScriptOptions> options = ParseScriptOptions(args, error);
    if (!options) {
        err << "cellblock-script: " << error << "\n" << ScriptUsage();
        return kUsageError;
    }
    if (options->help) {
        out << ScriptUsage();
        return kDone;
    }
    std::error_code fileError;
    if (!std::filesystem::is_regular_file(options->file, fileError)) {
        err << "cellblock-script: cannot read " << options->file << "\n";
        return kUsageError;
    }
    const std::optional<std::string> text = Base::File::ReadAllText(options->file);
    if (!text) {
        err << "cellblock-script: cannot read " << options->file << "\n";
        return kUsageError;
    }

    RegisterScriptHost();
    try {
        QuorScript::QuorScriptProgram program(*text);
        if (options->exportText) {
            std::string exported;
            program.Export(exported);
            out << exported;
            return kDone;
        }
        if (!program.GetFunction(options->function)) {
            err << "cellblock-script: the program defines no function " << options->function << "\n";
            return kUsageError;
        }
        std::vector<Framework::Any> arguments;
        for (const std::string& word : options->arguments) arguments.push_back(ScriptArgument(word));
        const Framework::Any result = program.CallMethod(options->function, arguments);
        if (result.HasValue()) out << result.ToString() << "\n";
        return kDone;
    } catch (const QuorScript::CompilationException& e) {
        err << e.Message() << "\n";
    } catch (const std::exception& e) {
        err << e.what() << "\n";
    }
    return kScriptError;
}

}  // namespace ScriptApp
