/*
 * Builds device paths for patch files and turns away relative paths that would lead out of their
 * folder. InPersistentFolder and FileLocation both go through Joined, which asks IsContained
 * before concatenating, so a refusal is logged in one place and reaches the caller as nullopt. The
 * check works on the text alone; the file need not exist.
 */
#include "framework/assets/patch/PatchPaths.h"

#include "core/Log.h"
#include "framework/assets/patch/PatchConstants.h"
#include "platform/engine/Application.h"

namespace Framework::Patch::PatchPaths {

namespace {
std::optional<std::string> Joined(const std::string& folder, std::string_view relative) {
    if (!IsContained(relative)) {
        Log::ErrorCategory(PatchConstants::LogCategory, "Refused the path '{0}': it leaves the folder {1}",
                           std::string(relative), folder);
        return std::nullopt;
    }
    return folder + "/" + std::string(relative);
}
}  // namespace

bool IsContained(std::string_view relative) {
    if (relative.empty()) return false;
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos) return false;
    if (relative[0] == '/') return false;
    if (relative.size() >= 2 && relative[1] == ':') return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = relative.find('/', start);
        // Whole segments are compared: "a/../b" is refused while "a..b/c" passes. The last
        // segment, which has no slash after it, is tested before the loop returns.
        if (relative.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) == "..")
            return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::string WithoutBundleEntry(std::string_view path) {
    const std::size_t at = path.find(PatchConstants::BundleSeparator);
    if (at == std::string_view::npos) return std::string(path);
    // Adding only the extension's length keeps the extension and drops the "#": "a/x.bdlpack#y"
    // becomes "a/x.bdlpack".
    return std::string(path.substr(0, at + std::string_view(PatchConstants::BundleExtension).size()));
}

std::optional<std::string> InPersistentFolder(std::string_view relative) {
    return Joined(Engine::Application::persistentDataPath(), relative);
}

std::string PatchFolder() { return Engine::Application::persistentDataPath() + "/" + PatchConstants::PatchFolder; }

std::optional<std::string> FileLocation(std::string_view manifestPath) {
    return Joined(PatchFolder(), WithoutBundleEntry(manifestPath));
}

}  // namespace Framework::Patch::PatchPaths
