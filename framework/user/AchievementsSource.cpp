/*
 * Loads and stores the achievement records as one encoded file. Reading gives either a full list
 * or nothing, and AchievementsManager::Initialize then leaves its map alone. Errors are logged
 * here and not passed on, so callers can't tell a failed write from a successful one.
 */
#include "framework/user/AchievementsSource.h"

#include <cstdint>
#include <vector>

#include "core/Log.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "platform/base/File.h"
#include "platform/base/FileSystem.h"
#include "platform/engine/Application.h"

namespace Framework::User {

std::string AchievementsSource::FilePath() {
    return Base::Path::Combine(Engine::Application::persistentDataPath(), Filename);
}

std::optional<IAchievementSource::Records> AchievementsSource::ReadAchievements() {
    const std::string path = FilePath();
    const std::shared_ptr<Base::IFileSystem> files = Base::FileSystem::Current();
    // A missing file is normal before the first write, so it is not logged.
    if (!files->Exists(path)) return std::nullopt;
    Base::FileError failure;
    const std::optional<std::vector<std::uint8_t>> bytes = files->ReadAllBytes(path, &failure);
    if (!bytes) {
        Log::Error("The achievements could not be read: {0}", failure.Message);
        return std::nullopt;
    }
    // A list of no records encodes to no bytes, so an empty file is a valid result and not a
    // decoding error.
    if (bytes->empty()) return std::nullopt;
    std::string error;
    const auto records = Data::ProtobufSerializer().ReadList<Achievement>(*bytes, &error);
    if (!records) {
        Log::Error("The achievements in {0} do not decode and are left out: {1}", Filename, error);
        return std::nullopt;
    }
    return *records;
}

void AchievementsSource::WriteAchievements(const Records& records) {
    std::string error;
    // Encoded fully in memory before the file is touched, so an encoding failure leaves the
    // previous file as it was.
    const std::optional<std::vector<std::uint8_t>> bytes = Data::ProtobufSerializer().Write(Any(records), &error);
    if (!bytes) {
        Log::Error("The achievements could not be encoded: {0}", error);
        return;
    }
    Base::FileError failure;
    if (!Base::FileSystem::Current()->WriteAllBytes(FilePath(), *bytes, &failure))
        Log::Error("The achievements could not be written: {0}", failure.Message);
}

}  // namespace Framework::User
