#include "apps/debug/DebugProgram.h"

#include <charconv>
#include <optional>

#include "apps/debug/FramesCommand.h"
#include "apps/debug/FunctionsCommand.h"
#include "framework/diagnostics/quality/DevicePerformanceDetection.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"

namespace DebugApp {

namespace {

using Framework::Diagnostics::DevicePerformanceDetection;
using Framework::Diagnostics::QualitySettingsManager;

struct DebugCommandLine {
    std::string command;
    std::vector<std::string> operands;
    bool ios = false;
    bool help = false;
    FramesOptions frames;
    bool framesFlags = false;
};

// A whole number of at least `least` (digits only), or none.
std::optional<std::int32_t> WholeNumber(const std::string& text, std::int32_t least) {
    std::int32_t value = 0;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || value < least) return std::nullopt;
    return value;
}

// The command line, or the reason it cannot be taken.
std::optional<DebugCommandLine> ParseDebugCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    DebugCommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--frames" || argument == "--fixed-steps" || argument == "--work-us") {
            const bool frameCount = argument == "--frames";
            const std::optional<std::int32_t> value =
                i + 1 < arguments.size() ? WholeNumber(arguments[i + 1], frameCount ? 1 : 0) : std::nullopt;
            if (!value) {
                error = argument + " needs a whole number" + (frameCount ? " of at least 1" : " of 0 or more");
                return std::nullopt;
            }
            ++i;
            line.framesFlags = true;
            (frameCount ? line.frames.frames : argument == "--fixed-steps" ? line.frames.fixedSteps
                                                                           : line.frames.workMicroseconds) = *value;
        } else if (argument == "--help") line.help = true;
        else if (argument == "--ios") line.ios = true;
        else if (argument.size() > 1 && argument.rfind("--", 0) == 0) {
            error = "unknown flag '" + argument + "'";
            return std::nullopt;
        } else if (line.command.empty()) line.command = argument;
        else line.operands.push_back(argument);
    }
    if (line.help) return line;
    if (line.command.empty()) {
        error = "no command";
        return std::nullopt;
    }
    if (line.command != "tier" && line.command != "detect" && line.command != "tables" && line.command != "frames") {
        error = "unknown command '" + line.command + "'";
        return std::nullopt;
    }
    if (line.ios && line.command != "tier") {
        error = "--ios goes with tier only";
        return std::nullopt;
    }
    if (line.framesFlags && line.command != "frames") {
        error = "--frames, --fixed-steps and --work-us go with frames only";
        return std::nullopt;
    }
    const std::size_t wanted = line.command == "tables" || line.command == "frames" ? 0 : 1;
    if (line.operands.size() < wanted || (wanted == 1 && line.operands[0].empty())) {
        error = line.command + " needs a device model";
        return std::nullopt;
    }
    if (line.operands.size() > wanted) {
        error = wanted == 0 ? line.command + " takes no model" : "one model at a time (quote a model name with spaces)";
        return std::nullopt;
    }
    return line;
}

// The tier of the model by the Android rule, or by the iOS rule as the device's own model.
void PrintTier(const std::string& model, bool ios, std::ostream& out) {
    QualitySettingsManager manager;  // not placed in a scene: only its classification is used
    std::int32_t tier = 0;
    if (ios) {
        Engine::Application::SetIsEditor(false);
        Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
        Engine::SystemInfo::SetDeviceModel(model);
        tier = manager.ChooseQualityLevelFromDeviceSpecs({});
    } else {
        tier = manager.ChooseQualityLevelFromDeviceSpecs(model);
    }
    out << "tier " << tier << " (" << (manager.isKnownPhone ? "known" : "unknown") << " model)\n";
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (!arguments.empty() && arguments[0] == "functions")
        return RunFunctions(std::vector<std::string>(arguments.begin() + 1, arguments.end()), out, err);
    std::string error;
    const std::optional<DebugCommandLine> line = ParseDebugCommandLine(arguments, error);
    if (!line) {
        err << "cellblock-debug: " << error << "\nRun 'cellblock-debug --help' for the commands.\n";
        return 2;
    }
    if (line->help) {
        out << Usage();
        return 0;
    }
    if (line->command == "tier") PrintTier(line->operands[0], line->ios, out);
    else if (line->command == "frames") RunFrames(line->frames, out);
    else if (line->command == "detect") out << "level " << DevicePerformanceDetection::DetectQualityLevelOf(line->operands[0]) << "\n";
    else
        for (const std::string& duplicate : QualitySettingsManager::DuplicatesAndroid()) out << duplicate << "\n";
    return 0;
}

std::string Usage() {
    return "Usage: cellblock-debug COMMAND [ARGUMENTS]\n"
           "The developer console of the device-quality and frame-measurement tools.\n"
           "  tier MODEL [--ios]  the render-quality tier (0 low, 1 medium, 2 high) of a device model\n"
           "                      by the Android tables (the iOS tables with --ios), and whether\n"
           "                      the tables know it\n"
           "  detect MODEL        the performance level of a device model (3 high, 2 normal, 1 other)\n"
           "  tables              the entries of the Android tier tables that stand in two lists\n"
           "  frames [--frames N] [--fixed-steps K] [--work-us U]\n"
           "                      N headless frames (default 60, at least 1) of K fixed steps each\n"
           "                      (default 1) with one behaviour busy U microseconds per update\n"
           "                      (default 1000), measured stage by stage: the last frame's\n"
           "                      record, the averages over the frames and their frame rate\n"
           + FunctionsUsage() +
           "  --help              show this text\n"
           "Quote a model name with spaces: cellblock-debug tier \"xiaomi mi 8\"\n";
}

}  // namespace DebugApp
