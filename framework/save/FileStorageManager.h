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
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/RijndaelCryptography.h"
#include "framework/save/SaveInfo.h"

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
};

}  // namespace Framework::Save
