/*
 * Turns the argument list into LevelOptions or an error message. The loop sorts arguments into
 * flags and operands without regard to their order; only afterwards is the first operand taken as
 * the command and the number of operands checked against it.
 */
#include "apps/level/LevelOptions.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "apps/match/ArgumentReader.h"
#include "platform/base/Culture.h"
#include "platform/base/Parse.h"

namespace LevelApp {

namespace {

constexpr MatchApp::IntegerFlag ScaleFlag{"--scale", 1, 1 << 20};

// Returns the error text, or nothing on success; out is written only on success. The invariant
// culture keeps the accepted number format independent of the machine's locale.
std::optional<std::string> ReadConcavity(MatchApp::ArgumentReader& reader, float& out) {
    const std::optional<std::string_view> text = reader.Value();
    if (!text) return std::string("--concavity needs a value");
    const std::optional<double> value = Base::TryParseDouble(*text, Base::Culture::Invariant());
    // The finiteness test is needed for NaN, which compares false against both limits and would
    // otherwise pass.
    if (!value || !std::isfinite(*value) || *value < -1 || *value > 1)
        return "--concavity must be a number from -1 to 1, not " + MatchApp::Quoted(*text);
    out = static_cast<float>(*value);
    return std::nullopt;
}

}  // namespace

std::variant<LevelOptions, OptionsError> ReadOptions(std::span<const std::string_view> arguments) {
    LevelOptions options;
    std::vector<std::string> operands;
    // Flags may come before the command, so their use is only noted here and judged once the
    // command is known: "--scale 4 bake-walls a b" is refused at the end.
    bool outlineFlags = false;
    MatchApp::ArgumentReader reader(arguments);
    while (reader.Next()) {
        const std::string_view flag = reader.Flag();
        if (flag == "--help" || flag == "-h") {
            options.Help = true;
        } else if (flag == "--concavity") {
            outlineFlags = true;
            if (auto error = ReadConcavity(reader, options.Concavity)) return OptionsError{*error};
        } else if (flag == "--scale") {
            outlineFlags = true;
            if (auto error = MatchApp::ReadInteger(reader, ScaleFlag, options.Scale)) return OptionsError{*error};
        } else if (flag.starts_with("-") && flag.size() > 1) {
            return OptionsError{"unknown flag " + MatchApp::Quoted(flag)};
        } else {
            operands.emplace_back(flag);
        }
    }
    // Help needs no command and overrides operand mistakes, but a bad flag anywhere in the list
    // has already returned an error from the loop.
    if (options.Help) return options;
    if (operands.empty()) return OptionsError{"a command is needed: bake-walls or hull"};
    const std::string& command = operands.front();
    if (command == "bake-walls") {
        // The count includes the command itself: bake-walls, IN and OUT make three.
        if (operands.size() != 3) return OptionsError{"bake-walls needs IN and OUT"};
        if (outlineFlags) return OptionsError{"--concavity and --scale are flags of hull"};
        options.Command = LevelCommand::BakeWalls;
        options.In = operands[1];
        options.Out = operands[2];
    } else if (command == "hull") {
        if (operands.size() != 2) return OptionsError{"hull needs one FILE"};
        options.Command = LevelCommand::Hull;
        options.In = operands[1];
    } else {
        return OptionsError{"unknown command " + MatchApp::Quoted(command)};
    }
    return options;
}

}  // namespace LevelApp
