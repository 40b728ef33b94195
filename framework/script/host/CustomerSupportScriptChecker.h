#pragma once
// A development check: compiles every customer-support script snippet of the tools folder and
// logs the ones that do not compile, under "CustomerSupportScriptChecker".
//
// The folder is the application's data folder joined with "../../Tools/Toolkit/Misc/
// CustomerSupport/" and the snippet folder, made absolute, with "/" separators and no "//".
// Its files (not its sub-folders) whose names begin with the application name are read in
// name order; in each, every "%AMOUNT%" becomes "0" and the text is compiled as the body of
// "void runScript() {" ... "}" and dropped. A snippet that fails is logged with the
// introduction "scriptPath: " and its full path, and the check goes on; a missing folder or a
// file that cannot be read is logged without introduction and ends the check. The check never
// fails its caller.
//
// The application name and the snippet folder are settings (Settings()); they default to the
// application's name in upper case ("CELLBLOCK") and "Snippets".

#include <string>

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace QuorScript::Host {

class CustomerSupportScriptChecker {
public:
    static constexpr const char* LogId = "CustomerSupportScriptChecker";

    struct CheckSettings {
        std::string appName = "CELLBLOCK";
        std::string snippetFolder = "Snippets";
    };
    static CheckSettings& Settings();

    // The folder the snippets are read from.
    static std::string customerSupportScriptFolder();
    static void CheckScripts();

    static void Reflect(Framework::TypeBuilder<CustomerSupportScriptChecker>& t);
};

}  // namespace QuorScript::Host
