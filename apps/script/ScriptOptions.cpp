#include "apps/script/ScriptOptions.h"

namespace ScriptApp {

std::optional<ScriptOptions> ParseScriptOptions(const std::vector<std::string>& args, std::string& error) {
    ScriptOptions options;
    std::size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        if (args[i] == "--help") {
            options.help = true;
            return options;
        }
        if (args[i] != "--export") {
            error = "unknown flag " + args[i];
            return std::nullopt;
        }
        options.exportText = true;
    }
    if (i == args.size()) {
        error = "no script file given";
        return std::nullopt;
    }
    options.file = args[i++];
    if (i < args.size()) options.function = args[i++];
    options.arguments.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    return options;
}

std::string ScriptUsage() {
    return "usage: cellblock-script [--export] FILE [FUNCTION [ARG...]]\n"
           "Compiles FILE as a QuorScript program and calls FUNCTION (runScript when not given)\n"
           "with the arguments, each an integer, a decimal number, true, false or else a text,\n"
           "and prints the result's text (nothing for none).\n"
           "  --export  print the program's export text instead of calling a function\n"
           "  --help    print this text\n"
           "SIGINT or SIGTERM stops the run at once, the script's result not printed.\n"
           "Exit codes: 0 done, 1 compile or run-time error, 2 bad command line, missing file or\n"
           "function, 130 stopped by SIGINT, 143 stopped by SIGTERM.\n";
}

}  // namespace ScriptApp
