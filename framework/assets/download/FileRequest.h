#pragma once
// One file of a download: its address and, when set and not empty, the path to write it to
// (otherwise the body is held in memory).

#include <optional>
#include <string>
#include <utility>

namespace Framework::Download {

struct FileRequest {
    std::string Url;
    std::optional<std::string> Output;

    explicit FileRequest(std::string url) : Url(std::move(url)) {}
    FileRequest(std::string url, std::optional<std::string> output) : Url(std::move(url)), Output(std::move(output)) {}
};

}  // namespace Framework::Download
