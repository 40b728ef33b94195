#pragma once
// The encryption of save files and the decoding of a save file's bytes into its record.
//
// Cryptographies are kept per file name, in the order they were registered: the first one
// writes, all of them are tried in turn when the file is read. Each derives its key with
// PBKDF2-HMAC-SHA1 over the pass phrase (the file name followed by one configured
// complement), the fixed salt and 16 iterations, for AES-256.
//
// Decoding a file's bytes: a leading UTF-8 byte-order mark is dropped; each cryptography is
// tried (decrypt, then read UTF-16 little-endian), the first that yields a JSON text wins; when
// none does the bytes are read as UTF-8 (the unprotected form). The text must be a save
// record whose stored digest is that of its content, unless the check is bypassed. Every
// failure is reported (BaseStorage::DebugTracking, context = the file name) and gives none.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Any.h"
#include "core/util/RijndaelCryptography.h"
#include "framework/save/SaveInfo.h"
#include "platform/engine/Routine.h"

namespace Framework::Save {

class FileStorageManager {
public:
    using Cryptographies = std::vector<std::shared_ptr<RijndaelCryptography>>;

    static constexpr std::string_view LogId = "FileStorageManager";
    static constexpr std::int32_t KeyIteration = 16;
    static constexpr std::int16_t KeySize = 256;
    // The salt: these bytes read as UTF-8 (each maximal invalid sequence one U+FFFD), then
    // taken as ASCII by the cryptography (each character outside ASCII one '?').
    static constexpr std::uint8_t SaltBytes[16] = {0xd0, 0x4b, 0x8e, 0x6a, 0x2f, 0x91, 0x37, 0xc5,
                                                   0xe8, 0xa1, 0x6b, 0x0f, 0x4c, 0x72, 0xd9, 0x5a};
    static const std::string& SaltText();

    // A cryptography with the salt, the pass phrase, the key size and the iterations, set in
    // this order.
    static std::shared_ptr<RijndaelCryptography> CreateCryptography(const std::string& passPhrase);
    // The cryptography of the key with that pass phrase, made and appended when there is none.
    static std::shared_ptr<RijndaelCryptography> RegisterCryptography(const std::string& key,
                                                                      const std::string& passPhrase);
    // The key's cryptographies in registration order; null when none was registered.
    static const Cryptographies* GetCryptographies(const std::string& key);

    // Decodes with the cryptographies registered for the file name.
    static std::optional<SaveInfo> ConvertToSaveInfo(std::span<const std::uint8_t> data, const std::string& filename,
                                                     bool bypassHashControl);
    // Decodes with the given cryptographies (none or empty: the UTF-8 reading only).
    static std::optional<SaveInfo> ConvertToSaveInfo(std::span<const std::uint8_t> data, const std::string& filename,
                                                     bool bypassHashControl, const Cryptographies* cryptographies);
    // Decodes with one cryptography, tried only when isProtected; without one, a cryptography
    // of the file name alone is made.
    static std::optional<SaveInfo> ConvertToSaveInfo(std::span<const std::uint8_t> data, const std::string& filename,
                                                     const RijndaelCryptography* cryptography, bool isProtected,
                                                     bool bypassHashControl);
    // Parses a record's JSON text and checks its digest.
    static std::optional<SaveInfo> ConvertToSaveInfoImpl(std::string_view text, const std::string& filename,
                                                         bool bypassHashControl);

    // --- The save files of the cloud save -------------------------------------------------
    // The save folder: the persistent folder of the moment joined with "game_save".
    static std::string saveFolderFullPath();
    // The cloud-saved files, each with the save class it holds, in the type detector's order
    // of the concrete save classes: the last storage declaration of each class, when it is
    // cloud-saved, maps its file to the class (a later class with the same file takes the
    // earlier one's place). Built on first use.
    using SavedTypes = std::vector<std::pair<std::string, const TypeInfo*>>;
    static const SavedTypes& savedTypes();
    static const SavedTypes& GetSaveTypes() { return savedTypes(); }

    // Routines that read one cloud-saved file per frame from the save folder into the
    // output (which must outlive them), keyed by the bare file name: the bytes as stored; the
    // decoded record's content; the gzip of that content's UTF-8 bytes. An empty file is
    // logged at error level and skipped; a missing, unreadable or undecodable one is logged
    // at exception level ("Exception reading: <path>") and skipped.
    static Engine::Routine GetAllSaveDataRaw(std::map<std::string, std::vector<std::uint8_t>>& outputData);
    static Engine::Routine GetAllSaveData(std::map<std::string, std::string>& outputData);
    static Engine::Routine GetAllSaveDataCompressed(std::map<std::string, std::vector<std::uint8_t>>& outputData);

    // Downloaded files to save objects: each one is read as gzip of a content text, or, when
    // it is not gzip data, as a save file of this device (its cryptographies, digest checked).
    // A file that is not cloud-saved gives nothing and logs nothing; one that gives no object
    // is logged under "OnlineSave" and reported to crash reporting; an empty list gives no
    // object and a warning only. The routine appends one decoded entry per frame, in the
    // input's order (the input must outlive it; a null list is an ArgumentNullException naming "deserializedData"); the
    // immediate form gives every result, absent ones included.
    static Engine::Routine DecompressSaveData(const std::map<std::string, std::vector<std::uint8_t>>& rawData,
                                              std::vector<Any>* deserializedData);
    static std::vector<Any> DecompressSaveData(const std::map<std::string, std::vector<std::uint8_t>>& rawData);
    // One downloaded file (a path or a file name) and its bytes; absent when it gives none.
    static Any DecompressSaveDataImpl(const std::string& filePath, std::span<const std::uint8_t> rawData);
    // The first object of a content text read as a JSON list of `type`; absent when the text
    // is not a list, the list is empty, or its first element is no save object. Text that is
    // not JSON, nested too deep or of another shape raises JsonException.
    static Any DeserializeSaveInfo(const std::string& saveContent, const TypeInfo* serializedType);
};

}  // namespace Framework::Save
