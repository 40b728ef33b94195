#include "framework/assets/patch/PatchInstallInfo.h"

namespace Framework::Patch {

PatchInstallInfo::PatchInstallInfo(const PatchManifest& manifest, std::string packageName)
    : _version(manifest.Version), _name(std::move(packageName)) {}

std::string PatchInstallInfo::ExtensionOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot);
}

void PatchInstallInfo::AddAssets(const std::string& id, const std::string& path) {
    _assets[id] = path;
    const std::string extension = ExtensionOf(path);
    if (!extension.empty()) EnsureExtensionList(extension).emplace_back(id, path);
}

std::optional<std::string> PatchInstallInfo::GetAsset(const std::string& id) const {
    const auto it = _assets.find(id);
    if (it == _assets.end()) return std::nullopt;
    return it->second;
}

const PatchInstallInfo::PairList* PatchInstallInfo::GetAssetsByExtension(const std::string& extension) const {
    const auto it = _assetsByExtension.find(extension);
    return it == _assetsByExtension.end() ? nullptr : &it->second;
}

}  // namespace Framework::Patch
