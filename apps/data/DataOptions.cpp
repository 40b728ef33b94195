#include "apps/data/DataOptions.h"

namespace DataApp {

std::string DataUsage(const std::vector<std::string>& recordTypes) {
    std::string text =
        "usage: cellblock-data FILE --type RECORD\n"
        "  Decodes FILE as a list of RECORD (for example SoundData) and prints one line per record,\n"
        "  then its fields. Exit codes: 0 done, 1 the file could not be read or decoded, 2 bad usage.\n"
        "RECORD is one of (or its full name, such as Framework.Data.SoundData):\n";
    // The names in lines of at most 92 columns, each line indented by two.
    std::string line;
    for (const std::string& name : recordTypes) {
        if (!line.empty() && line.size() + 2 + name.size() + 1 > 92) {
            text += line + ",\n";
            line.clear();
        }
        line += line.empty() ? "  " + name : ", " + name;
    }
    if (!line.empty()) text += line + "\n";
    return text;
}

std::optional<DataOptions> ParseDataOptions(const std::vector<std::string>& args, std::string& error) {
    DataOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (a == "--type") {
            if (i + 1 >= args.size()) {
                error = "--type needs a record type";
                return std::nullopt;
            }
            options.recordType = args[++i];
        } else if (a.rfind("--type=", 0) == 0) {
            options.recordType = a.substr(7);
        } else if (a.rfind("-", 0) == 0 && a != "-") {
            error = "unknown flag " + a;
            return std::nullopt;
        } else if (options.file.empty()) {
            options.file = a;
        } else {
            error = "more than one file given";
            return std::nullopt;
        }
    }
    if (options.help) return options;
    if (options.file.empty()) {
        error = "no file given";
        return std::nullopt;
    }
    if (options.recordType.empty()) {
        error = "no record type given (--type RECORD)";
        return std::nullopt;
    }
    return options;
}

}  // namespace DataApp
