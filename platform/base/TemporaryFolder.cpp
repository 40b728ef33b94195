/*
 * Makes a uniquely named folder on construction and deletes it, contents included, on destruction,
 * ignoring errors in both.
 */
#include "platform/base/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace Base {

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    std::error_code ec;
    std::filesystem::path root = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (root / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp writes the chosen name over the six X characters in place. On failure _path stays
    // empty, and the destructor then removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) _path = std::move(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::In(std::string_view name) const {
    std::string path = _path;
    path += '/';
    path += name;
    return path;
}

}  // namespace Base
