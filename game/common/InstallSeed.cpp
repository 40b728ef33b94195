/*
 * Hashes the device id and the normalised folder path into one 32-bit seed; any change to the
 * hashed text changes the seed of existing installs.
 */
#include "game/common/InstallSeed.h"

#include <filesystem>
#include <span>
#include <string>

#include "core/util/HashHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"

namespace Game {

std::int32_t InstallSeed::Of(std::string_view deviceId, std::string_view persistentFolder) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(persistentFolder, error), error);
    // A path that cannot be resolved is hashed as given.
    if (error) folder = std::filesystem::path(persistentFolder);
    // The newline keeps "ab" + "c" distinct from "a" + "bc".
    const std::string text = std::string(deviceId) + '\n' + folder.string();
    const auto digest = Framework::HashHelper::ComputeSHA256(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // Explicit shifts give the same seed on any byte order: 01 02 03 04 becomes 0x01020304.
    const std::uint32_t bits = static_cast<std::uint32_t>(digest[0]) << 24 | static_cast<std::uint32_t>(digest[1]) << 16 |
                               static_cast<std::uint32_t>(digest[2]) << 8 | static_cast<std::uint32_t>(digest[3]);
    return static_cast<std::int32_t>(bits);
}

std::int32_t InstallSeed::Current() {
    return Of(Engine::SystemInfo::deviceUniqueIdentifier(), Engine::Application::persistentDataPath());
}

}  // namespace Game
