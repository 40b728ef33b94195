/*
 * Converts the index table to and from its message bytes and moves those bytes to and from disk.
 * Decode and Encode turn exceptions from the codec into an empty result with a reason, so that
 * OpenIndex and SaveIndex can log it and go on. OpenIndex also tidies the table, dropping stale
 * packages before the remaining ones get their addresses.
 */
#include "framework/assets/patch/AssetsIndexFile.h"

#include <utility>

#include "core/Log.h"
#include "framework/assets/patch/PatchConfiguration.h"
#include "framework/assets/patch/PatchConstants.h"
#include "framework/assets/patch/PatchPaths.h"
#include "framework/assets/patch/internal/AssetsIndexCodec.h"
#include "platform/base/File.h"

namespace Framework::Patch {

namespace {
constexpr const char* FileCategory = PatchConstants::LogCategory;
}

std::string AssetsIndexFile::IndexPath() { return PatchPaths::PatchFolder() + "/" + PatchConstants::IndexFileName; }

std::shared_ptr<AssetsIndexTable> AssetsIndexFile::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    // The table is created inside the try block, so one that was only partly read is dropped with
    // the exception.
    try {
        auto index = std::make_shared<AssetsIndexTable>();
        Data::ProtoReader reader(bytes);
        Internal::ReadAssetsIndexTable(*index, reader);
        return index;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

std::optional<std::vector<std::uint8_t>> AssetsIndexFile::Encode(const AssetsIndexTable& index, std::string* error) {
    try {
        Data::ProtoWriter writer;
        Internal::WriteAssetsIndexTable(index, writer);
        return writer.Take();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::shared_ptr<AssetsIndexTable> AssetsIndexFile::OpenIndex(const std::optional<std::string>& platformUrl,
                                                             const std::string& appVersionName) {
    const std::string path = IndexPath();
    std::shared_ptr<AssetsIndexTable> index;
    if (Base::File::Exists(path)) {
        // This text stands when reading the bytes fails; Decode replaces it with its own reason
        // when the bytes are there but not valid.
        std::string error = "the file cannot be read";
        if (std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(path)) index = Decode(*bytes, &error);
        if (!index) Log::ErrorCategory(FileCategory, "Cannot read the asset index {0}, starting with an empty one: {1}", path, error);
    }
    if (!index) index = std::make_shared<AssetsIndexTable>();

    // The names are copied first because RemovePackage erases from the map that would otherwise be
    // iterated. Each one is looked up again, as a removal may have changed the map in the
    // meantime.
    std::vector<std::string> names;
    for (const auto& [name, package] : index->Packages) names.push_back(name);
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        auto found = index->Packages.find(*it);
        if (found == index->Packages.end() || !found->second) continue;
        // A hotfix package is named after its application version: when running 1.2.0, the hotfix
        // "1.2.0" stays and "1.1.0" goes. Content packages are kept whatever their name.
        if (found->second->Type == Data::PackageType::Hotfix && *it != appVersionName) index->RemovePackage(*it);
    }
    if (platformUrl)
        for (auto& [name, package] : index->Packages) package->Initialize(*platformUrl);
    return index;
}

bool AssetsIndexFile::SaveIndex(const AssetsIndexTable* index, const PatchConfiguration* configuration) {
    if (!index || (configuration && !configuration->IsEnabled)) return true;
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = Encode(*index, &error);
    const std::string path = IndexPath();
    if (!bytes) {
        Log::ErrorCategory(FileCategory, "Cannot encode the asset index: {0}", error);
        return false;
    }
    const std::string folder = PatchPaths::PatchFolder();
    const std::string temporary = path + ".tmp";
    // The order matters: the folder must exist before the write, and the rename happens only after
    // a complete write. A failure at any step stops the chain and removes the temporary file.
    if (!Base::Directory::Create(folder) || !Base::File::WriteAllBytes(temporary, *bytes) ||
        !Base::File::Move(temporary, path)) {
        Base::File::Delete(temporary);
        Log::ErrorCategory(FileCategory, "Cannot write the asset index {0}", path);
        return false;
    }
    return true;
}

}  // namespace Framework::Patch
