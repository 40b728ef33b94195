/*
 * Answers cloud functions from JSON files, each packed to MessagePack once and then served from
 * memory. Loading and adding routes are separate passes, so a bad file leaves the route table
 * untouched. A scripted answer is looked up on each request and goes before the file's bytes.
 */
#include "platform/backend/FunctionFileRoutes.h"

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "platform/backend/IdentityRoutes.h"

namespace Backend {

namespace {

struct FunctionFileAnswer {
    std::string function;
    std::string body;
};

// The function's name as a piece of a pattern.
std::string FunctionNamePattern(const std::string& name) { return std::regex_replace(name, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"); }

}  // namespace

std::vector<FunctionFile> DataFolderFunctions(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "backend";
    return {{"zrt-remote-config", folder / "remote-config.json"}, {"data-currency-rates", folder / "data-currency-rates.json"}};
}

bool AddFunctionFileRoutes(BackendServer& server, const std::vector<FunctionFile>& files, std::string& error) {
    std::vector<FunctionFileAnswer> answers;
    for (const FunctionFile& file : files) {
        std::ifstream in(file.file, std::ios::binary);
        if (!in) {
            error = file.file.string() + ": cannot be read";
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        // The last argument turns parse exceptions off; bad text gives a discarded value instead,
        // which the check below reports.
        const nlohmann::json value = nlohmann::json::parse(text.str(), nullptr, false);
        if (value.is_discarded()) {
            error = file.file.string() + ": not JSON";
            return false;
        }
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(value);
        answers.push_back({file.function, std::string(bytes.begin(), bytes.end())});
    }
    for (const FunctionFileAnswer& answer : answers) {
        // Shared, so the handler's copies for GET and POST use one buffer.
        auto body = std::make_shared<const std::string>(answer.body);
        const RouteHandler handler = [body](const Call& call) {
            if (auto scripted = FunctionAnswer(call.store, call.matches[1] + "-" + call.matches[2])) return *scripted;
            Reply reply;
            reply.body = *body;
            reply.contentType = "application/x-msgpack";
            return reply;
        };
        // The environment part admits no hyphen, so it ends at the first one:
        // "/dev-zrt-remote-config" splits into "dev" and "zrt-remote-config", which the handler
        // joins again to find a scripted answer.
        const std::string pattern = "/([A-Za-z0-9]+)-(" + FunctionNamePattern(answer.function) + ")";
        for (const char* method : {"GET", "POST"}) server.Route(method, pattern, handler, RouteOptions{false, false});
    }
    return true;
}

}  // namespace Backend
