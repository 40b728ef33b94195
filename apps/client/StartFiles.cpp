/*
 * Checks the start's data files and returns the first problem as text, or an empty string when
 * there is none. Client files are judged from the failures their registration collected plus a
 * presence test, while the configuration and the game data are read and decoded here, through
 * ReadStartFile. What is decoded is dropped again; only the verdict and its reason leave this
 * code.
 */
#include "apps/client/StartFiles.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "framework/app/startup/ConfigurationFile.h"
#include "framework/app/startup/MainBase.h"
#include "framework/data/ABTestingData.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/localization/LocalizedStringDataOptimized.h"
#include "game/flow/GameConfigAsset.h"
#include "game/flow/LockstepVersion.h"
#include "game/flow/hud/HUDStyle.h"
#include "game/flow/hud/TutorialSteps.h"
#include "game/progression/CharacterData.h"
#include "game/progression/MissionsData.h"
#include "game/progression/TrophiesData.h"
#include "game/progression/TrophyRoadData.h"
#include "game/views/FXList.h"
#include "platform/base/File.h"

namespace ClientApp {

namespace {

std::string Missing(const std::filesystem::path& file) { return file.string() + ": the file is missing"; }

std::string Unreadable(const std::filesystem::path& file, const std::string& reason) { return file.string() + ": " + reason; }

// The file's bytes; none when it is not there or cannot be read (with the message in `error`).
std::optional<std::vector<std::uint8_t>> ReadStartFile(const std::filesystem::path& file, std::string& error) {
    std::error_code code;
    // The overload with an error code does not throw: a path that cannot be examined is reported
    // as missing, as is a folder of that name.
    if (!std::filesystem::is_regular_file(file, code)) {
        error = Missing(file);
        return std::nullopt;
    }
    // Existing does not mean readable, for instance without the permission, so a failed read gets
    // a message of its own.
    std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(file.string());
    if (!bytes) error = Unreadable(file, "the file cannot be read");
    return bytes;
}

// A list of records of R in the file: "" when it decodes.
template <class R>
std::string CheckRecordFile(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadStartFile(file, error);
    if (!bytes) return error;
    std::string reason;
    // A null list means the decoding failed. The fallback text keeps the message meaningful when
    // the reader gives no reason, and keeps the result from ending in a bare colon.
    if (Framework::Data::ProtobufSerializer().ReadList<R>(*bytes, &reason) == nullptr)
        return Unreadable(file, reason.empty() ? "the records do not decode" : reason);
    return "";
}

}  // namespace

const std::vector<std::string>& NeededClientFiles() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> resources = {
            Game::CharacterData::ResourcePath,   Game::FXList::ResourcePath,         Game::GameConfigList::OnlineResource,
            Game::HUDStyle::ResourcePath,        Game::LockstepVersion::ResourcePath, Game::MissionsData::ResourcePath,
            Game::GameConfigList::OfflineResource, Game::TrophiesData::ResourcePath, Game::TrophyRoadData::ResourcePath,
            Game::TutorialSteps::ResourcePath,
            // The chest kinds on sale, as the first scene adds them to its chest manager.
            "Chests/RegularChest", "Chests/BigChest", "Chests/LegendaryChest"};
        for (std::string& resource : resources) resource += ".json";
        // The order decides which missing file is named first: with all three chests gone,
        // BigChest comes before LegendaryChest and RegularChest.
        std::sort(resources.begin(), resources.end());
        return resources;
    }();
    return files;
}

std::string CheckClientFiles(const std::filesystem::path& clientFolder,
                             const std::vector<Game::ClientData::Failure>& failures) {
    // A file that failed to read is reported ahead of any missing one, and only the first failure
    // is named. The loop below tests presence alone, because the contents were already judged by
    // the registration.
    if (!failures.empty()) return Unreadable(clientFolder / failures.front().file, failures.front().reason);
    std::error_code code;
    for (const std::string& file : NeededClientFiles())
        if (!std::filesystem::is_regular_file(clientFolder / file, code)) return Missing(clientFolder / file);
    return "";
}

std::string CheckConfigurationFile(const std::filesystem::path& data) {
    const std::filesystem::path file = data / Framework::MainBase::configFileName;
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadStartFile(file, error);
    if (!bytes) return error;
    std::string reason;
    // The parser takes text, so the bytes are copied into a string unchanged.
    if (!Framework::ConfigurationFile::Parse(std::string(bytes->begin(), bytes->end()), &reason))
        return Unreadable(file, reason);
    return "";
}

// The readers must be registered before the first CheckRecordFile, which decodes through them. The
// A/B tests are checked first, and their error hides any problem with the texts.
std::string CheckGameDataFiles(const std::filesystem::path& data) {
    // The records' readers (registered once; the game's start registers them again later).
    Framework::Localization::RegisterLocalizationModule();
    if (std::string error = CheckRecordFile<Framework::Data::ABTestingData>(data / "Data/ABTestingData.protoqrd");
        !error.empty())
        return error;
    // The texts of the language the game starts in, the device's.
    using Framework::Localization::LocalizationManager;
    // A system language without a key falls back to "EN", giving
    // Data/Localization/EN/Texts.protoqrd. A language that has a key gets no such fallback: if its
    // file is absent, the check fails.
    const std::string language = LocalizationManager::GetLanguageKey(LocalizationManager::GetSystemLanguage()).value_or("EN");
    return CheckRecordFile<Framework::Localization::LocalizedStringDataOptimized>(data / "Data/Localization" / language /
                                                                                 "Texts.protoqrd");
}

}  // namespace ClientApp
