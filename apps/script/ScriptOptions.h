#pragma once
// The command line of cellblock-script: FILE [FUNCTION [ARG...]], with --export to print the
// program's export text instead of calling, or --help. FUNCTION defaults to "runScript".
// Flags come before the file; after the file every word is a function name or an argument.

#include <optional>
#include <string>
#include <vector>

namespace ScriptApp {

struct ScriptOptions {
    std::string file;
    std::string function = "runScript";
    std::vector<std::string> arguments;
    bool exportText = false;
    bool help = false;
};

// The options, or absent with the reason in `error`.
std::optional<ScriptOptions> ParseScriptOptions(const std::vector<std::string>& args, std::string& error);

// The usage text.
std::string ScriptUsage();

}  // namespace ScriptApp
