#pragma once
// The outcome of reading one file: its path entry, the bytes, a status and an error.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/assets/AssetPath.h"
#include "platform/engine/WebRequest.h"

namespace Framework::AssetManagement {

enum class LoadStatus : std::int32_t { InProgress = 0, Success = 1, Failed = 2, Skipped = 3 };

struct LoadResult {
    LoadResult(std::shared_ptr<AssetPath> path, std::vector<std::uint8_t> data, LoadStatus status)
        : Path(std::move(path)), Data(std::move(data)), Status(status) {}
    LoadResult(std::shared_ptr<AssetPath> path, std::vector<std::uint8_t> data, LoadStatus status,
               std::optional<std::string> error)
        : Path(std::move(path)), Data(std::move(data)), Status(status), Error(std::move(error)) {}

    // Failed with the request's error, or Success with its body.
    static LoadResult CreateFromRequest(std::shared_ptr<AssetPath> path, const Engine::WebRequest& request) {
        if (request.HasError()) return {std::move(path), {}, LoadStatus::Failed, request.error()};
        return {std::move(path), request.data(), LoadStatus::Success};
    }

    std::shared_ptr<AssetPath> Path;
    std::vector<std::uint8_t> Data;
    LoadStatus Status;
    std::optional<std::string> Error;
};

}  // namespace Framework::AssetManagement
