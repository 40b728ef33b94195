/*
 * Compiles each support snippet as a throwaway program so that compile errors show up in the log.
 * Folder and file-name prefix come from one shared settings object that is read on each run, so a
 * changed setting must be in place before CheckScripts is called. Two nested catch blocks decide
 * how far a failure reaches: the inner one gives up a single snippet, the outer one the rest of
 * the run.
 */
#include "framework/script/host/CustomerSupportScriptChecker.h"

#include <filesystem>

#include "core/IOException.h"
#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"

namespace QuorScript::Host {

namespace {

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// matched again. `from` must not be empty: an empty pattern matches at every position and the loop
// would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string FileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CustomerSupportScriptChecker::CheckSettings& CustomerSupportScriptChecker::Settings() {
    static CheckSettings settings;
    return settings;
}

std::string CustomerSupportScriptChecker::customerSupportScriptFolder() {
    const std::string joined = Base::Path::Combine(Engine::Application::dataPath(),
                                                   "../../Tools/Toolkit/Misc/CustomerSupport/" + Settings().snippetFolder);
    // Resolves the ".." parts by text alone, so a folder that does not exist still gives a path
    // and the existence test is left to CheckScripts.
    std::string folder = std::filesystem::absolute(std::filesystem::path(joined)).lexically_normal().generic_string();
    ReplaceAll(folder, "\\", "/");
    ReplaceAll(folder, "//", "/");
    return folder;
}

void CustomerSupportScriptChecker::CheckScripts() {
    try {
        const std::string folder = customerSupportScriptFolder();
        if (!Base::Directory::Exists(folder))
            throw Framework::IOException("Could not find a part of the path '" + folder + "'.");
        const std::string& appName = Settings().appName;
        for (const std::string& path : Base::Directory::ListFiles(folder)) {
            if (!FileName(path).starts_with(appName)) continue;
            std::optional<std::string> text = Base::File::ReadAllText(path);
            if (!text) throw Framework::IOException("Could not read the file '" + path + "'.");
            // The placeholder becomes a number literal: "give(%AMOUNT%);" is compiled as
            // "give(0);".
            ReplaceAll(*text, "%AMOUNT%", "0");
            try {
                // Constructing the program is the whole test; runScript is not called.
                QuorScriptProgram program("void runScript() {" + *text + "}");
            } catch (const std::exception& e) {
                Framework::Log::ExceptionCategory(LogId, e, "scriptPath: {0}", path);
            }
        }
    } catch (const std::exception& e) {
        Framework::Log::ExceptionCategory(LogId, e, "");
    }
}

void CustomerSupportScriptChecker::Reflect(Framework::TypeBuilder<CustomerSupportScriptChecker>& t) {
    t.Name("QuorScript", "CustomerSupportScriptChecker")
        .Static()
        .StaticMethod("CheckScripts", &CustomerSupportScriptChecker::CheckScripts);
}

}  // namespace QuorScript::Host
