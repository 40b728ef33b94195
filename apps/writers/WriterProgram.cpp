/*
 * Turns a command line into either a target to write or an exit code, and calls the writer's own
 * function only for a target. Parsing takes its output streams as parameters, while RunWriter ties
 * it to the standard ones.
 */
#include "apps/writers/WriterProgram.h"

#include <iostream>

#include "platform/base/File.h"

namespace WriterApp {

// `writes` is followed directly by the exit codes, so without its final newline the two would run
// together.
std::string UsageText(const WriterUsage& usage) {
    return "usage: " + std::string(usage.program) + " " + std::string(usage.operand) + "\n" + std::string(usage.writes) +
           "  Exit codes: 0 written, 1 cannot write, 2 bad usage (a " + std::string(usage.operand) +
           " that begins with '-' goes after --).\n";
}

// Scans on after an error, keeping the first reason: "-x --help" prints the usage and returns 0,
// not 2.
WriterTarget ReadWriterTarget(const WriterUsage& usage, std::span<const std::string_view> arguments, std::ostream& out,
                              std::ostream& err) {
    std::optional<std::string> operand;
    std::string error;
    bool flagsEnded = false;
    for (const std::string_view argument : arguments) {
        if (!flagsEnded && (argument == "--help" || argument == "-h")) {
            out << UsageText(usage);
            return {std::nullopt, 0};
        }
        if (!error.empty()) continue;  // a later --help still shows the usage
        if (!flagsEnded && argument == "--") {
            // From here on even "--help" or a second "--" counts as an operand.
            flagsEnded = true;
        } else if (!flagsEnded && argument.starts_with('-')) {
            // A lone "-" ends up here too.
            error = "unknown flag '" + std::string(argument) + "'";
        } else if (operand) {
            error = "one " + std::string(usage.operand) + " only";
        } else if (argument.empty()) {
            error = "the " + std::string(usage.operand) + " is empty";
        } else {
            operand = std::string(argument);
        }
    }
    if (error.empty() && !operand) error = "no " + std::string(usage.operand) + " given";
    if (!error.empty()) {
        err << usage.program << ": " << error << '\n' << UsageText(usage);
        return {std::nullopt, 2};
    }
    return {operand, 0};
}

int RunWriter(const WriterUsage& usage, int argc, char** argv,
              const std::function<std::optional<std::string>(const std::string& target)>& write) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const WriterTarget target = ReadWriterTarget(usage, arguments, std::cout, std::cerr);
    if (!target.path) return target.exitCode;
    // A value here means failure: it is the path that could not be written.
    if (const std::optional<std::string> failed = write(*target.path)) {
        std::cerr << usage.program << ": cannot write " << *failed << '\n';
        return 1;
    }
    return 0;
}

// Without bytes the file is not touched; a present but empty vector still goes to WriteAllBytes.
bool WriteBytes(const std::string& path, const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes && Base::File::WriteAllBytes(path, *bytes);
}

}  // namespace WriterApp
