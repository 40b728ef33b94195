#include "framework/save/SaveFileWriter.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "core/Loom.h"
#include "core/util/StringHelper.h"
#include "framework/save/LocalStorage.h"
#include "platform/base/FileSystem.h"

namespace Framework::Save {

bool SaveFileWriter::SaveToFileAsync(const std::string& filePath, const std::string& content) {
    const std::vector<std::uint8_t> bytes = StringHelper::WithUtf8Bom(content);
    Base::FileError failure;
    if (Base::FileSystem::Current()->WriteAllBytes(filePath, bytes, &failure)) return true;
    Log::ErrorCategory(LocalStorage::LogId, "Cannot write {0}: {1}", filePath, failure.Message);
    return false;
}

void SaveFileWriter::SaveFileAsync(std::string filePath, std::string content, std::function<void()> callback) {
    Loom::RunAsync(
        [filePath = std::move(filePath), content = std::move(content), callback = std::move(callback)] {
            SaveToFileAsync(filePath, content);
            if (callback) callback();
        },
        LocalStorage::LogId);
}

}  // namespace Framework::Save
