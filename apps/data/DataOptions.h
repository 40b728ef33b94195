#pragma once
// The command line of cellblock-data: FILE --type RECORD (or --type=RECORD), or --help.

#include <optional>
#include <string>
#include <vector>

namespace DataApp {

struct DataOptions {
    std::string file;
    std::string recordType;
    bool help = false;
};

// The options, or absent with the reason in `error`.
std::optional<DataOptions> ParseDataOptions(const std::vector<std::string>& args, std::string& error);

// The usage text, with the record types that --type takes.
std::string DataUsage(const std::vector<std::string>& recordTypes);

}  // namespace DataApp
