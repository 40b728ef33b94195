/*
 * Turns the stored bytes of a save file into a SaveInfo and keeps the table of cryptographies that
 * can open them. RegisterCryptography fills that table under a mutex, and the shortest
 * ConvertToSaveInfo overload looks it up by file name, so a protected file's cryptographies must
 * be registered under that exact name before it is decoded. The two overloads that decode drop a
 * byte-order mark, choose a text and hand it to ConvertToSaveInfoImpl, which parses it and
 * compares digests. They also turn any std::exception on the way into a report and an empty
 * result.
 */
#include "framework/save/FileStorageManager.h"

#include <exception>
#include <map>
#include <mutex>

#include "core/Log.h"
#include "core/util/HashHelper.h"
#include "core/util/StringHelper.h"
#include "framework/save/BaseStorage.h"
#include "framework/util/JsonConverter.h"
#include "platform/base/Encoding.h"

namespace Framework::Save {

namespace {

// The map's nodes stay in place when other keys are added, so the pointer GetCryptographies hands
// out keeps pointing at its key's list.
struct Registry {
    std::mutex lock;
    std::map<std::string, FileStorageManager::Cryptographies, std::less<>> criptographies;
};

// Made on first use and never deleted, so it can still be used while other static objects are
// being destroyed at exit.
Registry& Cryptos() {
    static Registry* registry = new Registry();
    return *registry;
}

// The number of continuation bytes a lead byte announces and the range its first
// continuation byte must lie in (Unicode's well-formed UTF-8 table); 0 for a byte that
// starts no sequence.
int Announced(std::uint8_t lead, std::uint8_t& low, std::uint8_t& high) {
    low = 0x80;
    high = 0xBF;
    // C0 and C1 could only start overlong forms of ASCII, so like stray continuation bytes they
    // fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // A narrowed first range keeps out bad code points: after E0 a byte below A0 would be
        // overlong, after ED one above 9F would be a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // The same for four bytes: F0 needs 90 or more to avoid an overlong form, F4 at most 8F to
        // stay within U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
        return 3;
    }
    return 0;
}

// UTF-8 bytes as text, each maximal invalid subpart replaced by one U+FFFD.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        std::uint8_t low = 0, high = 0;
        const int more = Announced(lead, low, high);
        std::size_t end = i + 1;
        int taken = 0;
        // The byte that stops the loop is not consumed and is read next as a lead. For example, E2
        // 82 41 announces two continuations, takes 82, stops at 41, and gives one U+FFFD followed
        // by "A".
        while (taken < more && end < bytes.size() && bytes[end] >= low && bytes[end] <= high) {
            ++end;
            ++taken;
            // Only the first continuation byte has a special range; later ones may be anything
            // from 80 to BF.
            low = 0x80;
            high = 0xBF;
        }
        if (more > 0 && taken == more) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), end - i);
        } else {
            // Also reached with nothing announced: end is then i + 1, so one byte is replaced and
            // the outer loop still moves on.
            out += kReplacement;
        }
        i = end;
    }
    return out;
}

void ReportLoadFailure(const std::string& filename, const std::exception& e) {
    BaseStorage::DebugTracking("ReadSaveInfo Failed to load save",
                               {{"context", filename}, {"details", Log::FormatInnerException(e)}});
}

}  // namespace

const std::string& FileStorageManager::SaltText() {
    static const std::string text = DecodeUtf8(SaltBytes);
    return text;
}

std::shared_ptr<RijndaelCryptography> FileStorageManager::CreateCryptography(const std::string& passPhrase) {
    auto cryptography = std::make_shared<RijndaelCryptography>();
    cryptography->SetSalt(SaltText());
    cryptography->SetPassPhrase(passPhrase);
    cryptography->SetKeySize(KeySize);
    cryptography->SetKeyIteration(KeyIteration);
    return cryptography;
}

std::shared_ptr<RijndaelCryptography> FileStorageManager::RegisterCryptography(const std::string& key,
                                                                               const std::string& passPhrase) {
    Registry& registry = Cryptos();
    std::lock_guard guard(registry.lock);
    Cryptographies& list = registry.criptographies[key];
    // A pass phrase already listed keeps its position, so registering it again does not change
    // which cryptography comes first and writes.
    for (const auto& cryptography : list)
        if (cryptography->PassPhrase() == passPhrase) return cryptography;
    list.push_back(CreateCryptography(passPhrase));
    return list.back();
}

const FileStorageManager::Cryptographies* FileStorageManager::GetCryptographies(const std::string& key) {
    Registry& registry = Cryptos();
    std::lock_guard guard(registry.lock);
    auto it = registry.criptographies.find(key);
    return it == registry.criptographies.end() ? nullptr : &it->second;
}

std::optional<SaveInfo> FileStorageManager::ConvertToSaveInfo(std::span<const std::uint8_t> data,
                                                              const std::string& filename, bool bypassHashControl) {
    return ConvertToSaveInfo(data, filename, bypassHashControl, GetCryptographies(filename));
}

std::optional<SaveInfo> FileStorageManager::ConvertToSaveInfo(std::span<const std::uint8_t> data,
                                                              const std::string& filename, bool bypassHashControl,
                                                              const Cryptographies* cryptographies) {
    // Declared outside the try so that the handler can log whatever text had been chosen; it is
    // still empty when the failure came earlier.
    std::optional<std::string> text;
    try {
        const std::vector<std::uint8_t> stored = StringHelper::RemoveUtf8Bom(std::vector<std::uint8_t>(data.begin(), data.end()));
        if (cryptographies) {
            for (const auto& cryptography : *cryptographies) {
                // A wrong key now and then passes the padding check and gives noise: a text that
                // is not JSON does not fit either, so the next cryptography still gets its turn.
                try {
                    std::string candidate = StringHelper::GetString(cryptography->Decrypt(stored));
                    // Checks syntax only. The first candidate that is JSON ends the search, and a
                    // record or digest failure further down does not bring the next cryptography
                    // into play.
                    if (!Json::accept(candidate)) continue;
                    text = std::move(candidate);
                    break;
                } catch (const std::exception&) {
                    // This cryptography does not fit; the next one starts from the stored bytes.
                }
            }
        }
        // Reached with a null or empty list too, which is how an unprotected file is read.
        if (!text) text = DecodeUtf8(stored);
        return ConvertToSaveInfoImpl(*text, filename, bypassHashControl);
    } catch (const std::exception& e) {
        // The text goes in as an argument, not as the format, because the braces of its JSON would
        // otherwise be taken for placeholders.
        Log::ErrorCategory(LogId, "{0}", "failed to load save. Text=\n" + text.value_or(""));
        ReportLoadFailure(filename, e);
        return std::nullopt;
    }
}

std::optional<SaveInfo> FileStorageManager::ConvertToSaveInfo(std::span<const std::uint8_t> data,
                                                              const std::string& filename,
                                                              const RijndaelCryptography* cryptography,
                                                              bool isProtected, bool bypassHashControl) {
    try {
        const std::vector<std::uint8_t> stored = StringHelper::RemoveUtf8Bom(std::vector<std::uint8_t>(data.begin(), data.end()));
        std::optional<std::string> text;
        if (isProtected) {
            // Declared outside the inner block because cryptography may point into it until the
            // decryption below is done.
            std::shared_ptr<RijndaelCryptography> made;
            if (!cryptography) {
                made = CreateCryptography(filename);
                cryptography = made.get();
            }
            try {
                // Only an exception here leads to the UTF-8 reading; a text that decrypts is
                // final, with no JSON check as in the list overload.
                text = StringHelper::GetString(cryptography->Decrypt(stored));
            } catch (const std::exception&) {
                // Not protected with it: read as the unprotected form.
            }
        }
        if (!text) text = DecodeUtf8(stored);
        return ConvertToSaveInfoImpl(*text, filename, bypassHashControl);
    } catch (const std::exception& e) {
        ReportLoadFailure(filename, e);
        return std::nullopt;
    }
}

std::optional<SaveInfo> FileStorageManager::ConvertToSaveInfoImpl(std::string_view text, const std::string& filename,
                                                                  bool bypassHashControl) {
    // There is no handler in this function: an exception from parsing reaches the caller, and the
    // ConvertToSaveInfo overloads report it.
    std::optional<SaveInfo> info = SaveInfo::FromJson(text);
    if (!info) {
        BaseStorage::DebugTracking("ReadSaveInfo could not DeserializeObject",
                                   {{"context", filename}, {"details", std::string(text)}});
        return std::nullopt;
    }
    // The bypass skips the digest alone; a text that gives no record has already been turned away.
    if (bypassHashControl) return info;
    if (!info->HasValidDigest()) {
        // Computed again just for the report, where a record without content shows an empty
        // "waiting" value.
        const std::string computed = info->Content() ? HashHelper::ComputeMD5Hash(*info->Content()) : std::string();
        BaseStorage::DebugTracking(
            "ReadSaveInfo Hash failed",
            {{"context", filename},
             {"details", "waiting " + computed + " reading " + info->StoredContentVersion().value_or("")}});
        return std::nullopt;
    }
    return info;
}

}  // namespace Framework::Save
