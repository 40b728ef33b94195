#pragma once
// The command line the writer programs share (write-ab-tests, write-language-files,
// write-ui-sample, write-game-windows): one operand, the file or folder to write.
//   --help or -h    prints the usage on standard output, exit 0, writes nothing
//   no operand, a second operand, or a word that begins with '-' and is no flag:
//                   the reason and the usage on standard error, exit 2, writes nothing
//   --              ends the flags: the next word is the operand even when it begins with '-'
// A write that fails exits 1 with "PROGRAM: cannot write PATH".

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace WriterApp {

// What a writer says of itself in its usage.
struct WriterUsage {
    std::string_view program;  // "write-ab-tests"
    std::string_view operand;  // "FILE"
    std::string_view writes;   // the lines that say what it writes there, each ending in '\n'
};

// The usage text: "usage: PROGRAM OPERAND", the lines of `writes`, then the exit codes.
std::string UsageText(const WriterUsage& usage);

// The operand to write, or none with the exit code the program ends with (0 after --help).
struct WriterTarget {
    std::optional<std::string> path;
    int exitCode = 0;
};
WriterTarget ReadWriterTarget(const WriterUsage& usage, std::span<const std::string_view> arguments, std::ostream& out,
                              std::ostream& err);

// Reads the command line, then has `write` write the operand; `write` answers the path it
// could not write, or none when everything was written. The program's exit code.
int RunWriter(const WriterUsage& usage, int argc, char** argv,
              const std::function<std::optional<std::string>(const std::string& target)>& write);

// Writes the bytes to `path`; false when there are none or they cannot be written.
bool WriteBytes(const std::string& path, const std::optional<std::vector<std::uint8_t>>& bytes);

}  // namespace WriterApp
