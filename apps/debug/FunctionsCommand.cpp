#include "apps/debug/FunctionsCommand.h"

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "core/SystemUpdater.h"
#include "core/SystemUpdaterComponent.h"
#include "framework/app/SystemCore.h"
#include "framework/diagnostics/AccessTokenFile.h"
#include "framework/diagnostics/DeveloperSettings.h"
#include "framework/diagnostics/debug/CloudDebugFunction.h"
#include "framework/diagnostics/debug/CloudDebugFunctionManager.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/online/OnlinePrototypeHelper.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/ProgramModule.h"
#include "platform/base/CertificateFile.h"
#include "platform/engine/ConsoleOutput.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/WebRequest.h"

namespace DebugApp {

namespace {

using Framework::Diagnostics::CloudDebugFunction;
using Framework::Diagnostics::DeveloperSettings;
using Manager = Framework::Diagnostics::CloudDebugFunctionManager;

struct FunctionsLine {
    std::string action;
    std::vector<std::string> operands;
    std::string store;
    std::string tokenFile;
    std::string ca;
    bool developer = false;
};

std::optional<FunctionsLine> ParseFunctionsLine(const std::vector<std::string>& arguments, std::string& error) {
    FunctionsLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--store" || argument == "--token-file" || argument == "--ca") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            (argument == "--store" ? line.store : argument == "--token-file" ? line.tokenFile : line.ca) = arguments[++i];
        } else if (argument == "--developer") {
            line.developer = true;
        } else if (argument.size() > 1 && argument.rfind("--", 0) == 0) {
            error = "unknown flag '" + argument + "'";
            return std::nullopt;
        } else if (line.action.empty()) {
            line.action = argument;
        } else {
            line.operands.push_back(argument);
        }
    }
    struct Shape {
        const char* action;
        std::size_t least;
        std::size_t most;
        const char* operands;
    };
    static constexpr Shape shapes[] = {
        {"list", 0, 0, ""}, {"add", 1, 2, " PATH [CODE]"}, {"update", 3, 3, " ID PATH CODE"},
        {"remove", 1, 1, " ID"}, {"run", 1, 1, " ID"},
    };
    const Shape* shape = nullptr;
    for (const Shape& s : shapes)
        if (line.action == s.action) shape = &s;
    if (shape == nullptr) {
        error = line.action.empty() ? "functions needs an action" : "unknown functions action '" + line.action + "'";
        return std::nullopt;
    }
    if (line.operands.size() < shape->least || line.operands.size() > shape->most) {
        error = "usage: functions " + line.action + shape->operands;
        return std::nullopt;
    }
    if (line.store.empty() || line.tokenFile.empty()) {
        error = "functions needs --store URL and --token-file FILE";
        return std::nullopt;
    }
    return line;
}

// Runs frames until `done`; the network answers in real time, so each frame leaves it a moment.
void PumpUntil(const std::function<bool()>& done) {
    while (!done()) {
        Engine::Runtime::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void Fetch() {
    const Engine::RoutineHandle fetch = Framework::SystemCore::Updater.Get()->StartCoroutine(Manager::FetchRoutine(nullptr));
    PumpUntil([fetch] { return !fetch.IsRunning(); });
}

void Print(std::ostream& out) {
    for (const std::shared_ptr<CloudDebugFunction>& f : Manager::GetFunctions())
        out << f->profileId.value_or("null") << '\t' << f->path.value_or("") << '\t' << f->GetLastValue().ToString() << '\n';
}

// Why the code does not compile; none when it does.
std::optional<std::string> CompileError(const std::string& code) {
    try {
        QuorScript::Host::ScriptUtils::GetProgramForScript(code);
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

constexpr const char* FetchFailedHint =
    " (the store answers only the token that cellblock-backend was started with in CELLBLOCK_PROTOTYPE_TOKEN)";

// Runs the action; false (with the reason on err) when the store did not answer as asked.
bool RunAction(const FunctionsLine& line, std::ostream& err) {
    if (line.action == "list" || line.action == "run") {
        Fetch();
        if (!Manager::fetchSuccess) {
            err << "cellblock-debug: fetching the functions failed" << FetchFailedHint << "\n";
            return false;
        }
        if (line.action == "list") return true;
        const std::shared_ptr<CloudDebugFunction> function = Manager::GetFunction(line.operands[0]);
        if (!function) {
            err << "cellblock-debug: no function has the id '" << line.operands[0] << "'\n";
            return false;
        }
        function->Process();
        return true;
    }
    const std::vector<std::string>& o = line.operands;
    // Code that does not compile is not sent: the store would keep a function that does nothing.
    const bool withCode = (line.action == "add" && o.size() == 2) || line.action == "update";
    if (withCode) {
        if (const std::optional<std::string> error = CompileError(o.back())) {
            err << "cellblock-debug: the code does not compile, nothing is saved: " << *error << "\n";
            return false;
        }
    }
    if (line.action == "add" && o.size() == 1) Manager::AddEmptyFunction(o[0]);
    else if (line.action == "add") Manager::AddFunction(o[0], o[1]);
    else if (line.action == "update") Manager::UpdateFunction(o[0], o[1], o[2]);
    else Manager::RemoveFunction(o[0]);
    PumpUntil([] { return !Manager::IsUpdating(); });
    if (!Manager::fetchSuccess || !Manager::saveSuccess) {
        err << "cellblock-debug: " << (Manager::fetchSuccess ? "saving" : "fetching") << " the functions failed"
            << FetchFailedHint << "\n";
        return false;
    }
    return true;
}

}  // namespace

int RunFunctions(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<FunctionsLine> line = ParseFunctionsLine(arguments, error);
    if (!line) {
        err << "cellblock-debug: " << error << "\nRun 'cellblock-debug --help' for the commands.\n";
        return 2;
    }
    if (!line->developer) {
        err << "cellblock-debug: cloud debug functions are off (turn them on with --developer)\n";
        return 1;
    }
    const std::optional<std::string> token = Framework::Diagnostics::ReadAccessTokenFile(line->tokenFile);
    if (!token) {
        err << "cellblock-debug: cannot read the token file '" << line->tokenFile << "'\n";
        return 1;
    }

    if (!line->ca.empty()) {
        if (const std::optional<std::string> problem = Base::CertificateFile::Problem(line->ca)) {
            err << "cellblock-debug: " << *problem << '\n';
            return 1;
        }
    }

    // Standard output holds the functions only.
    Engine::ConsoleOutput::SetLogToStandardError(true);
    if (!DeveloperSettings::SetCloudDebugFunctions(true)) {
        err << "cellblock-debug: cloud debug functions cannot be turned on in this build\n";
        return 1;
    }
    Framework::Diagnostics::RegisterDiagnosticsModule();
    QuorScript::RegisterProgramModule();
    Framework::SystemCore::Updater =
        Engine::Handle<Framework::SystemUpdaterComponent>(Framework::SystemUpdater::Initialize(nullptr));
    Framework::Online::OnlinePrototypeHelper::FunctionUrl = line->store;
    Framework::Online::OnlinePrototypeHelper::AccessToken = *token;
    if (!line->ca.empty()) Engine::WebRequest::SetCertificateAuthorityFile(line->ca);

    const bool done = RunAction(*line, err);
    if (done) Print(out);
    return done ? 0 : 1;
}

std::string FunctionsUsage() {
    return "  functions list|add PATH [CODE]|update ID PATH CODE|remove ID|run ID\n"
           "      --store URL --token-file FILE [--ca FILE] --developer\n"
           "                      the cloud debug functions of a prototype store (https): lists,\n"
           "                      adds, changes, removes or runs (its \"Process\") one, then prints\n"
           "                      id, path and last value of each; the token file holds the\n"
           "                      store's access token; nothing is sent without --developer, and\n"
           "                      code that does not compile is not sent (exit 1). The store of\n"
           "                      cellblock-backend, https://HOST:PORT/dev-prototype-storage,\n"
           "                      answers only while the backend runs with the environment\n"
           "                      variable CELLBLOCK_PROTOTYPE_TOKEN set to that token:\n"
           "                        CELLBLOCK_PROTOTYPE_TOKEN=secret cellblock-backend --cert-out ca.pem\n";
}

}  // namespace DebugApp
